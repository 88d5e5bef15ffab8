// The school's other methods and checks, each as the part of the write-up it adds, and the options
// that switch them on and off.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "solver/solve_command.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/plain_text.h"

namespace morvela::writeup {
namespace {

using Texts = std::array<std::string_view, 3>;

// Starts from the default options and also sets completingSquare and complexRoots. ExpectParts
// composes every case with these, so those two parts can appear whatever the defaults say. The
// switch test starts its "off" side from here and clears one flag.
WriteupOptions Everything() {
    WriteupOptions options;
    options.completingSquare = true;
    options.complexRoots = true;
    return options;
}

// Each call solves on a new SolverState, so cases never share state. If SolveCommand yields no
// sheet, it records a non-fatal failure naming the three texts and returns a default
// WorkedSolution. The caller's comparison then fails on the missing part instead of dereferencing
// an empty optional.
WorkedSolution Composed(const Texts& texts, const WriteupOptions& options) {
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, texts);
    if (!outcome.solved) {
        ADD_FAILURE() << texts[0] << " " << texts[1] << " " << texts[2] << " gave no sheet";
        return {};
    }
    return ComposeWorkedSolution(*outcome.solved, options);
}

// The lines of the part under `heading`, up to the next heading or the answer, each ending "\n";
// "(none)" when there is no such heading.
std::string PartText(const WorkedSolution& solution, std::string_view heading) {
    // Collects the lines of one part. For example, under "Проверка подстановкой:" followed by
    // three lines and then "Ответ: …", the result is those three lines, each ending in "\n".
    std::string text;
    bool inside = false;
    for (const Line& line : solution.lines) {
        // The stop test comes before the copy, so the next heading or the answer line is never
        // included. Lines of any other role, such as notes, stay in the part.
        if (inside && (line.role == LineRole::Heading || line.role == LineRole::Answer)) {
            break;
        }
        if (inside) {
            text += LinearText(line.runs) + "\n";
        }
        // `inside` is set after the copy, so the matching heading itself is not written. Once set
        // it stays true, and only a later Heading or Answer line ends the part.
        inside = inside || (line.role == LineRole::Heading && LinearText(line.runs) == heading);
    }
    // "(none)" only when the heading never matched. A heading followed at once by another heading
    // or by the answer gives "", not "(none)".
    return inside ? text : "(none)";
}

// One equation, given as the three coefficient texts in order a, b, c, and the exact text expected
// under a heading, trailing newlines included.
struct PartCase {
    Texts texts;
    const char* part;  // "(none)" where the method does not apply
};

// Compares whole part texts exactly. A missing "\n" or a changed space fails the case just as a
// wrong number would.
void ExpectParts(std::string_view heading, const std::vector<PartCase>& cases) {
    for (const PartCase& c : cases) {
        EXPECT_EQ(PartText(Composed(c.texts, Everything()), heading), c.part)
            << heading << " for " << c.texts[0] << ", " << c.texts[1] << ", " << c.texts[2];
    }
}

// The guess is written only for a reduced equation (a = 1) that is complete and has whole roots.
// Each "(none)" row keeps one of those conditions out.
TEST(Methods, VietaGuessForAReducedEquationWithWholeRoots) {
    ExpectParts("Подбор корней по теореме, обратной теореме Виета:",
                {
                    {{"1", "2", "-15"}, "x₁ + x₂ = -2, x₁ · x₂ = -15, подходят -5 и 3\n"},
                    {{"1", "-4", "4"}, "x₁ + x₂ = 4, x₁ · x₂ = 4, подходят 2 и 2\n"},
                    {{"1", "7", "12"}, "x₁ + x₂ = -7, x₁ · x₂ = 12, подходят -4 и -3\n"},
                    {{"2", "3", "-5"}, "(none)"},     // a ≠ 1
                    {{"-1", "2", "3"}, "(none)"},     // nor −1
                    {{"1", "5", "1"}, "(none)"},      // irrational roots
                    {{"1", "1", "-0.75"}, "(none)"},  // roots -1,5 and 0,5
                    {{"1", "2", "5"}, "(none)"},      // no roots
                    {{"1", "0", "-9"}, "(none)"},     // incomplete: its own method
                    {{"1", "-3", "0"}, "(none)"},
                });
}

// The sum that reaches 0 picks the rule: a + b + c gives x₂ = c/a, and a − b + c gives x₂ = −c/a.
// Negative coefficients are written in brackets. For 0.5, 1, −1.5, the sums shown are those of the
// equation times 2: 1 + 2 + (−3).
TEST(Methods, CoefficientShortcutsWithTheSumWorkedOut) {
    ExpectParts(
        "По свойству коэффициентов:",
        {
            {{"2", "3", "-5"}, "a + b + c = 2 + 3 + (-5) = 0, значит x₁ = 1, x₂ = c/a = -5/2\n"},
            {{"3", "2", "-1"}, "a - b + c = 3 - 2 + (-1) = 0, значит x₁ = -1, x₂ = -c/a = 1/3\n"},
            {{"-1", "2", "3"}, "a - b + c = -1 - 2 + 3 = 0, значит x₁ = -1, x₂ = -c/a = 3\n"},
            {{"4", "-8", "4"},
             "a + b + c = 4 + (-8) + 4 = 0, значит x₁ = 1, x₂ = c/a = "
             "4/4 = 1\n"},  // a double root
            // Typed as fractions: the sums of the integer equation the write-up solves.
            {{"0.5", "1", "-1.5"}, "a + b + c = 1 + 2 + (-3) = 0, значит x₁ = 1, x₂ = c/a = -3\n"},
            {{"1", "5", "1"}, "(none)"},
            {{"1", "0", "-1"}, "(none)"},  // incomplete: both sums are 0
        });
}

// The expected text must match for two roots, irrational roots, no roots, one root and c = 0. When
// a ≠ 1, both sides are divided by a first, as in the rows for 2 and −2.
TEST(Methods, CompletingTheSquareForEveryVerdict) {
    ExpectParts("Выделение полного квадрата:",
                {
                    {{"2", "3", "-5"}, R"(Разделим обе части уравнения на 2: x² + 3x/2 - 5/2 = 0
x² + 2 · x · 3/4 + (3/4)² - (3/4)² - 5/2 = 0
(x + 3/4)² - 9/16 - 5/2 = 0
(x + 3/4)² = 9/16 + 5/2 = 49/16
x + 3/4 = ±√(49/16) = ±7/4
x₁ = -3/4 - 7/4 = -5/2
x₂ = -3/4 + 7/4 = 1
)"},
                    {{"1", "5", "1"}, R"(x² + 2 · x · 5/2 + (5/2)² - (5/2)² + 1 = 0
(x + 5/2)² - 25/4 + 1 = 0
(x + 5/2)² = 25/4 - 1 = 21/4
x + 5/2 = ±√(21/4) = ±√21/2
x = -5/2 ± √21/2 = (-5 ± √21)/2
)"},
                    {{"1", "2", "5"}, R"(x² + 2 · x · 1 + 1² - 1² + 5 = 0
(x + 1)² - 1 + 5 = 0
(x + 1)² = 1 - 5 = -4
-4 < 0, а квадрат числа не может быть отрицательным: корней нет.
)"},
                    {{"1", "-4", "4"}, R"(x² - 2 · x · 2 + 2² - 2² + 4 = 0
(x - 2)² - 4 + 4 = 0
(x - 2)² = 4 - 4 = 0
x - 2 = 0
x = 2
)"},
                    {{"1", "-6", "7"}, R"(x² - 2 · x · 3 + 3² - 3² + 7 = 0
(x - 3)² - 9 + 7 = 0
(x - 3)² = 9 - 7 = 2
x - 3 = ±√2
x = 3 ± √2
)"},
                    // A negative a is divided out too; c = 0 leaves nothing to move.
                    {{"-2", "6", "0"}, R"(Разделим обе части уравнения на -2: x² - 3x = 0
x² - 2 · x · 3/2 + (3/2)² - (3/2)² = 0
(x - 3/2)² - 9/4 = 0
(x - 3/2)² = 9/4
x - 3/2 = ±√(9/4) = ±3/2
x₁ = 3/2 - 3/2 = 0
x₂ = 3/2 + 3/2 = 3
)"},
                    {{"3", "0", "-5"}, "(none)"},  // b = 0: x² = 5/3 is the square already
                });
}

// Complex roots are written in the same exact forms as real ones: a radical simplified, and a
// common factor cancelled, as in (−2 ± 4i)/2 = −1 ± 2i.
TEST(Methods, ComplexRootsInTheExactFormOfTheRealOnes) {
    ExpectParts("Комплексные корни:",
                {
                    {{"1", "2", "5"}, "x = (-2 ± √(-16))/2 = (-2 ± 4i)/2 = -1 ± 2i\n"},
                    {{"3", "2", "1"}, "x = (-2 ± √(-8))/6 = (-2 ± 2√2·i)/6 = (-1 ± √2·i)/3\n"},
                    {{"1", "1", "1"}, "x = (-1 ± √(-3))/2 = (-1 ± √3·i)/2\n"},
                    {{"-1", "0", "-1"}, "x = ±√(-1) = ±i\n"},
                    {{"2", "0", "8"}, "x = ±√(-4) = ±2i\n"},
                    {{"3", "0", "5"}, "x = ±√(-5/3) = ±√15·i/3\n"},
                    {{"1", "2", "-15"}, "(none)"},  // real roots
                    {{"1", "-4", "4"}, "(none)"},
                });
    // Right before the answer, which stays «корней нет».
    WorkedSolution solution = Composed({"1", "2", "5"}, Everything());
    // For 1, 2, 5 the line just before the answer must belong to the complex part, so that part is
    // its heading plus one line placed right before "Ответ: корней нет".
    for (std::size_t i = 0; i < solution.lines.size(); ++i) {
        if (solution.lines[i].role == LineRole::Answer) {
            ASSERT_GE(i, 2u);
            EXPECT_EQ(LinearText(solution.lines[i - 2].runs), "Комплексные корни:");
            EXPECT_EQ(LinearText(solution.lines[i].runs), "Ответ: корней нет");
        }
    }
}

// Each root is put into the equation as typed and shown in three steps: the substitution, the
// evaluated terms, and the check. The rows cover integer, decimal and fractional roots, and a lone
// root 0.
TEST(Methods, SubstitutionIntoTheEquationAsTyped) {
    ExpectParts("Проверка подстановкой:",
                {
                    {{"1", "2", "-15"}, R"(При x = -5: (-5)² + 2 · (-5) - 15 = 0
25 - 10 - 15 = 0
0 = 0 — верно
При x = 3: 3² + 2 · 3 - 15 = 0
9 + 6 - 15 = 0
0 = 0 — верно
)"},
                    // Decimals where the answer has them, and where the pupil typed them.
                    {{"2", "3", "-5"}, R"(При x = -2,5: 2 · (-2,5)² + 3 · (-2,5) - 5 = 0
12,5 - 7,5 - 5 = 0
0 = 0 — верно
При x = 1: 2 · 1² + 3 · 1 - 5 = 0
2 + 3 - 5 = 0
0 = 0 — верно
)"},
                    {{"0.5", "-1.5", "1"}, R"(При x = 1: 0,5 · 1² - 1,5 · 1 + 1 = 0
0,5 - 1,5 + 1 = 0
0 = 0 — верно
При x = 2: 0,5 · 2² - 1,5 · 2 + 1 = 0
2 - 3 + 1 = 0
0 = 0 — верно
)"},
                    {{"3", "-2", "-1"}, R"(При x = -1/3: 3 · (-1/3)² - 2 · (-1/3) - 1 = 0
1/3 + 2/3 - 1 = 0
0 = 0 — верно
При x = 1: 3 · 1² - 2 · 1 - 1 = 0
3 - 2 - 1 = 0
0 = 0 — верно
)"},
                    {{"-1", "0", "0"}, R"(При x = 0: -0² = 0
0 = 0 — верно
)"},
                    {{"1", "2", "5"}, "(none)"},
                });
    // Irrational roots: a note instead, and Vieta's check above it.
    WorkedSolution irrational = Composed({"1", "5", "1"}, Everything());
    // For 1, 5, 1 (D = 21) the substitution part is absent, and a Note line must give the reason
    // instead.
    EXPECT_EQ(PartText(irrational, "Проверка подстановкой:"), "(none)");
    bool noted = false;
    for (const Line& line : irrational.lines) {
        // Only a line with the Note role and exactly this text counts. The same words under
        // another role would leave `noted` false.
        noted = noted ||
                (line.role == LineRole::Note && LinearText(line.runs) ==
                                                    "Иррациональные корни подстановкой не "
                                                    "проверяем: их проверка — по теореме Виета.");
    }
    EXPECT_TRUE(noted);
}

TEST(Methods, GraphLineAfterTheAnswer) {
    struct Case {
        Texts texts;
        const char* text;
        std::vector<long double> roots;
    };
    // The roots vector holds the real roots in ascending order: empty for 3, 1, 1 (D = 1 − 12 <
    // 0), and one entry for the double root of 1, −4, 4.
    const Case cases[] = {
        {{"1", "2", "-15"},
         "Вершина параболы (-1; -16), ось симметрии x = -1.\nВетви параболы направлены вверх, "
         "так как a > 0.",
         {-5, 3}},
        {{"-2", "3", "5"},
         "Вершина параболы (0,75; 6,125), ось симметрии x = 0,75.\nВетви параболы направлены "
         "вниз, так как a < 0.",
         {-1, 2.5L}},
        {{"3", "1", "1"},
         "Вершина параболы (-1/6; 11/12), ось симметрии x = -1/6.\nВетви параболы направлены "
         "вверх, так как a > 0.",
         {}},
        {{"1", "-4", "4"},
         "Вершина параболы (2; 0), ось симметрии x = 2.\nВетви параболы направлены вверх, так как "
         "a > 0.",
         {2}},
    };
    for (const Case& c : cases) {
        WorkedSolution solution = Composed(c.texts, WriteupOptions{});
        ASSERT_GE(solution.lines.size(), 4u);
        const Line& graph = solution.lines.back();
        // The answer, the two lines of text, the graph.
        const std::size_t answer = solution.lines.size() - 4;
        EXPECT_EQ(solution.lines[answer].role, LineRole::Answer);
        EXPECT_EQ(LinearText(solution.lines[answer + 1].runs) + "\n" +
                      LinearText(solution.lines[answer + 2].runs),
                  c.text);
        ASSERT_EQ(graph.role, LineRole::Graph);
        EXPECT_TRUE(graph.runs.empty());
        ASSERT_TRUE(graph.graph.has_value());
        // The graph carries the coefficients exactly as typed, parsed here from the same texts, as
        // BigRational values.
        EXPECT_EQ(graph.graph->a, BigRational(std::string(c.texts[0])));
        EXPECT_EQ(graph.graph->b, BigRational(std::string(c.texts[1])));
        EXPECT_EQ(graph.graph->c, BigRational(std::string(c.texts[2])));
        EXPECT_EQ(graph.graph->roots, c.roots);
        // Plain text has no picture to draw: the text ends it.
        std::string plain = RenderPlainText(solution);
        EXPECT_TRUE(plain.ends_with(std::string(c.text) + "\n")) << plain;
    }
    // Irrational roots reach the painters rounded, ascending.
    auto roots = Composed({"3", "-2", "-4"}, WriteupOptions{}).lines.back().graph->roots;
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NEAR(static_cast<double>(roots[0]), -0.8685170918213297, 1e-15);
    EXPECT_NEAR(static_cast<double>(roots[1]), 1.5351837584879964, 1e-15);
}

// Each switch adds its part where it applies and nothing else; the sheet copy is what the
// one-argument form writes.
TEST(Options, EachSwitchTurnsItsPartOnAndOff) {
    // `flag` is a pointer to a bool member of WriteupOptions, so one loop can set or clear any
    // switch. `marker` is matched with starts_with against every line.
    struct Switch {
        bool WriteupOptions::*flag;
        Texts texts;         // an equation the part applies to
        const char* marker;  // the start of a line that only this part writes
    };
    const Switch switches[] = {
        {&WriteupOptions::secondFormula, {"3", "-2", "-4"}, "Второй способ (b чётное):"},
        {&WriteupOptions::vietaGuess, {"1", "2", "-15"}, "Подбор корней"},
        {&WriteupOptions::coefficientShortcuts, {"2", "3", "-5"}, "По свойству коэффициентов:"},
        {&WriteupOptions::completingSquare, {"2", "3", "-5"}, "Выделение полного квадрата:"},
        {&WriteupOptions::substitutionCheck, {"2", "3", "-5"}, "Проверка подстановкой:"},
        {&WriteupOptions::complexRoots, {"1", "2", "5"}, "Комплексные корни:"},
        {&WriteupOptions::graph, {"2", "3", "-5"}, "Вершина параболы "},
    };
    auto has = [](const WorkedSolution& solution, std::string_view marker) {
        for (const Line& line : solution.lines) {
            if (LinearText(line.runs).starts_with(marker)) {
                return true;
            }
        }
        return false;
    };
    for (const Switch& s : switches) {
        // "on" is the sheet copy plus this one switch, and "off" is Everything() minus it. The
        // part must appear from the first and vanish from the second.
        WriteupOptions on = WriteupOptions::SheetCopy();
        on.*s.flag = true;
        WriteupOptions off = Everything();
        off.*s.flag = false;
        const WorkedSolution with = Composed(s.texts, on);
        const WorkedSolution without = Composed(s.texts, off);
        EXPECT_TRUE(has(with, s.marker)) << s.marker;
        EXPECT_FALSE(has(without, s.marker)) << s.marker;
        // The sheet copy alone shows the part exactly when its own setting of this flag is true.
        const WorkedSolution copy = Composed(s.texts, WriteupOptions::SheetCopy());
        EXPECT_EQ(has(copy, s.marker), WriteupOptions::SheetCopy().*s.flag) << s.marker;
        // Switching one part on changes nothing but that part: the sheet copy's lines stay in
        // place around it.
        std::size_t same = 0;
        // `same` advances only when a line equals the next unmatched line of the copy, making this
        // an in-order subsequence test. For example, copy [A, B, C] inside with [A, X, B, Y, C]
        // reaches 3, while [B, A, C] stops at 1.
        for (const Line& line : with.lines) {
            same += same < copy.lines.size() && line == copy.lines[same];
        }
        EXPECT_EQ(same, copy.lines.size()) << s.marker;
    }
    // The one-argument ComposeWorkedSolution must give the same lines as an explicit SheetCopy().
    SolverState state;
    auto solved = SolveCommand(state, {"3", "-2", "-4"}).solved;
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(ComposeWorkedSolution(*solved).lines,
              ComposeWorkedSolution(*solved, WriteupOptions::SheetCopy()).lines);
}

// The default options, whole, for the issue's examples.
TEST(Options, DefaultWriteUps) {
    // The whole plain-text render with WriteupOptions{} must match character for character,
    // including the two spaces after "=" in the first pair of root lines and the decimal form
    // ".3333333".
    EXPECT_EQ(RenderPlainText(Composed({"1", "2", "-15"}, WriteupOptions{})),
              R"(x² + 2x - 15 = 0
D = 2² - 4 * 1 * (-15) = 4 + 60 = 64
D > 0. Уравнение имеет два корня.
x = (-2 + 8)/2 =  3
x = (-2 - 8)/2 = -5
x₁ = (-2 - 8)/2 = -10/2 = -5
x₂ = (-2 + 8)/2 = 6/2 = 3
Второй способ (b чётное):
k = b/2 = 1
D₁ = k² - ac = 1² - 1 · (-15) = 1 + 15 = 16
x₁ = -1 - 4 = -5
x₂ = -1 + 4 = 3
Подбор корней по теореме, обратной теореме Виета:
x₁ + x₂ = -2, x₁ · x₂ = -15, подходят -5 и 3
Проверка по теореме Виета:
x₁ + x₂ = -5 + 3 = -2; -b/a = -2 — верно
x₁ · x₂ = -5 · 3 = -15; c/a = -15 — верно
Проверка подстановкой:
При x = -5: (-5)² + 2 · (-5) - 15 = 0
25 - 10 - 15 = 0
0 = 0 — верно
При x = 3: 3² + 2 · 3 - 15 = 0
9 + 6 - 15 = 0
0 = 0 — верно
Ответ: x₁ = -5; x₂ = 3
Вершина параболы (-1; -16), ось симметрии x = -1.
Ветви параболы направлены вверх, так как a > 0.
)");
    // Here b = 2 is even and a − b + c = 0, so the second formula and the coefficient shortcut
    // both appear, while the Vieta guess does not, since a = 3.
    EXPECT_EQ(RenderPlainText(Composed({"3", "2", "-1"}, WriteupOptions{})),
              R"(3x² + 2x - 1 = 0
D = 2² - 4 * 3 * (-1) = 4 + 12 = 16
D > 0. Уравнение имеет два корня.
x = (-2 + 4)/6 =  .3333333
x = (-2 - 4)/6 = -1
x₁ = (-2 - 4)/6 = -6/6 = -1
x₂ = (-2 + 4)/6 = 2/6 = 1/3
Второй способ (b чётное):
k = b/2 = 1
D₁ = k² - ac = 1² - 3 · (-1) = 1 + 3 = 4
x₁ = (-1 - 2)/3 = -3/3 = -1
x₂ = (-1 + 2)/3 = 1/3
По свойству коэффициентов:
a - b + c = 3 - 2 + (-1) = 0, значит x₁ = -1, x₂ = -c/a = 1/3
Проверка по теореме Виета:
x₁ + x₂ = -1 + 1/3 = -2/3; -b/a = -2/3 — верно
x₁ · x₂ = -1 · 1/3 = -1/3; c/a = -1/3 — верно
Проверка подстановкой:
При x = -1: 3 · (-1)² + 2 · (-1) - 1 = 0
3 - 2 - 1 = 0
0 = 0 — верно
При x = 1/3: 3 · (1/3)² + 2 · (1/3) - 1 = 0
1/3 + 2/3 - 1 = 0
0 = 0 — верно
Ответ: x₁ = -1; x₂ = 1/3
Вершина параболы (-1/3; -4/3), ось симметрии x = -1/3.
Ветви параболы направлены вверх, так как a > 0.
)");
}

}  // namespace
}  // namespace morvela::writeup
