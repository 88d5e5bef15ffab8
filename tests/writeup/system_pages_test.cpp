// Whole pages of systems of two equations, one or more per method, line by line as a pupil
// copies them: the system under its brace, the method's steps, every equation in one unknown as
// the one-unknown write-up writes it, and the answer as pairs ordered by x.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/typed_tasks.h"
#include "writeup/reducible_pages.h"

namespace morvela::writeup {
namespace {

using testing::ExpectPages;
using testing::PageCase;
using testing::PageLines;

TEST(SystemPages, EachMethodWrittenOutWhole) {
    ExpectPages({
        // Substitution from an equation of the first degree.
        {"x + y = 5; xy = 6",
         {"⎧ x + y = 5", "⎩ xy = 6", "Выразим y из первого уравнения: y = 5 − x",
          "Подставим во второе уравнение: x(5 − x) = 6", "Раскроем скобки: 5x − x² = 6",
          "Перенесём все слагаемые в правую часть и поменяем части местами: x² − 5x + 6 = 0",
          "a = 1, b = −5, c = 6", "D = b² − 4ac = (−5)² − 4 · 1 · 6 = 25 − 24 = 1",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (5 − 1)/(2 · 1) = 4/2 = 2",
          "x₂ = (5 + 1)/(2 · 1) = 6/2 = 3", "Если x₁ = 2, то y₁ = 5 − 2 = 3.",
          "Если x₂ = 3, то y₂ = 5 − 3 = 2.", "Ответ: (2; 3), (3; 2)"}},
        // Both written as y = …: the linear one put into the other as it stands.
        {"y = x^2 - 2x; y = x - 2",
         {"⎧ y = x² − 2x", "⎩ y = x − 2", "Подставим в первое уравнение: x − 2 = x² − 2x",
          "Перенесём все слагаемые в правую часть и поменяем части местами: x² − 2x − x + 2 = 0",
          "Приведём подобные слагаемые: x² − 3x + 2 = 0", "a = 1, b = −3, c = 2",
          "D = b² − 4ac = (−3)² − 4 · 1 · 2 = 9 − 8 = 1",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (3 − 1)/(2 · 1) = 2/2 = 1",
          "x₂ = (3 + 1)/(2 · 1) = 4/2 = 2", "Если x₁ = 1, то y₁ = 1 − 2 = −1.",
          "Если x₂ = 2, то y₂ = 2 − 2 = 0.", "Ответ: (1; −1), (2; 0)"}},
        // A parabola written as y = … and a line: y expressed from the line.
        {"y = x^2 - 3; x + y = 3",
         {"⎧ y = x² − 3", "⎩ x + y = 3", "Выразим y из второго уравнения: y = 3 − x",
          "Подставим в первое уравнение: 3 − x = x² − 3",
          "Перенесём все слагаемые в правую часть и поменяем части местами: x² + x − 3 − 3 = 0",
          "Приведём подобные слагаемые: x² + x − 6 = 0", "a = 1, b = 1, c = −6",
          "D = b² − 4ac = 1² − 4 · 1 · (−6) = 1 + 24 = 25",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (−1 − 5)/(2 · 1) = −6/2 = −3",
          "x₂ = (−1 + 5)/(2 · 1) = 4/2 = 2", "Если x₁ = −3, то y₁ = 3 − (−3) = 6.",
          "Если x₂ = 2, то y₂ = 3 − 2 = 1.", "Ответ: (−3; 6), (2; 1)"}},
        // Decimals stay decimals.
        // Roots found as fractions keep the page in fractions, the pupil's 0,5 as written.
        {"x + y = 0,5; xy = -3",
         {"⎧ x + y = 0,5", "⎩ xy = −3", "Выразим y из первого уравнения: y = 0,5 − x",
          "Подставим во второе уравнение: x(0,5 − x) = −3", "Раскроем скобки: 0,5x − x² = −3",
          "Перенесём все слагаемые в правую часть и поменяем части местами: x² − 0,5x − 3 = 0",
          "Умножим обе части уравнения на 2: 2x² − x − 6 = 0", "a = 2, b = −1, c = −6",
          "D = b² − 4ac = (−1)² − 4 · 2 · (−6) = 1 + 48 = 49",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (1 − 7)/(2 · 2) = −6/4 = −3/2",
          "x₂ = (1 + 7)/(2 · 2) = 8/4 = 2", "Если x₁ = −3/2, то y₁ = 0,5 − (−3/2) = 2.",
          "Если x₂ = 2, то y₂ = 0,5 − 2 = −3/2.", "Ответ: (−3/2; 2), (2; −3/2)"}},
        {"x + y = 0,5; x - y = 1,5",
         {"⎧ x + y = 0,5", "⎩ x − y = 1,5", "Выразим y из первого уравнения: y = 0,5 − x",
          "Подставим во второе уравнение: x − (0,5 − x) = 1,5",
          "Раскроем скобки: x − 0,5 + x = 1,5",
          "Перенесём слагаемые с x в левую часть, а числа — в правую: x + x = 1,5 + 0,5",
          "Приведём подобные слагаемые: 2x = 2", "x = 2/2 = 1",
          "Если x = 1, то y = 0,5 − 1 = −0,5.", "Ответ: (1; −0,5)"}},
        // Irrational roots and the other unknown worked out exactly.
        {"x + y = 1; x^2 + y^2 = 5,5",
         {"⎧ x + y = 1", "⎩ x² + y² = 5,5", "Выразим y из первого уравнения: y = 1 − x",
          "Подставим во второе уравнение: x² + (1 − x)² = 5,5",
          "Раскроем скобки: x² + 1 − 2x + x² = 5,5",
          "Перенесём все слагаемые в левую часть: x² + x² − 2x + 1 − 5,5 = 0",
          "Приведём подобные слагаемые: 2x² − 2x − 4,5 = 0",
          "Умножим обе части уравнения на 2: 4x² − 4x − 9 = 0", "a = 4, b = −4, c = −9",
          "D = b² − 4ac = (−4)² − 4 · 4 · (−9) = 16 + 144 = 160",
          "D > 0, значит, уравнение имеет два корня.",
          "x₁ = (4 − √160)/(2 · 4) = (4 − 4√10)/8 = (1 − √10)/2 ≈ −1,08",
          "x₂ = (4 + √160)/(2 · 4) = (4 + 4√10)/8 = (1 + √10)/2 ≈ 2,08",
          "Если x₁ = (1 − √10)/2, то y₁ = 1 − (1 − √10)/2 = (1 + √10)/2.",
          "Если x₂ = (1 + √10)/2, то y₂ = 1 − (1 + √10)/2 = (1 − √10)/2.",
          "Ответ: ((1 − √10)/2; (1 + √10)/2), ((1 + √10)/2; (1 − √10)/2)"}},
        // Adding equations in the squares.
        {"x^2 + y^2 = 25; x^2 - y^2 = 7",
         {"⎧ x² + y² = 25", "⎩ x² − y² = 7", "Сложим уравнения: 2x² = 32",
          "Разделим обе части уравнения на 2: x² = 16", "x = ±4",
          "Подставим x² = 16 в первое уравнение: 16 + y² = 25", "y² = 9", "y = ±3",
          "Ответ: (−4; −3), (−4; 3), (4; −3), (4; 3)"}},
        // An equation multiplied by a number before adding.
        {"x^2 - 3y^2 = 1; 2x^2 + y^2 = 9",
         {"⎧ x² − 3y² = 1", "⎩ 2x² + y² = 9", "Умножим второе уравнение на 3: 6x² + 3y² = 27",
          "Сложим уравнения: 7x² = 28", "Разделим обе части уравнения на 7: x² = 4", "x = ±2",
          "Подставим x² = 4 в первое уравнение: 4 − 3y² = 1", "3y² = 3", "y² = 1", "y = ±1",
          "Ответ: (−2; −1), (−2; 1), (2; −1), (2; 1)"}},
        // A term of the first degree in y cancelled by adding, then x² put into the first.
        {"2x^2 - y = 1; 3x^2 + y = 4",
         {"⎧ 2x² − y = 1", "⎩ 3x² + y = 4", "Сложим уравнения: 5x² = 5",
          "Разделим обе части уравнения на 5: x² = 1", "x = ±1",
          "Подставим x² = 1 в первое уравнение: 2 · 1 − y = 1",
          "Перенесём слагаемые с y в левую часть, а числа — в правую: −y = 1 − 2",
          "Приведём подобные слагаемые: −y = −1", "y = 1", "Ответ: (−1; 1), (1; 1)"}},
        // Subtracting equations with the same square terms.
        {"x^2 + y^2 = 25; x^2 + y^2 - 6x = 7",
         {"⎧ x² + y² = 25", "⎩ x² + y² − 6x = 7", "Вычтем из первого уравнения второе: 6x = 18",
          "Выразим x из полученного уравнения: x = 3", "Подставим в первое уравнение: 3² + y² = 25",
          "y² = 16", "y = ±4", "Ответ: (3; −4), (3; 4)"}},
        // New unknowns for a symmetric system.
        {"x^2 + y^2 = 10; xy = 3",
         {"⎧ x² + y² = 10",
          "⎩ xy = 3",
          "Введём новые неизвестные: x + y = u, xy = v.",
          "x² + y² = (x + y)² − 2xy = u² − 2v.",
          "Запишем систему в новых неизвестных:",
          "⎧ u² − 2v = 10",
          "⎩ v = 3",
          "Подставим v = 3 в первое уравнение: u² − 2 · 3 = 10",
          "u² = 16",
          "u = ±4",
          "Вернёмся к неизвестным x и y:",
          "1) ⎧ x + y = −4",
          "   ⎩ xy = 3",
          "По теореме, обратной теореме Виета, x и y — корни уравнения t² + 4t + 3 = 0",
          "a = 1, b = 4, c = 3",
          "D = b² − 4ac = 4² − 4 · 1 · 3 = 16 − 12 = 4",
          "D > 0, значит, уравнение имеет два корня.",
          "t₁ = (−4 − 2)/(2 · 1) = −6/2 = −3",
          "t₂ = (−4 + 2)/(2 · 1) = −2/2 = −1",
          "Отсюда (x; y) = (−3; −1) или (−1; −3).",
          "2) ⎧ x + y = 4",
          "   ⎩ xy = 3",
          "По теореме, обратной теореме Виета, x и y — корни уравнения t² − 4t + 3 = 0",
          "a = 1, b = −4, c = 3",
          "D = b² − 4ac = (−4)² − 4 · 1 · 3 = 16 − 12 = 4",
          "D > 0, значит, уравнение имеет два корня.",
          "t₁ = (4 − 2)/(2 · 1) = 2/2 = 1",
          "t₂ = (4 + 2)/(2 · 1) = 6/2 = 3",
          "Отсюда (x; y) = (1; 3) или (3; 1).",
          "Ответ: (−3; −1), (−1; −3), (1; 3), (3; 1)"}},
        // A product equal to zero as two systems, each with an equation in one unknown solved
        // first.
        {"(x - 1)(y - 2) = 0; x + y = 4",
         {"⎧ (x − 1)(y − 2) = 0", "⎩ x + y = 4",
          "Произведение равно нулю, когда хотя бы один из множителей равен нулю, поэтому система "
          "распадается на две:",
          "1) ⎧ x − 1 = 0", "   ⎩ x + y = 4", "Решим первое уравнение: x − 1 = 0",
          "Перенесём слагаемые с x в левую часть, а числа — в правую: x = 1",
          "Подставим x = 1 во второе уравнение: 1 + y = 4",
          "Перенесём слагаемые с y в левую часть, а числа — в правую: y = 4 − 1",
          "Приведём подобные слагаемые: y = 3", "2) ⎧ y − 2 = 0", "   ⎩ x + y = 4",
          "Решим первое уравнение: y − 2 = 0",
          "Перенесём слагаемые с y в левую часть, а числа — в правую: y = 2",
          "Подставим y = 2 во второе уравнение: x + 2 = 4",
          "Перенесём слагаемые с x в левую часть, а числа — в правую: x = 4 − 2",
          "Приведём подобные слагаемые: x = 2", "Ответ: (1; 3), (2; 2)"}},
        // No solutions when the equation in one unknown has no roots.
        {"x + y = 2; xy = 5",
         {"⎧ x + y = 2", "⎩ xy = 5", "Выразим y из первого уравнения: y = 2 − x",
          "Подставим во второе уравнение: x(2 − x) = 5", "Раскроем скобки: 2x − x² = 5",
          "Перенесём все слагаемые в правую часть и поменяем части местами: x² − 2x + 5 = 0",
          "a = 1, b = −2, c = 5", "D = b² − 4ac = (−2)² − 4 · 1 · 5 = 4 − 20 = −16",
          "D < 0, значит, уравнение не имеет корней.", "Ответ: решений нет"}},
        // An equation in one unknown solved first, each root put into the other.
        {"x^2 - 3x + 2 = 0; x + y = 5",
         {"⎧ x² − 3x + 2 = 0", "⎩ x + y = 5", "Решим первое уравнение: x² − 3x + 2 = 0",
          "a = 1, b = −3, c = 2", "D = b² − 4ac = (−3)² − 4 · 1 · 2 = 9 − 8 = 1",
          "D > 0, значит, уравнение имеет два корня.", "x₁ = (3 − 1)/(2 · 1) = 2/2 = 1",
          "x₂ = (3 + 1)/(2 · 1) = 4/2 = 2", "Подставим x₁ = 1 во второе уравнение: 1 + y = 5",
          "Перенесём слагаемые с y в левую часть, а числа — в правую: y = 5 − 1",
          "Приведём подобные слагаемые: y = 4", "Подставим x₂ = 2 во второе уравнение: 2 + y = 5",
          "Перенесём слагаемые с y в левую часть, а числа — в правую: y = 5 − 2",
          "Приведём подобные слагаемые: y = 3", "Ответ: (1; 4), (2; 3)"}},
        // Equations that are one: every value of x.
        {"x + y = 5; 2x + 2y = 10",
         {"⎧ x + y = 5", "⎩ 2x + 2y = 10", "Выразим y из первого уравнения: y = 5 − x",
          "Подставим во второе уравнение: 2x + 2(5 − x) = 10", "Раскроем скобки: 2x + 10 − 2x = 10",
          "Перенесём слагаемые с x в левую часть, а числа — в правую: 2x − 2x = 10 − 10",
          "Приведём подобные слагаемые: 0 · x = 0", "Равенство верно при любом значении x.",
          "Ответ: (x; 5 − x), где x — любое число"}},
        // Two circles that do not meet.
        {"x^2 + y^2 = 1; x^2 + y^2 = 4",
         {"⎧ x² + y² = 1", "⎩ x² + y² = 4", "Вычтем из первого уравнения второе: 0 = −3",
          "Равенство неверное, значит, система не имеет решений.", "Ответ: решений нет"}},
    });
}

TEST(SystemPages, AWholeTextOfTwoEquationsIsOneSystemNotTwoTasks) {
    auto typed = ComposeTypedTasks("x + y = 5\nxy = 6", testing::WithoutGraph());
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
    const std::vector<Line>& lines = std::get<TypedSolution>(typed).solution.lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(LinearText(lines.front().runs), "⎧ x + y = 5");
    EXPECT_EQ(LinearText(lines.back().runs), "Ответ: (2; 3), (3; 2)");
    // A homework list in one letter per task stays a list.
    auto list = ComposeTypedTasks("x^2 = 1; y^2 = 4");
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(list));
    EXPECT_EQ(LinearText(std::get<TypedSolution>(list).solution.lines.front().runs), "№ 1");
}

// The check by substitution asked for: each pair of the answer put into both equations as
// written, before the answer; none without pairs.
TEST(SystemPages, CheckBySubstitutionPutsEachPairIntoBothEquations) {
    WriteupOptions options = testing::WithoutGraph();
    options.substitutionCheck = true;
    const std::vector<std::string> lines = PageLines("x^2 + y^2 = 25; x - y = 1", options);
    ASSERT_GE(lines.size(), 4U);
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Проверка подстановкой:",
                        "При x = −3, y = −4: (−3)² + (−4)² = 25 — верно; −3 − (−4) = 1 — верно.",
                        "При x = 4, y = 3: 4² + 3² = 25 — верно; 4 − 3 = 1 — верно.",
                        "Ответ: (−3; −4), (4; 3)"}));
    const std::vector<std::string> none = PageLines("x + y = 2; xy = 5", options);
    EXPECT_EQ(std::count(none.begin(), none.end(), "Проверка подстановкой:"), 0);
}

TEST(SystemPages, ASystemNoMethodSolvesIsRefusedInOneSentence) {
    auto typed = ComposeTypedEquation("x^2 + xy = 15; y^2 + xy = 10");
    ASSERT_TRUE(std::holds_alternative<equation::ReadError>(typed));
    EXPECT_EQ(std::get<equation::ReadError>(typed).message, texts::kSystemNotSolved);
}

}  // namespace
}  // namespace morvela::writeup
