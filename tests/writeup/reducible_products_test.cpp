// Equations above the square by their factors, whole pages line by line: a product equal to zero
// (a root from two factors once), a common factor, grouping, a root among the divisors of the
// free term or among the fractions, a binomial by its root.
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
        // A root among the divisors of the free term, then the quotient.
        {"x³ − 6x² + 11x − 6 = 0",
         {"x³ − 6x² + 11x − 6 = 0",
          "Подберём корень среди делителей свободного члена: x = 1, так как 1³ − 6 · 1² + 11 · 1 − "
          "6 = 0.",
          "Разделим многочлен на x − 1: x³ − 6x² + 11x − 6 = (x − 1)(x² − 5x + 6)",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x − 1 = 0 или x² − 5x + 6 = 0", "x₁ = 1", "a = 1, b = −5, c = 6",
          "D = b² − 4ac = (−5)² − 4 · 1 · 6 = 25 − 24 = 1",
          "D > 0, значит, уравнение имеет два корня.", "x₂ = (5 − 1)/(2 · 1) = 4/2 = 2",
          "x₃ = (5 + 1)/(2 · 1) = 6/2 = 3", "Ответ: x₁ = 1; x₂ = 2; x₃ = 3"}},
        {"2x³ − 3x² − 3x + 2 = 0",
         {"2x³ − 3x² − 3x + 2 = 0",
          "Подберём корень среди делителей свободного члена: x = −1, так как 2 · (−1)³ − 3 · (−1)² "
          "− 3 · (−1) + 2 = 0.",
          "Разделим многочлен на x + 1: 2x³ − 3x² − 3x + 2 = (x + 1)(2x² − 5x + 2)",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x + 1 = 0 или 2x² − 5x + 2 = 0", "x₁ = −1", "a = 2, b = −5, c = 2",
          "D = b² − 4ac = (−5)² − 4 · 2 · 2 = 25 − 16 = 9",
          "D > 0, значит, уравнение имеет два корня.", "x₂ = (5 − 3)/(2 · 2) = 2/4 = 1/2",
          "x₃ = (5 + 3)/(2 · 2) = 8/4 = 2", "Ответ: x₁ = −1; x₂ = 1/2; x₃ = 2"}},
        // Grouping where the first two terms and the last two share a bracket.
        {"3x³ − 2x² − 3x + 2 = 0",
         {"3x³ − 2x² − 3x + 2 = 0", "Сгруппируем слагаемые: x²(3x − 2) − (3x − 2) = 0",
          "Вынесем общий множитель за скобки: (3x − 2)(x² − 1) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "3x − 2 = 0 или x² − 1 = 0", "x₁ = 2/3", "x² = 1", "x = ±1",
          "Ответ: x₁ = 2/3; x₂ = −1; x₃ = 1"}},
        // A fraction among the candidates when no whole divisor is a root.
        {"2x³ + x² + x − 1 = 0",
         {"2x³ + x² + x − 1 = 0",
          "Подберём корень среди дробей, у которых числитель — делитель свободного члена, а "
          "знаменатель — делитель старшего коэффициента: x = 1/2, так как 2 · (1/2)³ + (1/2)² + "
          "1/2 − 1 = 0.",
          "Разделим многочлен на 2x − 1: 2x³ + x² + x − 1 = (2x − 1)(x² + x + 1)",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "2x − 1 = 0 или x² + x + 1 = 0", "x = 1/2", "a = 1, b = 1, c = 1",
          "D = b² − 4ac = 1² − 4 · 1 · 1 = 1 − 4 = −3", "D < 0, значит, уравнение не имеет корней.",
          "Ответ: x = 1/2"}},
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
