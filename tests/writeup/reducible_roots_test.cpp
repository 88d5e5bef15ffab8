// Equations with the same square root as a term on both sides, whole pages line by line: the ОДЗ
// from each radicand with the unknown (solved for one of the first degree), the roots subtracted
// or added on both sides, never squared, what remains solved by its kind, each root checked
// against the ОДЗ exactly (a surd against a quadratic radicand included), and the refusals.
#include <gtest/gtest.h>

#include "reducible_pages.h"

namespace morvela::writeup {
namespace {

using testing::ExpectPages;

TEST(ReducibleRoots, WholePagesLineByLine) {
    ExpectPages({
        {"x² − 4x + √(2 − x) = √(2 − x) + 5",
         {"x² − 4x + √(2 − x) = √(2 − x) + 5", "ОДЗ: 2 − x ≥ 0, x ≤ 2",
          "Вычтем из обеих частей уравнения √(2 − x): x² − 4x = 5",
          "Перенесём все слагаемые в левую часть: x² − 4x − 5 = 0", "a = 1, b = −4, c = −5",
          "D = b² − 4ac = (−4)² − 4 · 1 · (−5) = 16 + 20 = 36",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (4 − 6)/(2 · 1) = −2/2 = −1",
          "x₂ = (4 + 6)/(2 · 1) = 10/2 = 5", "x₁ = −1 — входит в ОДЗ", "x₂ = 5 — не входит в ОДЗ",
          "Ответ: x = −1"}},
        // Subtracted roots are added; a radicand that is the unknown is its own condition.
        {"x^2 - √(x+3) = 9 - √(x + 3)",
         {"x² − √(x + 3) = 9 − √(x + 3)", "ОДЗ: x + 3 ≥ 0, x ≥ −3",
          "Прибавим к обеим частям уравнения √(x + 3): x² = 9", "x = ±3", "x₁ = −3 — входит в ОДЗ",
          "x₂ = 3 — входит в ОДЗ", "Ответ: x₁ = −3; x₂ = 3"}},
        {"x^2 + 2√(x-5) = 2√(x-5) + 36",
         {"x² + 2√(x − 5) = 2√(x − 5) + 36", "ОДЗ: x − 5 ≥ 0, x ≥ 5",
          "Вычтем из обеих частей уравнения 2√(x − 5): x² = 36", "x = ±6",
          "x₁ = −6 — не входит в ОДЗ", "x₂ = 6 — входит в ОДЗ", "Ответ: x = 6"}},
        {"x^2 + √x = 4 + √x",
         {"x² + √x = 4 + √x", "ОДЗ: x ≥ 0", "Вычтем из обеих частей уравнения √x: x² = 4", "x = ±2",
          "x₁ = −2 — не входит в ОДЗ", "x₂ = 2 — входит в ОДЗ", "Ответ: x = 2"}},
        // A decimal radicand keeps the decimal form of its bound.
        {"x² + √(2,5 − x) = √(2,5 − x) + 9",
         {"x² + √(2,5 − x) = √(2,5 − x) + 9", "ОДЗ: 2,5 − x ≥ 0, x ≤ 2,5",
          "Вычтем из обеих частей уравнения √(2,5 − x): x² = 9", "x = ±3", "x₁ = −3 — входит в ОДЗ",
          "x₂ = 3 — не входит в ОДЗ", "Ответ: x = −3"}},
        // A quadratic radicand checked exactly at surd roots: 3 − 3√3 < 0 < 3 + 3√3.
        {"x^2 + √(x^2 - 3x) = √(x^2 - 3x) + 3",
         {"x² + √(x² − 3x) = √(x² − 3x) + 3", "ОДЗ: x² − 3x ≥ 0",
          "Вычтем из обеих частей уравнения √(x² − 3x): x² = 3", "x = ±√3 ≈ ±1,73",
          "x₁ = −√3 — входит в ОДЗ", "x₂ = √3 — не входит в ОДЗ", "Ответ: x = −√3"}},
        // No root left; a root of a number has no ОДЗ to check.
        {"x^2 + √(-x - 2) = √(-x - 2) + 1",
         {"x² + √(−x − 2) = √(−x − 2) + 1", "ОДЗ: −x − 2 ≥ 0, x ≤ −2",
          "Вычтем из обеих частей уравнения √(−x − 2): x² = 1", "x = ±1",
          "x₁ = −1 — не входит в ОДЗ", "x₂ = 1 — не входит в ОДЗ", "Ответ: корней нет"}},
        {"x^2 + sqrt(2) = sqrt(2) + 4",
         {"x² + √2 = √2 + 4", "Вычтем из обеих частей уравнения √2: x² = 4", "x = ±2",
          "Ответ: x₁ = −2; x₂ = 2"}},
        // What remains is solved by its own kind: a product equal to zero.
        {"(x - 1)(x + 2) + √(1 - x) = √(1 - x)",
         {"(x − 1)(x + 2) + √(1 − x) = √(1 − x)", "ОДЗ: 1 − x ≥ 0, x ≤ 1",
          "Вычтем из обеих частей уравнения √(1 − x): (x − 1)(x + 2) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x − 1 = 0 или x + 2 = 0", "x₁ = −2, x₂ = 1", "x₁ = −2 — входит в ОДЗ",
          "x₂ = 1 — входит в ОДЗ", "Ответ: x₁ = −2; x₂ = 1"}},
    });
}

TEST(ReducibleRoots, RefusedInOneSentence) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x + √x = √x + x",
         "После того как корни в уравнении «x + √x = √x + x» взаимно уничтожаются, остаётся "
         "равенство, верное при любом значении неизвестного: ответом было бы само ОДЗ, а такие "
         "уравнения программа не решает."},
        {"1/x + √x = √x + 1",
         "После того как корни в уравнении «1/x + √x = √x + 1» взаимно уничтожаются, остаётся "
         "дробное уравнение: такие уравнения со знаком корня программа не решает."},
        // A nested radical against a quadratic radicand is not checked by guesswork.
        {"x^4 - 4x^2 + 1 + √(x^2 - 1) = √(x^2 - 1)",
         "Корень −√(2 − √3) программа не может точно проверить по ОДЗ уравнения «x^4 - 4x^2 + 1 + "
         "√(x^2 - 1) = √(x^2 - 1)»."},
        {"√(x) = 2",
         "Корень «√(x)» в начале строки: уравнение со знаком корня программа решает, только когда "
         "такой же корень стоит слагаемым в другой части уравнения и они взаимно уничтожаются."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto typed = ComposeTypedEquation(c.text, testing::WithoutGraph());
        ASSERT_TRUE(std::holds_alternative<equation::ReadError>(typed));
        EXPECT_EQ(std::get<equation::ReadError>(typed).message, c.message);
    }
}

}  // namespace
}  // namespace morvela::writeup
