// Equations above the square by their factors, whole pages line by line: a product equal to zero
// (a root from two factors once), a common factor, grouping, a binomial by its root (a root among
// the divisors: reducible_divisor_root_test.cpp).
#include <gtest/gtest.h>

#include "reducible_pages.h"

namespace morvela::writeup {
namespace {

using testing::ExpectPages;
using testing::PageCase;

TEST(ReducibleProducts, WholePagesLineByLine) {
    ExpectPages({
        {"(x − 1)(x − 5)(x + 5) = 0",
         {"(x − 1)(x − 5)(x + 5) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x − 1 = 0 или x − 5 = 0 или x + 5 = 0", "x₁ = −5, x₂ = 1, x₃ = 5",
          "Ответ: x₁ = −5; x₂ = 1; x₃ = 5"}},
        // 2 from both factors, once in the answer; each quadratic factor restated before it is
        // solved.
        {"(x² − 4)(x² + x − 6) = 0",
         {"(x² − 4)(x² + x − 6) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x² − 4 = 0 или x² + x − 6 = 0", "x² − 4 = 0", "x² = 4", "x = ±2", "x² + x − 6 = 0",
          "a = 1, b = 1, c = −6", "D = b² − 4ac = 1² − 4 · 1 · (−6) = 1 + 24 = 25",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (−1 − 5)/(2 · 1) = −6/2 = −3",
          "x₂ = (−1 + 5)/(2 · 1) = 4/2 = 2", "Ответ: x₁ = −3; x₂ = 2; x₃ = −2"}},
        // A linear factor's root found again by the other factor.
        {"(x − 1)(x² − 1) = 0",
         {"(x − 1)(x² − 1) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x − 1 = 0 или x² − 1 = 0", "x₁ = 1", "x² = 1", "x = ±1", "Ответ: x₁ = 1; x₂ = −1"}},
        // A common factor taken out.
        {"x³ − 4x = 0",
         {"x³ − 4x = 0", "Вынесем общий множитель за скобки: x(x² − 4) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x = 0 или x² − 4 = 0", "x² = 4", "x = ±2", "Ответ: x₁ = 0; x₂ = −2; x₃ = 2"}},
        {"x⁴ − 2x² = 0",
         {"x⁴ − 2x² = 0", "Вынесем общий множитель за скобки: x²(x² − 2) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x = 0 или x² − 2 = 0", "x² = 2", "x = ±√2", "Ответ: x₁ = 0; x₂ = −√2; x₃ = √2"}},
        // Grouping on whole coefficients.
        {"x³ + 3x² − 4x − 12 = 0",
         {"x³ + 3x² − 4x − 12 = 0", "Сгруппируем слагаемые: x²(x + 3) − 4(x + 3) = 0",
          "Вынесем общий множитель за скобки: (x + 3)(x² − 4) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x + 3 = 0 или x² − 4 = 0", "x₁ = −3", "x² = 4", "x = ±2",
          "Ответ: x₁ = −3; x₂ = −2; x₃ = 2"}},
        // Grouping, one factor without roots.
        {"x³ + x² + x + 1 = 0",
         {"x³ + x² + x + 1 = 0", "Сгруппируем слагаемые: x²(x + 1) + (x + 1) = 0",
          "Вынесем общий множитель за скобки: (x + 1)(x² + 1) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x + 1 = 0 или x² + 1 = 0", "x = −1",
          "x² = −1 — корней нет, так как квадрат числа не может быть отрицательным",
          "Ответ: x = −1"}},
        // Grouping where the first two terms and the last two share a bracket.
        {"3x³ − 2x² − 3x + 2 = 0",
         {"3x³ − 2x² − 3x + 2 = 0", "Сгруппируем слагаемые: x²(3x − 2) − (3x − 2) = 0",
          "Вынесем общий множитель за скобки: (3x − 2)(x² − 1) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "3x − 2 = 0 или x² − 1 = 0", "x₁ = 2/3", "x² = 1", "x = ±1",
          "Ответ: x₁ = 2/3; x₂ = −1; x₃ = 1"}},
        // A binomial by its root.
        {"x³ − 2 = 0", {"x³ − 2 = 0", "x³ = 2", "x = ∛2 ≈ 1,26", "Ответ: x = ∛2"}},
        {"x⁵ − 32 = 0", {"x⁵ − 32 = 0", "x⁵ = 32", "x = 2", "Ответ: x = 2"}},
    });
}

// What the school's methods do not reduce is refused in one sentence that quotes the piece at
// fault: the highest power where the pupil wrote it, the whole fractional equation, or the
// denominator whose zeros they cannot find.
TEST(ReducibleProducts, AnythingElseRefusedQuotingThePiece) {
    struct Refusal {
        std::string text;
        std::string message;
        std::string piece;
    };
    const Refusal refusals[] = {
        {"x^5 - x - 1 = 0",
         "После приведения подобных слагаемых остаётся x⁵ из «x^5», а такое уравнение школьными "
         "способами (разложением на множители или заменой) к квадратному не сводится.",
         "x^5"},
        {"x(x³ + x + 1) = 0",
         "После приведения подобных слагаемых остаётся x⁴ из «x(x³ + x + 1)», а такое уравнение "
         "школьными способами (разложением на множители или заменой) к квадратному не сводится.",
         "x(x³ + x + 1)"},
        {"1/x = x^4 + x + 1",
         "После умножения на общий знаменатель уравнение «1/x = x^4 + x + 1» не сводится к "
         "квадратному школьными способами (разложением на множители или заменой).",
         "1/x = x^4 + x + 1"},
        {"1/(x^3 + x + 1) = 1",
         "Знаменатель «x^3 + x + 1» обращается в нуль при значениях x, которые школьными "
         "способами не найти.",
         "x^3 + x + 1"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        const auto typed = ComposeTypedEquation(r.text);
        ASSERT_TRUE(std::holds_alternative<equation::ReadError>(typed));
        const equation::ReadError& error = std::get<equation::ReadError>(typed);
        EXPECT_EQ(error.message, r.message);
        EXPECT_EQ(r.text.substr(error.where.offset, error.where.length), r.piece);
    }
}

}  // namespace
}  // namespace morvela::writeup
