/*
 * Tests the worked solution written up for a quadratic whose coefficients a, b and c are typed
 * into three fields. ComposedFor turns the three field texts into an optional solution; TextOf
 * renders it as plain text, and LinesOf splits that text so a test can look for one line or take
 * the last, which is the answer. The whole texts show the sheet's decimal lines first, then the
 * exact part with fractions and radicals, the Vieta check and the answer. One test instead builds
 * a SolvedEquation with SolveCommand, edits it and passes it to ComposeWorkedSolution directly, to
 * show that the write-up takes the result as given.
 */
#include "solver/writeup/compose.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "solver/writeup/plain_text.h"
#include "support/composed.h"

namespace morvela::writeup {
namespace {

using morvela::testing::ComposedFor;
using Texts = std::array<std::string_view, 3>;

// An absent solution renders as the text «(none)», so a comparison of two texts still runs and the
// failure message shows that nothing was composed.
std::string TextOf(const Texts& texts) {
    auto solution = ComposedFor(texts);
    return solution ? RenderPlainText(*solution) : "(none)";
}

// std::getline drops each '\n', and the text's final newline yields no empty last line, so back()
// of the result is the answer line.
std::vector<std::string> LinesOf(const Texts& texts) {
    std::vector<std::string> lines;
    std::istringstream in(TextOf(texts));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The three field texts, in the order a, b, c, beside the whole expected plain text; {"2", "3",
// "-5"} is 2x² + 3x - 5 = 0.
struct WholeText {
    Texts texts;
    const char* text;
};

// The texts a pupil copies, one per kind of equation.
const WholeText kWholeTexts[] = {
    {{"2", "3", "-5"}, R"(2x² + 3x - 5 = 0
D = 3² - 4 * 2 * (-5) = 9 + 40 = 49
D > 0. Уравнение имеет два корня.
x = (-3 + 7)/4 =  1
x = (-3 - 7)/4 = -2.5
x₁ = (-3 - 7)/4 = -10/4 = -5/2
x₂ = (-3 + 7)/4 = 4/4 = 1
Проверка по теореме Виета:
x₁ + x₂ = -5/2 + 1 = -3/2; -b/a = -3/2 — верно
x₁ · x₂ = -5/2 · 1 = -5/2; c/a = -5/2 — верно
Ответ: x₁ = -2,5; x₂ = 1
)"},
    {{"3", "-2", "-4"}, R"(3x² - 2x - 4 = 0
D = (-2)² - 4 * 3 * (-4) = 4 + 48 = 52
D > 0. Уравнение имеет два корня.
x = (2 + √52)/6 =  1.535184
x = (2 - √52)/6 = -.8685171
(Корень из дискриминанта округлён.)
x = (2 ± √52)/6 = (2 ± 2√13)/6 = (1 ± √13)/3
x₁ = (1 - √13)/3 ≈ -0,8685171
x₂ = (1 + √13)/3 ≈ 1,535184
Второй способ (b чётное):
k = b/2 = -1
D₁ = k² - ac = (-1)² - 3 · (-4) = 1 + 12 = 13
x = (-k ± √D₁)/a = (1 ± √13)/3
Проверка по теореме Виета:
x₁ + x₂ = (1 - √13)/3 + (1 + √13)/3 = 2/3; -b/a = 2/3 — верно
x₁ · x₂ = (1 - √13)/3 · (1 + √13)/3 = (1 - 13)/9 = -12/9 = -4/3; c/a = -4/3 — верно
Ответ: x₁ = (1 - √13)/3; x₂ = (1 + √13)/3
)"},
    {{"1", "-4", "4"}, R"(x² - 4x + 4 = 0
D = (-4)² - 4 * 1 * 4 = 16 + (-16) = 0
D = 0. Уравнение имеет один корень.
x = 4/2 =  2
x = -b/(2a) = 4/2 = 2
Второй способ (b чётное):
k = b/2 = -2
D₁ = k² - ac = (-2)² - 1 · 4 = 4 + (-4) = 0
x = -k/a = 2
Проверка по теореме Виета:
x₁ + x₂ = 2 + 2 = 4; -b/a = 4 — верно
x₁ · x₂ = 2 · 2 = 4; c/a = 4 — верно
Ответ: x = 2
)"},
    {{"1", "2", "5"}, R"(x² + 2x + 5 = 0
D = 2² - 4 * 1 * 5 = 4 + (-20) = -16
D < 0. Уравнение не имеет корней.
Второй способ (b чётное):
k = b/2 = 1
D₁ = k² - ac = 1² - 1 · 5 = 1 + (-5) = -4
D₁ < 0: корней нет.
Ответ: корней нет
)"},
    {{"3", "0", "-5"}, R"(3x² - 5 = 0
Неполное квадратное уравнение.
3x² = 5
x²= 5/3 =  1.666667
x = √1.666667 = +/-  1.290994
x = ±√(5/3) = ±√15/3
x₁ = -√15/3 ≈ -1,290994
x₂ = √15/3 ≈ 1,290994
Проверка по теореме Виета:
x₁ + x₂ = -√15/3 + √15/3 = 0; -b/a = 0 — верно
x₁ · x₂ = -√15/3 · √15/3 = -15/9 = -5/3; c/a = -5/3 — верно
Ответ: x₁ = -√15/3; x₂ = √15/3
)"},
    {{"2", "0", "8"}, R"(2x² + 8 = 0
Неполное квадратное уравнение.
2x² = -8
x²= -8/2 = -4
Уравнение не имеет корней.
Ответ: корней нет
)"},
    {{"4", "6", "0"}, R"(4x² + 6x = 0
Неполное квадратное уравнение.
x ( 4x + 6 ) = 0
x = 0
4x + 6 = 0
4x = -6
x = -6/4 = -1.5
x₁ = -6/4 = -3/2
x₂ = 0
Проверка по теореме Виета:
x₁ + x₂ = -3/2 + 0 = -3/2; -b/a = -3/2 — верно
x₁ · x₂ = -3/2 · 0 = 0; c/a = 0 — верно
Ответ: x₁ = -1,5; x₂ = 0
)"},
    {{"3", "0", "0"}, R"(3x² = 0
Неполное квадратное уравнение.
Уравнение имеет один корень.
x = 0/3 = 0
x = 0
Проверка по теореме Виета:
x₁ + x₂ = 0 + 0 = 0; -b/a = 0 — верно
x₁ · x₂ = 0 · 0 = 0; c/a = 0 — верно
Ответ: x = 0
)"},
    {{"1/2", "1/3", "-1"}, R"(0.5x² + .333333343267441x - 1 = 0
D = 0.3333333² - 4 * 0.5 * (-1) = 0.11111111773385 + 2 = 2.11111111773385
D > 0. Уравнение имеет два корня.
x = (-.3333333 + √2.111111)/1 =  1.119633
x = (-.3333333 - √2.111111)/1 = -1.7863
(Корень из дискриминанта округлён.)
Умножим обе части уравнения на 6: 3x² + 2x - 6 = 0
D = 2² - 4 · 3 · (-6) = 4 + 72 = 76
x = (-2 ± √76)/6 = (-2 ± 2√19)/6 = (-1 ± √19)/3
x₁ = (-1 - √19)/3 ≈ -1,7863
x₂ = (-1 + √19)/3 ≈ 1,119633
Проверка по теореме Виета:
x₁ + x₂ = (-1 - √19)/3 + (-1 + √19)/3 = -2/3; -b/a = -2/3 — верно
x₁ · x₂ = (-1 - √19)/3 · (-1 + √19)/3 = (1 - 19)/9 = -18/9 = -2; c/a = -2 — верно
Ответ: x₁ = (-1 - √19)/3; x₂ = (-1 + √19)/3
)"},
    // The sheet computes with 0.2 and 0.01 rounded to single precision and finds two roots; the
    // typed equation has one.
    {{"1", "0.2", "0.01"}, R"(x² + .200000002980232x + .00999999977648258 = 0
D = 0.2² - 4 * 1 * 0.01 = 0.0400000011920929 + (-0.04) = 2.08616257602046E-09
D > 0. Уравнение имеет два корня.
x = (-.2 + √2.086163E-09)/2 = -.09997717
x = (-.2 - √2.086163E-09)/2 = -.1000228
(Корень из дискриминанта округлён.)
Умножим обе части уравнения на 100: 100x² + 20x + 1 = 0
D = 20² - 4 · 100 · 1 = 400 + (-400) = 0
Без округления коэффициентов вывод другой: D = 0, уравнение имеет один корень.
x = -b/(2a) = -20/200 = -1/10
Проверка по теореме Виета:
x₁ + x₂ = -1/10 + (-1/10) = -1/5; -b/a = -1/5 — верно
x₁ · x₂ = -1/10 · (-1/10) = 1/100; c/a = 1/100 — верно
Ответ: x = -0,1
)"},
    // Twenty digits, past 64 bits: the sheet rounds them, the exact part does not.
    {{"1", "99999999999999999999", "1"}, R"(x² + 1.00000002004088E+20x + 1 = 0
D = 1E+20² - 4 * 1 * 1 = 1.00000004008176E+40 + (-4) = 1.00000004008176E+40
D > 0. Уравнение имеет два корня.
x = (-1E+20 + √1.00000004008176E+40)/2 = -1E-20
x = (-1E+20 - √1.00000004008176E+40)/2 = -1E+20
(Корень из дискриминанта округлён.)
Без округления коэффициентов: x² + 99999999999999999999x + 1 = 0
D = 99999999999999999999² - 4 · 1 · 1 = 9999999999999999999800000000000000000001 + (-4) = 9999999999999999999799999999999999999997
x = (-99999999999999999999 ± √9999999999999999999799999999999999999997)/2
x₁ = (-99999999999999999999 - √9999999999999999999799999999999999999997)/2 ≈ -1 · 10²⁰
x₂ = (-99999999999999999999 + √9999999999999999999799999999999999999997)/2 ≈ -1 · 10⁻²⁰
Проверка по теореме Виета:
x₁ + x₂ = (-99999999999999999999 - √9999999999999999999799999999999999999997)/2 + (-99999999999999999999 + √9999999999999999999799999999999999999997)/2 = -199999999999999999998/2 = -99999999999999999999; -b/a = -99999999999999999999 — верно
x₁ · x₂ = (-99999999999999999999 - √9999999999999999999799999999999999999997)/2 · (-99999999999999999999 + √9999999999999999999799999999999999999997)/2 = (9999999999999999999800000000000000000001 - 9999999999999999999799999999999999999997)/4 = 4/4 = 1; c/a = 1 — верно
Ответ: x₁ = (-99999999999999999999 - √9999999999999999999799999999999999999997)/2; x₂ = (-99999999999999999999 + √9999999999999999999799999999999999999997)/2
)"},
};

// Each text is compared byte for byte, so any change of spacing breaks this test, including the
// doubled space in «=  1». So does any change of decimal form, such as «-.8685171» beside
// «-0,8685171», or of the order of the lines.
TEST(ComposeWorkedSolution, WholeTextsOfEachKind) {
    for (const WholeText& c : kWholeTexts) {
        EXPECT_EQ(TextOf(c.texts), c.text) << c.texts[0] << " " << c.texts[1] << " " << c.texts[2];
    }
}

// Every one of these field sets gives no solution. Among them are a first coefficient of zero
// (both «0» and «00»), three empty fields, a letter, «-0» and a zero denominator.
TEST(ComposeWorkedSolution, NothingWithoutASheet) {
    for (Texts texts : {Texts{"0", "1", "2"}, Texts{"", "", ""}, Texts{"1", "x", "2"},
                        Texts{"1", "-0", "2"}, Texts{"1", "1/0", "2"}, Texts{"00", "1", "1"}}) {
        EXPECT_FALSE(ComposedFor(texts).has_value()) << texts[0] << " " << texts[1];
    }
}

// An empty b or c must give the very same whole text as a typed 0, so that neither the sheet lines
// nor the exact part treat an empty field differently.
TEST(ComposeWorkedSolution, EmptyFieldIsTheZeroTheSolveWroteIntoIt) {
    EXPECT_EQ(TextOf({"2", "", "-8"}), TextOf({"2", "0", "-8"}));
    EXPECT_EQ(TextOf({"2", "3", ""}), TextOf({"2", "3", "0"}));
}

// A field that passes the window's check with more digits than the exact arithmetic takes.
std::string PastTheCap() {
    // This is kMaxExactDigits threes and a final 1 after «0.», one significant digit more than the
    // exact arithmetic takes; a cap of 3 would give «0.3331».
    return "0." + std::string(kMaxExactDigits, '3') + "1";
}

// When the exact part cannot be made, the solution is marked not exact and its answer gives roots
// with «≈» and decimal commas instead of radicals.
TEST(ComposeWorkedSolution, FallbackIsMarkedAndExactIsNot) {
    EXPECT_TRUE(ComposedFor({"2", "3", "-5"})->exact);
    const std::string past = PastTheCap();
    auto fallback = ComposedFor({"1", past, "-1"});
    ASSERT_TRUE(fallback.has_value());
    EXPECT_FALSE(fallback->exact);
    // The last line of the fallback solution is its approximate answer, built from the rounded
    // roots.
    EXPECT_EQ(LinesOf({"1", past, "-1"}).back(), "Ответ: x₁ ≈ -1,18046; x₂ ≈ 0,8471271");
    // At the cap itself, and with ten-digit coefficients whose discriminant passes 64 bits, the
    // answer is exact.
    const std::string atCap = "0." + std::string(kMaxExactDigits, '3');
    EXPECT_TRUE(ComposedFor({"1", atCap, "-1"})->exact);
    // The discriminant here is 1234567891² + 4 · 9876543210 · 9876543211, far past 64 bits, and it
    // still comes out exact. The denominator 19753086420 is 2a.
    EXPECT_EQ(LinesOf({"9876543210", "1234567891", "-9876543211"}).back(),
              "Ответ: x₁ = (-1234567891 - √391708581032982777121)/19753086420; "
              "x₂ = (-1234567891 + √391708581032982777121)/19753086420");
}

// The write-up takes what the solve decided and works nothing of it out again: the sheet's lines
// and the fallback's answer come from the result as given, whatever the coefficients would say.
TEST(ComposeWorkedSolution, ComposesFromTheResultItIsGiven) {
    const std::string past = PastTheCap();
    // SolveCommand runs on a fresh SolverState with the over-long b, so the outcome it returns is
    // the fallback, not the exact form.
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, {"1", past, "-1"});
    ASSERT_TRUE(outcome.solved.has_value());
    SolvedEquation solved = *outcome.solved;
    // The roots and the equation caption are overwritten with values the coefficients do not give.
    // The composed first and last lines must show these values, which proves nothing is recomputed
    // from a, b and c.
    solved.roots = {-3, 0.5};
    solved.sheet[Slot::Equation].caption = "(the restated equation)";
    WorkedSolution solution = ComposeWorkedSolution(solved);
    ASSERT_FALSE(solution.exact);
    EXPECT_EQ(LinearText(solution.lines.front().runs), "(the restated equation)");
    EXPECT_EQ(LinearText(solution.lines.back().runs), "Ответ: x₁ ≈ -3; x₂ ≈ 0,5");

    // With the roots emptied, the answer reads «корней нет» although the coefficients have two
    // real roots.
    solved.roots = {};
    EXPECT_EQ(LinearText(ComposeWorkedSolution(solved).lines.back().runs), "Ответ: корней нет");
}

// The exact forms, with every simplification a pupil makes: the line that shows it.
TEST(ComposeWorkedSolution, Simplifications) {
    struct Case {
        Texts texts;
        const char* line;
    };
    // Each case names one line that must appear somewhere in the rendered text, not its position.
    const Case cases[] = {
        {{"3", "-2", "-4"}, "x = (2 ± √52)/6 = (2 ± 2√13)/6 = (1 ± √13)/3"},  // √52 → 2√13
        {{"1", "-6", "7"}, "x = (6 ± √8)/2 = (6 ± 2√2)/2 = 3 ± √2"},          // the bar goes
        {{"1", "1", "-1"}, "x = (-1 ± √5)/2"},                                // nothing to do
        {{"-1", "2", "1"}, "x = (-2 ± √8)/(-2) = (2 ± 2√2)/2 = 1 ± √2"},      // sign below
        {{"2", "0", "-3"}, "x = ±√(3/2) = ±√6/2"},
        {{"1", "0", "-8"}, "x = ±√8 = ±2√2"},
        {{"4", "0", "-9"}, "x = ±√(9/4) = ±3/2"},
        {{"4", "-4", "-3"}, "x₂ = (4 + 8)/8 = 12/8 = 3/2"},  // 12/8 → 3/2
        {{"4", "6", "0"}, "x₁ = -6/4 = -3/2"},               // 6/4 → 3/2
        {{"3", "-2", "-1"}, "x₁ = (2 - 4)/6 = -2/6 = -1/3"},
        {{"0.25", "0.5", "-2"}, "Умножим обе части уравнения на 4: x² + 2x - 8 = 0"},
        {{"1", "16777217", "1"}, "Без округления коэффициентов: x² + 16777217x + 1 = 0"},
        {{"1", "16777217", "1"},
         "x = (-16777217 ± √281475010265085)/2 = (-16777217 ± 3√31275001140565)/2"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = LinesOf(c.texts);
        // On a miss the message prints the sought line and then the whole rendered text, so the
        // nearest line can be compared by eye.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end())
            << c.line << "\nnot in\n"
            << TextOf(c.texts);
    }
}

// The answer: roots in ascending order, decimals with a comma where they are short, fractions
// and radicals otherwise.
TEST(ComposeWorkedSolution, AnswerLines) {
    struct Case {
        Texts texts;
        const char* answer;
    };
    // Every case checks only the last line, where the roots come in ascending order.
    const Case cases[] = {
        {{"2", "3", "-5"}, "Ответ: x₁ = -2,5; x₂ = 1"},
        {{"-2", "-3", "5"}, "Ответ: x₁ = -2,5; x₂ = 1"},  // a < 0: the "+" root is the smaller
        {{"3", "-2", "-1"}, "Ответ: x₁ = -1/3; x₂ = 1"},
        {{"16", "0", "-1"}, "Ответ: x₁ = -0,25; x₂ = 0,25"},
        {{"1", "-1/8", "0"}, "Ответ: x₁ = 0; x₂ = 0,125"},
        {{"1", "1/16", "0"}, "Ответ: x₁ = -0,0625; x₂ = 0"},
        {{"1", "1/32", "0"}, "Ответ: x₁ = -1/32; x₂ = 0"},  // five places: kept as a fraction
        {{"1", "-0.2", "0.01"}, "Ответ: x = 0,1"},
        {{".5", "-1.5", "1"}, "Ответ: x₁ = 1; x₂ = 2"},
        {{"1", "-5", "5"}, "Ответ: x₁ = (5 - √5)/2; x₂ = (5 + √5)/2"},
        {{"-1", "0", "3"}, "Ответ: x₁ = -√3; x₂ = √3"},
        {{"1", "-2", "-1"}, "Ответ: x₁ = 1 - √2; x₂ = 1 + √2"},
        {{"2", "0", "8"}, "Ответ: корней нет"},
        {{"1", "1", "1"}, "Ответ: корней нет"},
        {{"-3", "0", "0"}, "Ответ: x = 0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = LinesOf(c.texts);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.answer) << c.texts[0] << " " << c.texts[1] << " " << c.texts[2];
    }
}

// The «Второй способ» block with k = b/2 appears only when every coefficient is whole and b is
// even. It never appears for an incomplete equation, which has no discriminant.
TEST(ComposeWorkedSolution, SecondWayOnlyForAnEvenBOfAnIntegerEquation) {
    auto hasSecondWay = [](const Texts& texts) {
        std::vector<std::string> lines = LinesOf(texts);
        return std::find(lines.begin(), lines.end(), "Второй способ (b чётное):") != lines.end();
    };
    EXPECT_TRUE(hasSecondWay({"3", "-2", "-4"}));
    EXPECT_TRUE(hasSecondWay({"1", "2", "5"}));
    // The field «4/2» reads as the exact value 2, so b counts as a whole even number.
    EXPECT_TRUE(hasSecondWay({"1", "4/2", "1"}));  // b is the whole number 2
    EXPECT_FALSE(hasSecondWay({"2", "3", "-5"}));
    EXPECT_FALSE(hasSecondWay({"0.5", "2", "1"}));  // not an integer equation
    EXPECT_FALSE(hasSecondWay({"2", "4", "0"}));    // incomplete: no discriminant
}

}  // namespace
}  // namespace morvela::writeup
