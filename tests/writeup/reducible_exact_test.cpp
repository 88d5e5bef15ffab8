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

}  // namespace
}  // namespace morvela::writeup
