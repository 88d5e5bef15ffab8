// The short ways a teacher expects, whole pages line by line: a product equal to zero factor by
// factor (a root found by two factors written once), a square or another power equal to a number
// by its root, «x² = 0,49» as it stands, a difference of squares seen as one; and the kinds read
// as written before anything is collected: a bracket's power beside a number, a sum of squares,
// squares on both sides, brackets differing in the free term, a bracket on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "reducible_pages.h"
#include "solver/graph/view.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::writeup {
namespace {

using testing::ExpectPages;
using testing::PageCase;

TEST(ReducibleShortWays, WholePagesLineByLine) {
    ExpectPages({
        // A product equal to zero factor by factor, never multiplied out.
        {"(x + 2)(x − 3) = 0",
         {"(x + 2)(x − 3) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x + 2 = 0 или x − 3 = 0", "x₁ = −2, x₂ = 3", "Ответ: x₁ = −2; x₂ = 3"}},
        // A number factor is no factor to solve; x itself is its own root.
        {"2x(x − 3) = 0",
         {"2x(x − 3) = 0", "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x = 0 или x − 3 = 0", "x₁ = 0, x₂ = 3", "Ответ: x₁ = 0; x₂ = 3"}},
        {"(2x − 1)(3x + 2)(x − 4) = 0",
         {"(2x − 1)(3x + 2)(x − 4) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "2x − 1 = 0 или 3x + 2 = 0 или x − 4 = 0", "x₁ = −2/3, x₂ = 1/2, x₃ = 4",
          "Ответ: x₁ = −2/3; x₂ = 1/2; x₃ = 4"}},
        // 2 from two factors: named once, as the answer names it.
        {"x(x² − 4)(x − 2) = 0",
         {"x(x² − 4)(x − 2) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x = 0 или x² − 4 = 0 или x − 2 = 0", "x² = 4", "x = ±2", "x₁ = 2",
          "Ответ: x₁ = 2; x₂ = 0; x₃ = −2"}},
        // A square equal to a number by its root.
        {"(2x − 1)² = 0", {"(2x − 1)² = 0", "2x − 1 = 0", "x = 1/2", "Ответ: x = 1/2"}},
        {"(x − 2)² = 3",
         {"(x − 2)² = 3", "x − 2 = ±√3", "x = 2 ± √3", "x₁ = 2 − √3 ≈ 0,27", "x₂ = 2 + √3 ≈ 3,73",
          "Ответ: x₁ = 2 − √3; x₂ = 2 + √3"}},
        {"(2x + 1)² = 3",
         {"(2x + 1)² = 3", "2x + 1 = ±√3", "2x = −1 ± √3", "x = (−1 ± √3)/2",
          "x₁ = (−1 − √3)/2 ≈ −1,37", "x₂ = (√3 − 1)/2 ≈ 0,37",
          "Ответ: x₁ = (−1 − √3)/2; x₂ = (√3 − 1)/2"}},
        // As it stands: no moving, no multiplying by 100.
        {"x² = 0,49", {"x² = 0,49", "x = ±0,7", "Ответ: x₁ = −0,7; x₂ = 0,7"}},
        {"(0,5x − 1)² = 0,25",
         {"(0,5x − 1)² = 0,25", "0,5x − 1 = ±0,5", "0,5x = 1 ± 0,5", "x₁ = 1, x₂ = 3",
          "Ответ: x₁ = 1; x₂ = 3"}},
        {"(x − 1)²/2 = 8",
         {"(x − 1)²/2 = 8", "Умножим обе части уравнения на 2: (x − 1)² = 16", "x − 1 = ±4",
          "x = 1 ± 4", "x₁ = −3, x₂ = 5", "Ответ: x₁ = −3; x₂ = 5"}},
        {"(x + 1)² = −1",
         {"(x + 1)² = −1", "Корней нет, так как квадрат числа не может быть отрицательным.",
          "Ответ: корней нет"}},
        {"x⁴ = 16", {"x⁴ = 16", "x = ±2", "Ответ: x₁ = −2; x₂ = 2"}},
        {"x³ = −2", {"x³ = −2", "x = −∛2 ≈ −1,26", "Ответ: x = −∛2"}},
        // A difference of squares seen as one.
        {"(x − 3)(x + 3) = 7",
         {"(x − 3)(x + 3) = 7", "По формуле разности квадратов: x² − 9 = 7", "x² = 16", "x = ±4",
          "Ответ: x₁ = −4; x₂ = 4"}},
        {"(2x + 5)(2x − 5) + 3x = 3x + 11",
         {"(2x + 5)(2x − 5) + 3x = 3x + 11",
          "По формуле разности квадратов: 4x² − 25 + 3x = 3x + 11", "4x² = 36", "x² = 9", "x = ±3",
          "Ответ: x₁ = −3; x₂ = 3"}},
    });
}

// The short ways that read an equation as it is written, before anything is collected: every
// line of the page as a pupil writes it.
TEST(ReducibleShortWays, ReadAsWrittenLineByLine) {
    ExpectPages({
        // A power of a bracket beside a number: the number moved over, both sides divided, the
        // root; the sides swapped when the unknown is on the right only.
        {"(x + 2)² − 9 = 0",
         {"(x + 2)² − 9 = 0", "(x + 2)² = 9", "x + 2 = ±3", "x = −2 ± 3", "x₁ = −5, x₂ = 1",
          "Ответ: x₁ = −5; x₂ = 1"}},
        {"(x − 1)² + 4 = 0",
         {"(x − 1)² + 4 = 0",
          "(x − 1)² = −4 — корней нет, так как квадрат числа не может быть отрицательным",
          "Ответ: корней нет"}},
        {"2(x + 2)² − 18 = 0",
         {"2(x + 2)² − 18 = 0", "2(x + 2)² = 18", "Разделим обе части уравнения на 2: (x + 2)² = 9",
          "x + 2 = ±3", "x = −2 ± 3", "x₁ = −5, x₂ = 1", "Ответ: x₁ = −5; x₂ = 1"}},
        // A negative power taken over to the other side.
        {"9 − (x + 2)² = 0",
         {"9 − (x + 2)² = 0", "(x + 2)² = 9", "x + 2 = ±3", "x = −2 ± 3", "x₁ = −5, x₂ = 1",
          "Ответ: x₁ = −5; x₂ = 1"}},
        {"1 − 2(x − 1)² = −17",
         {"1 − 2(x − 1)² = −17", "2(x − 1)² = 18",
          "Разделим обе части уравнения на 2: (x − 1)² = 9", "x − 1 = ±3", "x = 1 ± 3",
          "x₁ = −2, x₂ = 4", "Ответ: x₁ = −2; x₂ = 4"}},
        // The sides swapped.
        {"9 = (x + 2)²",
         {"9 = (x + 2)²", "(x + 2)² = 9", "x + 2 = ±3", "x = −2 ± 3", "x₁ = −5, x₂ = 1",
          "Ответ: x₁ = −5; x₂ = 1"}},
        {"(3x − 1)⁴ = 16",
         {"(3x − 1)⁴ = 16", "3x − 1 = ±2", "3x = 1 ± 2", "x₁ = −1/3, x₂ = 1",
          "Ответ: x₁ = −1/3; x₂ = 1"}},
        {"(3x − 1)⁴ + 16 = 0",
         {"(3x − 1)⁴ + 16 = 0",
          "(3x − 1)⁴ = −16 — корней нет, так как чётная степень числа не может быть отрицательной",
          "Ответ: корней нет"}},
        // The square of a quadratic bracket by its root, each sign solved in turn as a numbered
        // case.
        {"(x² + 3x)² = 5",
         {"(x² + 3x)² = 5", "x² + 3x = ±√5", "1) x² + 3x = −√5",
          "Перенесём все слагаемые в левую часть: x² + 3x + √5 = 0", "a = 1, b = 3, c = √5",
          "D = b² − 4ac = 3² − 4 · 1 · √5 = 9 − 4√5", "D > 0, значит, уравнение имеет два корня.",
          "x₁ = (−3 − √(9 − 4√5))/(2 · 1) = (−3 − √(9 − 4√5))/2 ≈ −1,62",
          "x₂ = (−3 + √(9 − 4√5))/(2 · 1) = (−3 + √(9 − 4√5))/2 ≈ −1,38", "2) x² + 3x = √5",
          "Перенесём все слагаемые в левую часть: x² + 3x − √5 = 0", "a = 1, b = 3, c = −√5",
          "D = b² − 4ac = 3² − 4 · 1 · (−√5) = 9 + 4√5",
          "D > 0, значит, уравнение имеет два корня.",
          "x₃ = (−3 − √(9 + 4√5))/(2 · 1) = (−3 − √(9 + 4√5))/2 ≈ −3,62",
          "x₄ = (−3 + √(9 + 4√5))/(2 · 1) = (−3 + √(9 + 4√5))/2 ≈ 0,62",
          "Ответ: x₁ = (−3 − √(9 − 4√5))/2; x₂ = (−3 + √(9 − 4√5))/2; x₃ = (−3 − √(9 + 4√5))/2; x₄ "
          "= (−3 + √(9 + 4√5))/2"}},
        // A zero on the left is the same product equal to zero.
        {"0 = (x² − 3)(x² + 2x − 1)",
         {"0 = (x² − 3)(x² + 2x − 1)", "(x² − 3)(x² + 2x − 1) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x² − 3 = 0 или x² + 2x − 1 = 0", "x² − 3 = 0", "x² = 3", "x = ±√3", "x² + 2x − 1 = 0",
          "a = 1, b = 2, c = −1", "D = b² − 4ac = 2² − 4 · 1 · (−1) = 4 + 4 = 8",
          "D > 0, значит, уравнение имеет два корня.",
          "x₁ = (−2 − √8)/(2 · 1) = (−2 − 2√2)/2 = −1 − √2 ≈ −2,41",
          "x₂ = (−2 + √8)/(2 · 1) = (−2 + 2√2)/2 = √2 − 1 ≈ 0,41",
          "Ответ: x₁ = −1 − √2; x₂ = √2 − 1; x₃ = −√3; x₄ = √3"}},
        // A sum of squares: the simpler equation solved, its roots put into the other; a linear
        // one's root at once.
        {"(x² − 4)² + (x² + x − 2)² = 0",
         {"(x² − 4)² + (x² + x − 2)² = 0",
          "Сумма квадратов равна нулю, только когда каждое из выражений в квадрате равно нулю:",
          "x² − 4 = 0 и x² + x − 2 = 0", "x² − 4 = 0", "x² = 4", "x = ±2",
          "Подставим найденные корни в уравнение x² + x − 2 = 0:",
          "При x = −2: (−2)² + (−2) − 2 = 0 — верно", "При x = 2: 2² + 2 − 2 = 4 ≠ 0 — не подходит",
          "Ответ: x = −2"}},
        {"(x − 1)² + (x + 1)² = 0",
         {"(x − 1)² + (x + 1)² = 0",
          "Сумма квадратов равна нулю, только когда каждое из выражений в квадрате равно нулю:",
          "x − 1 = 0 и x + 1 = 0", "x − 1 = 0", "x = 1",
          "Подставим найденный корень в уравнение x + 1 = 0:",
          "При x = 1: 1 + 1 = 2 ≠ 0 — не подходит", "Ответ: корней нет"}},
        // The simplest bracket with rational roots is the one solved.
        {"(x² − 2)² + (x² − 2x)² = 0",
         {"(x² − 2)² + (x² − 2x)² = 0",
          "Сумма квадратов равна нулю, только когда каждое из выражений в квадрате равно нулю:",
          "x² − 2 = 0 и x² − 2x = 0", "x² − 2x = 0", "x(x − 2) = 0", "x = 0 или x − 2 = 0",
          "x₁ = 0, x₂ = 2", "Подставим найденные корни в уравнение x² − 2 = 0:",
          "При x = 0: 0² − 2 = −2 ≠ 0 — не подходит", "При x = 2: 2² − 2 = 2 ≠ 0 — не подходит",
          "Ответ: корней нет"}},
        // Squares on both sides: a difference of squares, each bracket collected and solved; a
        // single term first.
        {"x⁴ = (2x − 3)²",
         {"x⁴ = (2x − 3)²", "Перенесём все слагаемые в левую часть: x⁴ − (2x − 3)² = 0",
          "По формуле разности квадратов: (x² − (2x − 3))(x² + (2x − 3)) = 0",
          "Приведём подобные слагаемые: (x² − 2x + 3)(x² + 2x − 3) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x² − 2x + 3 = 0 или x² + 2x − 3 = 0", "x² − 2x + 3 = 0", "a = 1, b = −2, c = 3",
          "D = b² − 4ac = (−2)² − 4 · 1 · 3 = 4 − 12 = −8",
          "D < 0, значит, уравнение не имеет корней.", "x² + 2x − 3 = 0", "a = 1, b = 2, c = −3",
          "D = b² − 4ac = 2² − 4 · 1 · (−3) = 4 + 12 = 16",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (−2 − 4)/(2 · 1) = −6/2 = −3",
          "x₂ = (−2 + 4)/(2 · 1) = 2/2 = 1", "Ответ: x₁ = −3; x₂ = 1"}},
        {"(x + 1)² = (2x − 1)²",
         {"(x + 1)² = (2x − 1)²", "Перенесём все слагаемые в левую часть: (x + 1)² − (2x − 1)² = 0",
          "По формуле разности квадратов: (x + 1 − (2x − 1))(x + 1 + (2x − 1)) = 0",
          "Приведём подобные слагаемые: 3x(2 − x) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "3x = 0 или 2 − x = 0", "x₁ = 0, x₂ = 2", "Ответ: x₁ = 0; x₂ = 2"}},
        // Brackets differing in the free term: the common part is t; −1 comes from one t only
        // and is written once. Four linear brackets paired so that their products share x² + 2x.
        {"(x² + 2x)(x² + 2x − 2) = 3",
         {"(x² + 2x)(x² + 2x − 2) = 3",
          "Пусть x² + 2x = t",
          "t(t − 2) = 3",
          "Раскроем скобки: t² − 2t = 3",
          "Перенесём все слагаемые в левую часть: t² − 2t − 3 = 0",
          "a = 1, b = −2, c = −3",
          "D = b² − 4ac = (−2)² − 4 · 1 · (−3) = 4 + 12 = 16",
          "D > 0, значит, уравнение имеет два корня.",
          "t₁ = (2 − 4)/(2 · 1) = −2/2 = −1",
          "t₂ = (2 + 4)/(2 · 1) = 6/2 = 3",
          "Вернёмся к замене:",
          "1) x² + 2x = −1",
          "Перенесём все слагаемые в левую часть: x² + 2x + 1 = 0",
          "a = 1, b = 2, c = 1",
          "D = b² − 4ac = 2² − 4 · 1 · 1 = 4 − 4 = 0",
          "D = 0, значит, уравнение имеет один корень.",
          "x = −b/(2a) = −2/2 = −1",
          "2) x² + 2x = 3",
          "Перенесём все слагаемые в левую часть: x² + 2x − 3 = 0",
          "a = 1, b = 2, c = −3",
          "D = b² − 4ac = 2² − 4 · 1 · (−3) = 4 + 12 = 16",
          "D > 0, значит, уравнение имеет два корня.",
          "x₁ = (−2 − 4)/(2 · 1) = −6/2 = −3",
          "x₂ = (−2 + 4)/(2 · 1) = 2/2 = 1",
          "Ответ: x₁ = −3; x₂ = 1; x₃ = −1"}},
        {"(x − 2)(x − 1)(x + 3)(x + 4) = 24",
         {"(x − 2)(x − 1)(x + 3)(x + 4) = 24",
          "Перемножим (x − 2) и (x + 4), (x − 1) и (x + 3): (x² + 2x − 8)(x² + 2x − 3) = 24",
          "Пусть x² + 2x = t",
          "(t − 8)(t − 3) = 24",
          "Раскроем скобки: t² − 3t − 8t + 24 = 24",
          "Перенесём все слагаемые в левую часть: t² − 3t − 8t + 24 − 24 = 0",
          "Приведём подобные слагаемые: t² − 11t = 0",
          "t(t − 11) = 0",
          "t = 0 или t − 11 = 0",
          "t₁ = 0, t₂ = 11",
          "Вернёмся к замене:",
          "1) x² + 2x = 0",
          "x(x + 2) = 0",
          "x = 0 или x + 2 = 0",
          "x₁ = −2, x₂ = 0",
          "2) x² + 2x = 11",
          "Перенесём все слагаемые в левую часть: x² + 2x − 11 = 0",
          "a = 1, b = 2, c = −11",
          "D = b² − 4ac = 2² − 4 · 1 · (−11) = 4 + 44 = 48",
          "D > 0, значит, уравнение имеет два корня.",
          "x₃ = (−2 − √48)/(2 · 1) = (−2 − 4√3)/2 = −1 − 2√3 ≈ −4,46",
          "x₄ = (−2 + √48)/(2 · 1) = (−2 + 4√3)/2 = 2√3 − 1 ≈ 2,46",
          "Ответ: x₁ = −2; x₂ = 0; x₃ = −1 − 2√3; x₄ = 2√3 − 1"}},
        // A bracket on both sides taken out, never divided by; a common factor that leaves a full
        // square written as the square.
        {"(x + 1)²(x − 4) = 6(x + 1)",
         {"(x + 1)²(x − 4) = 6(x + 1)",
          "Перенесём все слагаемые в левую часть: (x + 1)²(x − 4) − 6(x + 1) = 0",
          "Вынесем общий множитель за скобки: (x + 1)((x + 1)(x − 4) − 6) = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x + 1 = 0 или (x + 1)(x − 4) − 6 = 0", "x₁ = −1",
          "Раскроем скобки: x² − 4x + x − 4 − 6 = 0",
          "Приведём подобные слагаемые: x² − 3x − 10 = 0", "a = 1, b = −3, c = −10",
          "D = b² − 4ac = (−3)² − 4 · 1 · (−10) = 9 + 40 = 49",
          "D > 0, значит, уравнение имеет два корня.", "x₂ = (3 − 7)/(2 · 1) = −4/2 = −2",
          "x₃ = (3 + 7)/(2 · 1) = 10/2 = 5", "Ответ: x₁ = −1; x₂ = −2; x₃ = 5"}},
        {"x³ − 6x² + 9x = 0",
         {"x³ − 6x² + 9x = 0", "Вынесем общий множитель за скобки: x(x² − 6x + 9) = 0",
          "По формуле квадрата разности: x(x − 3)² = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x = 0 или x − 3 = 0", "x₁ = 0, x₂ = 3", "Ответ: x₁ = 0; x₂ = 3"}},
        {"4x³ − 12x² + 9x = 0",
         {"4x³ − 12x² + 9x = 0", "Вынесем общий множитель за скобки: x(4x² − 12x + 9) = 0",
          "По формуле квадрата разности: x(2x − 3)² = 0",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
          "x = 0 или 2x − 3 = 0", "x₁ = 0, x₂ = 3/2", "Ответ: x₁ = 0; x₂ = 3/2"}},
    });
}

// The general way stays one switch away: after the short way, its own section brings the same
// equation to a·x² + b·x + c = 0 and solves it by the formula, the answer written once after it.
TEST(ReducibleShortWays, DiscriminantPathAsItsOwnSection) {
    WriteupOptions options = testing::WithoutGraph();
    options.discriminantPath = true;
    EXPECT_EQ(testing::PageLines("(x + 2)(x − 3) = 0", options),
              (std::vector<std::string>{
                  "(x + 2)(x − 3) = 0",
                  "Произведение равно нулю, когда хотя бы один из множителей равен нулю:",
                  "x + 2 = 0 или x − 3 = 0",
                  "x₁ = −2, x₂ = 3",
                  "Другой способ — через вид ax² + bx + c = 0:",
                  "Раскроем скобки: x² − 3x + 2x − 6 = 0",
                  "Приведём подобные слагаемые: x² − x − 6 = 0",
                  "a = 1, b = −1, c = −6",
                  "D = b² − 4ac = (−1)² − 4 · 1 · (−6) = 1 + 24 = 25",
                  "D > 0, значит, уравнение имеет два корня.",
                  "x₁ = (1 − 5)/(2 · 1) = −4/2 = −2",
                  "x₂ = (1 + 5)/(2 · 1) = 6/2 = 3",
                  "Ответ: x₁ = −2; x₂ = 3",
              }));
    // A square beside a number, and a bracket on both sides, the same.
    EXPECT_EQ(testing::PageLines("(x + 2)² − 9 = 0", options),
              (std::vector<std::string>{
                  "(x + 2)² − 9 = 0",
                  "(x + 2)² = 9",
                  "x + 2 = ±3",
                  "x = −2 ± 3",
                  "x₁ = −5, x₂ = 1",
                  "Другой способ — через вид ax² + bx + c = 0:",
                  "Раскроем скобки: x² + 4x + 4 − 9 = 0",
                  "Приведём подобные слагаемые: x² + 4x − 5 = 0",
                  "a = 1, b = 4, c = −5",
                  "D = b² − 4ac = 4² − 4 · 1 · (−5) = 16 + 20 = 36",
                  "D > 0, значит, уравнение имеет два корня.",
                  "x₁ = (−4 − 6)/(2 · 1) = −10/2 = −5",
                  "x₂ = (−4 + 6)/(2 · 1) = 2/2 = 1",
                  "Ответ: x₁ = −5; x₂ = 1",
              }));
    const std::vector<std::string> taken = testing::PageLines("(x + 1)(x − 4) = 6(x + 1)", options);
    EXPECT_NE(std::find(taken.begin(), taken.end(),
                        "Вынесем общий множитель за скобки: (x + 1)(x − 4 − 6) = 0"),
              taken.end());
    EXPECT_NE(std::find(taken.begin(), taken.end(), "Другой способ — через вид ax² + bx + c = 0:"),
              taken.end());
    // Without a short way there is nothing to add.
    EXPECT_EQ(testing::PageLines("x² − x − 6 = 0", options), testing::PageLines("x² − x − 6 = 0"));
    // Nor above the square, where there is no formula to go back to.
    EXPECT_EQ(testing::PageLines("x³ − 4x = 0", options), testing::PageLines("x³ − 4x = 0"));
}

// A quadratic solved the short way keeps what a quadratic's page has: the parabola of the pupil's
// own function after the answer, and the main window's three fields.
TEST(ReducibleShortWays, QuadraticKeepsItsGraphAndFields) {
    const auto typed = ComposeTypedEquation("(x + 2)(x − 3) = 0");
    const TypedSolution& solution = std::get<TypedSolution>(typed);
    ASSERT_FALSE(solution.solution.lines.empty());
    const Line& graph = solution.solution.lines.back();
    ASSERT_EQ(graph.role, LineRole::Graph);
    ASSERT_TRUE(graph.graph.has_value());
    EXPECT_EQ(graph.graph->a, 1);
    EXPECT_EQ(graph.graph->b, -1);
    EXPECT_EQ(graph.graph->c, -6);
    EXPECT_EQ(graph.graph->roots, (std::vector<long double>{-2, 3}));
    EXPECT_EQ(solution.fieldTexts, (std::array<std::string, 3>{"1", "-1", "-6"}));
}

// Above the square the graph is the left side minus the right, a polynomial with the answer's roots
// marked, headed by its function; the main window has no fields for it. A fractional equation and
// a degree the graph does not draw end with the answer.
TEST(ReducibleShortWays, HigherDegreesGraphTheirPolynomial) {
    struct Case {
        const char* text;
        std::vector<BigRational> coefficients;  // from the free term up
        std::vector<long double> roots;
        const char* heading;
    };
    const long double root2 = std::sqrt(2.0L);
    const Case cases[] = {
        {"x⁴ − 5x² + 4 = 0", {4, 0, -5, 0, 1}, {-2, -1, 1, 2}, "График функции y = x⁴ − 5x² + 4"},
        {"x(x − 1)(x + 1) = 0", {0, -1, 0, 1}, {-1, 0, 1}, "График функции y = x³ − x"},
        {"x³ = 2x", {0, -2, 0, 1}, {-root2, 0, root2}, "График функции y = x³ − 2x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto typed = ComposeTypedEquation(c.text);
        const TypedSolution& page = std::get<TypedSolution>(typed);
        EXPECT_FALSE(page.fieldTexts.has_value());
        const std::vector<Line>& lines = page.solution.lines;
        ASSERT_GE(lines.size(), 2U);
        const Line& graph = lines.back();
        ASSERT_EQ(graph.role, LineRole::Graph);
        ASSERT_TRUE(graph.graph.has_value());
        EXPECT_EQ(graph::CoefficientsOf(*graph.graph), c.coefficients);
        ASSERT_EQ(graph.graph->roots.size(), c.roots.size());
        for (std::size_t i = 0; i < c.roots.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(graph.graph->roots[i]), static_cast<double>(c.roots[i]),
                        1e-12);
        }
        EXPECT_EQ(LinearText(lines[lines.size() - 2].runs), c.heading);
        EXPECT_TRUE(graph::ViewOf(*graph.graph).has_value());
    }
    for (const char* text : {"2/(x − 3) + 1/x = 1", "x⁹ − x = 0"}) {
        SCOPED_TRACE(text);
        const auto typed = ComposeTypedEquation(text);
        const TypedSolution& page = std::get<TypedSolution>(typed);
        EXPECT_EQ(page.solution.lines.back().role, LineRole::Answer);
        EXPECT_FALSE(page.fieldTexts.has_value());
    }
}

}  // namespace
}  // namespace morvela::writeup
