// Roots that agree to more digits than long double holds, and coefficients longer than any list
// of divisors: every root kept, told apart and ordered exactly.
#include <gtest/gtest.h>

#include <string>

#include "reducible_pages.h"

namespace morvela::writeup {
namespace {

// N/(x − 1) + N/(x − 2) + N/(x − 3) = 0.
std::string Thrice(const std::string& n) {
    return n + "/(x - 1) + " + n + "/(x - 2) + " + n + "/(x - 3) = 0";
}

TEST(ReducibleExact, AnswersOfNearlyEqualRootsAndLongCoefficients) {
    const struct {
        std::string text;
        const char* answer;
    } cases[] = {
        // t = 10¹⁵ ± √2: four roots x = ±√t, the two of each sign apart by about 2·10⁻⁸.
        {"x^4 - 2000000000000000x^2 + 999999999999999999999999999998 = 0",
         "Ответ: x₁ = −√(1000000000000000 − √2); x₂ = √(1000000000000000 − √2); "
         "x₃ = −√(1000000000000000 + √2); x₄ = √(1000000000000000 + √2)"},
        // x = −1 is a root though the free term has eighteen digits.
        {"x^3 = 999999999999999989x + 999999999999999988",
         "Ответ: x₁ = −1; x₂ = (1 − √3999999999999999953)/2; x₃ = (1 + √3999999999999999953)/2"},
        // t = 10³⁰ + 1 and 10³⁰ + 2 under cube roots: two roots, not one.
        {"x^6 - 2000000000000000000000000000003x^3 + "
         "1000000000000000000000000000003000000000000000000000000000002 = 0",
         "Ответ: x₁ = ∛1000000000000000000000000000001; x₂ = ∛1000000000000000000000000000002"},
        // Cleared of its denominators, an equation whose standard form is three times the text.
        {Thrice(std::string(320, '7')), "Ответ: x₁ = (6 − √3)/3; x₂ = (6 + √3)/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const std::vector<std::string> lines = testing::PageLines(c.text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.answer);
    }
}

// Numbers far beyond a pupil's, on a way whose work grows fast with them, are refused in the
// sentence of numbers too large: a root among the divisors of a free term of hundreds of digits,
// the root of a surd of hundreds of digits (x² = t with t from a trinomial whose coefficient is
// 9⁷²⁹). Smaller ones on the same ways are solved.
TEST(ReducibleExact, NumbersPastTheMethodsAreRefusedAsTooLarge) {
    const std::string free = "3" + std::string(100, '0') + "1";
    for (const std::string& text :
         {"x^3 + 2x^2 + x + " + free + " = 0", std::string("x^4 + ((9^9)^9)^9 · 3x^2 = 1")}) {
        SCOPED_TRACE(text);
        const auto typed = ComposeTypedEquation(text, testing::WithoutGraph());
        ASSERT_TRUE(std::holds_alternative<equation::ReadError>(typed));
        EXPECT_EQ(std::get<equation::ReadError>(typed).message,
                  "Числа в «" + equation::QuotedPiece(text, {0, text.size()}) +
                      "» слишком велики, чтобы решить уравнение школьными способами.");
    }
    EXPECT_EQ(testing::PageLines("x^4 + 3x^2 - 1 = 0").back(),
              "Ответ: x₁ = −√((√13 − 3)/2); x₂ = √((√13 − 3)/2)");
}

}  // namespace
}  // namespace morvela::writeup
