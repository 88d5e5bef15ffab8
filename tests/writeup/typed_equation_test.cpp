// The worked solution of an equation typed as text: the steps that bring it to whole
// coefficients, line by line, then the quadratic's page; the brief solutions of degree 1 and 0;
// the pupil's letter on every line; coefficients of any size; errors of the reader passed on.
#include "solver/writeup/typed_equation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/methods/fields_equation.h"
#include "solver/writeup/render/plain_text.h"

namespace morvela::writeup {
namespace {

std::vector<std::string> TextLines(const std::vector<Line>& lines) {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        texts.push_back(LinearText(line.runs));
    }
    return texts;
}

TypedSolution MustCompose(std::string_view text, const WriteupOptions& options = {}) {
    auto typed = ComposeTypedEquation(text, options);
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        ADD_FAILURE() << "«" << text << "» was not read: " << error->message;
        return {};
    }
    return std::get<TypedSolution>(std::move(typed));
}

struct ReductionCase {
    const char* text;
    std::vector<std::string> steps;  // the heading, then each step
    std::array<std::string, 3> fields;
    const char* answer;
};

const ReductionCase kReductions[] = {
    {"(x − 1)(x + 3) = 12",
     {"(x − 1)(x + 3) = 12", "Раскроем скобки: x² + 3x − x − 3 = 12",
      "Перенесём все слагаемые в левую часть: x² + 3x − x − 3 − 12 = 0",
      "Приведём подобные слагаемые: x² + 2x − 15 = 0"},
     {"1", "2", "-15"},
     "Ответ: x₁ = −5; x₂ = 3"},
    {"x² − 9x = −18",
     {"x² − 9x = −18", "Перенесём все слагаемые в левую часть: x² − 9x + 18 = 0"},
     {"1", "-9", "18"},
     "Ответ: x₁ = 3; x₂ = 6"},
    // Moved in one step to the side where x² stays positive, in descending powers.
    {"15x = 4x² − 9",
     {"15x = 4x² − 9",
      "Перенесём все слагаемые в правую часть и поменяем части местами: 4x² − 15x − 9 = 0"},
     {"4", "-15", "-9"},
     "Ответ: x₁ = (15 − 3√41)/8; x₂ = (15 + 3√41)/8"},
    // Pasted: Cyrillic х, a lost square, an en dash, no-break and thin spaces. The heading is the
    // equation as read; how it was read is a remark beside the page, not a line of it.
    {"х2\u00A0–\u00A010\u2009=\u20093x",
     {"x² − 10 = 3x", "Перенесём все слагаемые в левую часть: x² − 3x − 10 = 0"},
     {"1", "-3", "-10"},
     "Ответ: x₁ = −2; x₂ = 5"},
    {"2x² − 6x − 3,5 = 0",
     {"2x² − 6x − 3,5 = 0", "Умножим обе части уравнения на 2: 4x² − 12x − 7 = 0"},
     {"4", "-12", "-7"},
     "Ответ: x₁ = −1/2; x₂ = 7/2"},
    {"x(x − 1) = 1",
     {"x(x − 1) = 1", "Раскроем скобки: x² − x = 1",
      "Перенесём все слагаемые в левую часть: x² − x − 1 = 0"},
     {"1", "-1", "-1"},
     "Ответ: x₁ = (1 − √5)/2; x₂ = (1 + √5)/2"},
    {"x^2 - 4", {"x² − 4 = 0"}, {"1", "0", "-4"}, "Ответ: x₁ = −2; x₂ = 2"},
    {"x²/2 - x/3 = 1/6",
     {"x²/2 − x/3 = 1/6", "Умножим обе части уравнения на 6: 3x² − 2x = 1",
      "Перенесём все слагаемые в левую часть: 3x² − 2x − 1 = 0"},
     {"3", "-2", "-1"},
     "Ответ: x₁ = −1/3; x₂ = 1"},
    {"-x²/2 + x + 4 = 0",
     {"−x²/2 + x + 4 = 0", "Умножим обе части уравнения на −2: x² − 2x − 8 = 0"},
     {"1", "-2", "-8"},
     "Ответ: x₁ = −2; x₂ = 4"},
    {"-2x² + 4x + 6 = 0",
     {"−2x² + 4x + 6 = 0", "Разделим обе части уравнения на −2: x² − 2x − 3 = 0"},
     {"1", "-2", "-3"},
     "Ответ: x₁ = −1; x₂ = 3"},
    // The fraction cleared before its bracket is opened, then the common factor divided out.
    {"(2x² + 4x)/3 = 0",
     {"(2x² + 4x)/3 = 0", "Умножим обе части уравнения на 3: 2x² + 4x = 0",
      "Разделим обе части уравнения на 2: x² + 2x = 0"},
     {"1", "2", "0"},
     "Ответ: x₁ = −2; x₂ = 0"},
    {"4x² = 2(x + 1)²",
     {"4x² = 2(x + 1)²", "Раскроем скобки: 4x² = 2x² + 4x + 2",
      "Перенесём все слагаемые в левую часть: 4x² − 2x² − 4x − 2 = 0",
      "Приведём подобные слагаемые: 2x² − 4x − 2 = 0",
      "Разделим обе части уравнения на 2: x² − 2x − 1 = 0"},
     {"1", "-2", "-1"},
     "Ответ: x₁ = 1 − √2; x₂ = 1 + √2"},
    // Like terms collected where each power first came, then put in order.
    {"x + x² - 2 + 3x = 0",
     {"x + x² − 2 + 3x = 0", "Приведём подобные слагаемые: 4x + x² − 2 = 0",
      "Запишем слагаемые по убыванию степеней: x² + 4x − 2 = 0"},
     {"1", "4", "-2"},
     "Ответ: x₁ = −2 − √6; x₂ = √6 − 2"},
    {"5 - 6x + x² = 0",
     {"5 − 6x + x² = 0", "Запишем слагаемые по убыванию степеней: x² − 6x + 5 = 0"},
     {"1", "-6", "5"},
     "Ответ: x₁ = 1; x₂ = 5"},
    {"8x + 3 = 3x²",
     {"8x + 3 = 3x²",
      "Перенесём все слагаемые в правую часть и поменяем части местами: 3x² − 8x − 3 = 0"},
     {"3", "-8", "-3"},
     "Ответ: x₁ = −1/3; x₂ = 3"},
    {"0 = x² − 5x + 6",
     {"0 = x² − 5x + 6", "Поменяем части уравнения местами: x² − 5x + 6 = 0"},
     {"1", "-5", "6"},
     "Ответ: x₁ = 2; x₂ = 3"},
    // Like terms moved side by side, then collected.
    {"2x² + 3x = x² + 5",
     {"2x² + 3x = x² + 5", "Перенесём все слагаемые в левую часть: 2x² − x² + 3x − 5 = 0",
      "Приведём подобные слагаемые: x² + 3x − 5 = 0"},
     {"1", "3", "-5"},
     "Ответ: x₁ = (−3 − √29)/2; x₂ = (√29 − 3)/2"},
    // Numeric denominators cleared at once, each numerator keeping its brackets.
    {"(x − 1)/3 = (x² − 1)/4",
     {"(x − 1)/3 = (x² − 1)/4", "Умножим обе части уравнения на 12: 4(x − 1) = 3(x² − 1)",
      "Раскроем скобки: 4x − 4 = 3x² − 3",
      "Перенесём все слагаемые в правую часть и поменяем части местами: 3x² − 4x − 3 + 4 = 0",
      "Приведём подобные слагаемые: 3x² − 4x + 1 = 0"},
     {"3", "-4", "1"},
     "Ответ: x₁ = 1/3; x₂ = 1"},
    // Without the term in x: straight to x² = q, the common factor divided out on a line of its
    // own.
    {"x² + 1 = 2", {"x² + 1 = 2", "x² = 1", "x = ±1"}, {"1", "0", "-1"}, "Ответ: x₁ = −1; x₂ = 1"},
    {"2x² + 2 = 10",
     {"2x² + 2 = 10", "2x² = 8", "x² = 4", "x = ±2"},
     {"1", "0", "-4"},
     "Ответ: x₁ = −2; x₂ = 2"},
    {"3x² + 1 = 2",
     {"3x² + 1 = 2", "3x² = 1", "x² = 1/3", "x = ±√(1/3) = ±√3/3"},
     {"3", "0", "-1"},
     "Ответ: x₁ = −√3/3; x₂ = √3/3"},
    {"4 − x² = 0", {"4 − x² = 0", "x² = 4", "x = ±2"}, {"1", "0", "-4"}, "Ответ: x₁ = −2; x₂ = 2"},
    // Nothing to do: the heading is the equation solved.
    {"3x² − 2x − 4 = 0",
     {"3x² − 2x − 4 = 0"},
     {"3", "-2", "-4"},
     "Ответ: x₁ = (1 − √13)/3; x₂ = (1 + √13)/3"},
};

// The steps, and after them the quadratic's page of the whole coefficients they end with, which
// the main window's fields would be given.
TEST(TypedEquation, StepsBringTheEquationToWholeCoefficients) {
    WriteupOptions options;
    options.graph = false;
    for (const ReductionCase& c : kReductions) {
        SCOPED_TRACE(c.text);
        const TypedSolution typed = MustCompose(c.text, options);
        ASSERT_EQ(typed.fieldTexts, c.fields);
        const std::vector<std::string> lines = TextLines(typed.solution.lines);
        ASSERT_GT(lines.size(), c.steps.size());
        EXPECT_EQ(std::vector<std::string>(
                      lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.steps.size())),
                  c.steps);
        EXPECT_EQ(lines.back(), c.answer);
        EXPECT_TRUE(typed.solution.exact);
        const auto& all = typed.solution.lines;
        EXPECT_EQ(all.front().role, LineRole::Equation);
        EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                [](const Line& l) { return l.role == LineRole::Equation; }),
                  1);
        EXPECT_EQ(all.back().role, LineRole::Answer);
    }
}

// Coefficients that are not whole are drawn over a bar, the unknown in the numerator; decimals
// stay decimals. An inequality keeps its fractions until its terms are on the left.
TEST(TypedEquation, FractionCoefficientsAreDrawnAsFractions) {
    const TypedSolution typed = MustCompose("x²/2 - 1,5x < 1/6");
    const Line& moved = typed.solution.lines.at(1);
    ASSERT_EQ(LinearText(moved.runs),
              "Перенесём все слагаемые в левую часть: x²/2 − 1,5x − 1/6 < 0");
    std::vector<std::pair<std::string, std::string>> fractions;
    for (const writeup::Run& run : moved.runs) {
        if (run.kind == Run::Kind::Fraction) {
            fractions.emplace_back(LinearText(run.upper), LinearText(run.lower));
        }
    }
    const std::vector<std::pair<std::string, std::string>> expected{{"x²", "2"}, {"1", "6"}};
    EXPECT_EQ(fractions, expected);
}

// The lines up to the answer and those after it (the graph's part).
std::pair<std::vector<std::string>, std::vector<std::string>> SplitAtAnswer(
    const std::vector<Line>& lines) {
    std::size_t end = lines.size();
    while (end > 0 && lines[end - 1].role != LineRole::Answer) {
        --end;
    }
    const std::vector<std::string> all = TextLines(lines);
    return {{all.begin(), all.begin() + static_cast<std::ptrdiff_t>(end)},
            {all.begin() + static_cast<std::ptrdiff_t>(end), all.end()}};
}

struct BriefCase {
    const char* text;
    std::vector<std::string> lines;
};

const BriefCase kBrief[] = {
    {"2x = 4", {"2x = 4", "x = 4/2 = 2", "Ответ: x = 2"}},
    {"3x = 2", {"3x = 2", "x = 2/3", "Ответ: x = 2/3"}},
    {"3(x - 1) = x + 2",
     {"3(x − 1) = x + 2", "Раскроем скобки: 3x − 3 = x + 2",
      "Перенесём слагаемые с x в левую часть, а числа — в правую: 3x − x = 2 + 3",
      "Приведём подобные слагаемые: 2x = 5", "x = 5/2", "Ответ: x = 5/2"}},
    {"x/2 + 1/3 = 0",
     {"x/2 + 1/3 = 0", "Умножим обе части уравнения на 6: 3x + 2 = 0",
      "Перенесём слагаемые с x в левую часть, а числа — в правую: 3x = −2", "x = −2/3",
      "Ответ: x = −2/3"}},
    // A coefficient written as a quotient times x stays as written: divided at the end.
    {"1/2x = −1/3", {"1/2 · x = −1/3", "x = −1/3 : 1/2 = −2/3", "Ответ: x = −2/3"}},
    {"0,5x = -1,5", {"0,5x = −1,5", "x = −1,5 : 0,5 = −3", "Ответ: x = −3"}},
    {"5 = 4 - x",
     {"5 = 4 − x", "Перенесём слагаемые с x в левую часть, а числа — в правую: x = 4 − 5",
      "Приведём подобные слагаемые: x = −1", "Ответ: x = −1"}},
    {"6 - 4x = 0",
     {"6 − 4x = 0", "Перенесём слагаемые с x в левую часть, а числа — в правую: −4x = −6",
      "x = 6/4 = 3/2", "Ответ: x = 3/2"}},
    // The squares cancel: degree 1.
    {"x² + x = x² + 3",
     {"x² + x = x² + 3",
      "Перенесём слагаемые с x в левую часть, а числа — в правую: x² + x − x² = 3",
      "Приведём подобные слагаемые: x = 3", "Ответ: x = 3"}},
    {"x + 1 = x + 1",
     {"x + 1 = x + 1", "Перенесём слагаемые с x в левую часть, а числа — в правую: x − x = 1 − 1",
      "Приведём подобные слагаемые: 0 · x = 0", "Равенство верно при любом значении x.",
      "Ответ: x — любое число"}},
    {"2(x + 1) = 2x + 5",
     {"2(x + 1) = 2x + 5", "Раскроем скобки: 2x + 2 = 2x + 5",
      "Перенесём слагаемые с x в левую часть, а числа — в правую: 2x − 2x = 5 − 2",
      "Приведём подобные слагаемые: 0 · x = 3", "Равенство неверно при любом значении x.",
      "Ответ: корней нет"}},
    // The squares cancel and nothing of x is left: the zero keeps the power that cancelled.
    {"x² = x² + 1",
     {"x² = x² + 1", "Перенесём слагаемые с x в левую часть, а числа — в правую: x² − x² = 1",
      "Приведём подобные слагаемые: 0 = 1", "Равенство неверно при любом значении x.",
      "Ответ: корней нет"}},
    // The squares cancel along with every other term: an identity, «0 = 0».
    {"(x − 2)² = x² − 4x + 4",
     {"(x − 2)² = x² − 4x + 4", "Раскроем скобки: x² − 4x + 4 = x² − 4x + 4",
      "Перенесём слагаемые с x в левую часть, а числа — в правую: x² − 4x − x² + 4x = 4 − 4",
      "Приведём подобные слагаемые: 0 = 0", "Равенство верно при любом значении x.",
      "Ответ: x — любое число"}},
    {"2 + 3 = 5",
     {"2 + 3 = 5", "Приведём подобные слагаемые: 5 = 5", "Равенство верно при любом значении x.",
      "Ответ: x — любое число"}},
    {"0 = 5", {"0 = 5", "Равенство неверно при любом значении x.", "Ответ: корней нет"}},
};

TEST(TypedEquation, DegreeOneAndZeroSolvedBriefly) {
    for (const BriefCase& c : kBrief) {
        SCOPED_TRACE(c.text);
        const TypedSolution typed = MustCompose(c.text);
        EXPECT_EQ(SplitAtAnswer(typed.solution.lines).first, c.lines);
        EXPECT_FALSE(typed.fieldTexts.has_value());
        EXPECT_EQ(typed.solution.lines.front().role, LineRole::Equation);
    }
}

// A linear equation's line is drawn after its answer, y = bx + c from the equation brought to
// bx + c = 0, with the root on Ox; an equation without the unknown has no graph.
TEST(TypedEquation, LinearEquationsEndWithTheirLine) {
    const struct {
        const char* text;
        const char* graphText;  // nullptr: no graph
        long double root;
    } cases[] = {
        {"2x = 4", "График функции y = 2x − 4", 2},
        {"3(x - 1) = x + 2", "График функции y = 2x − 5", 2.5L},
        // The pupil's own line, not that of the equation cleared of its denominators.
        {"x/2 + 1/3 = 0", "График функции y = x/2 + 1/3", -2.0L / 3},
        {"x + 1 = x + 1", nullptr, 0},
        {"0 = 5", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Line>& lines = MustCompose(c.text).solution.lines;
        const std::vector<std::string> graph = SplitAtAnswer(lines).second;
        if (c.graphText == nullptr) {
            EXPECT_TRUE(graph.empty());
            continue;
        }
        ASSERT_EQ(graph.size(), 3u);
        EXPECT_EQ(graph[0], c.graphText);
        EXPECT_EQ(graph[1], texts::kGraphStraightLine);
        ASSERT_EQ(lines.back().role, LineRole::Graph);
        ASSERT_TRUE(lines.back().graph.has_value());
        EXPECT_EQ(lines.back().graph->a, 0);
        ASSERT_EQ(lines.back().graph->roots.size(), 1u);
        EXPECT_NEAR(static_cast<double>(lines.back().graph->roots[0]), static_cast<double>(c.root),
                    1e-12);
    }
    WriteupOptions noGraph;
    noGraph.graph = false;
    const auto typed = ComposeTypedEquation("2x = 4", noGraph);
    EXPECT_EQ(std::get<TypedSolution>(typed).solution.lines.back().role, LineRole::Answer);
}

std::string WithLetter(std::string text, char letter) {
    std::replace(text.begin(), text.end(), 'x', letter);
    return text;
}

// Whatever letter the pupil used, the write-up is the one for x with that letter wherever x
// stood: the steps, the roots' names, every part and the answer. The graph after the answer is
// the graph of y = f(x) on the axes x and y, the same for every letter.
TEST(TypedEquation, ThePupilsLetterStandsForXOnEveryLine) {
    const char* const texts[] = {"(x - 1)(x + 3) = 12", "x^2 = 5",       "3x^2 - 2x - 4 = 0",
                                 "x^2 + x = 0",         "x/2 + 1/3 = 0", "x + 1 = x + 1",
                                 "x(x + 1) = x"};
    const WriteupOptions all = WriteupOptions::All();
    for (const char letter : {'t', 'y', 'z', 'u', 'v', 'w'}) {
        for (const char* text : texts) {
            SCOPED_TRACE(WithLetter(text, letter));
            const auto [solution, graph] = SplitAtAnswer(MustCompose(text, all).solution.lines);
            const auto [solutionWithLetter, graphWithLetter] =
                SplitAtAnswer(MustCompose(WithLetter(text, letter), all).solution.lines);
            std::vector<std::string> expected = solution;
            for (std::string& line : expected) {
                line = WithLetter(line, letter);
            }
            EXPECT_EQ(solutionWithLetter, expected);
            for (const std::string& line : solutionWithLetter) {
                EXPECT_EQ(line.find('x'), std::string::npos) << line;
            }
            EXPECT_EQ(graphWithLetter, graph);
        }
    }
}

// Whole coefficients of any size are solved exactly: the short way by default (a square equal to
// a number, by its root), and the same steps as any quadratic's on the general way.
TEST(TypedEquation, CoefficientsOfAnySizeAreExact) {
    const std::string huge(45, '9');
    const std::string collected = std::string(44, '9') + "8";
    const std::string text = "(x + 1)² = " + huge;
    const std::string root = "9√12345679012345679012345679012345679012345679";
    const TypedSolution typed = MustCompose(text);
    EXPECT_EQ(SplitAtAnswer(typed.solution.lines).first,
              (std::vector<std::string>{
                  text,
                  "x + 1 = ±√" + huge + " = ±" + root,
                  "x = −1 ± " + root,
                  "x₁ = −1 − " + root + " ≈ −3,16 · 10²²",
                  "x₂ = " + root + " − 1 ≈ 3,16 · 10²²",
                  "Ответ: x₁ = −1 − " + root + "; x₂ = " + root + " − 1",
              }));
    EXPECT_EQ(typed.fieldTexts, (std::array<std::string, 3>{"1", "2", "-" + collected}));
    EXPECT_TRUE(typed.solution.exact);

    WriteupOptions general;
    general.discriminantPath = true;
    general.graph = false;
    const std::vector<std::string> lines =
        SplitAtAnswer(MustCompose(text, general).solution.lines).first;
    const std::vector<std::string> steps{
        "Другой способ — через вид ax² + bx + c = 0:",
        "Раскроем скобки: x² + 2x + 1 = " + huge,
        "Перенесём все слагаемые в левую часть: x² + 2x + 1 − " + huge + " = 0",
        "Приведём подобные слагаемые: x² + 2x − " + collected + " = 0",
        "a = 1, b = 2, c = −" + collected,
        "D = b² − 4ac = 2² − 4 · 1 · (−" + collected + ") = 4 + 3" + std::string(44, '9') +
            "2 = 3" + std::string(44, '9') + "6",
    };
    const auto section = std::find(lines.begin(), lines.end(), steps.front());
    ASSERT_GE(lines.end() - section, static_cast<std::ptrdiff_t>(steps.size()));
    EXPECT_EQ(
        std::vector<std::string>(section, section + static_cast<std::ptrdiff_t>(steps.size())),
        steps);
    EXPECT_EQ(lines.back(), "Ответ: x₁ = −1 − " + root + "; x₂ = " + root + " − 1");
}

TEST(TypedEquation, ReaderErrorsComeBackUnchanged) {
    for (const char* text : {"1/(x − x) = 2", "x = = 1", "((x + 1)^9)^2 = 0", "1 1/3 = x", ""}) {
        SCOPED_TRACE(text);
        auto typed = ComposeTypedEquation(text);
        ASSERT_TRUE(std::holds_alternative<equation::ReadError>(typed));
        auto direct = equation::ReadEquation(text);
        EXPECT_EQ(std::get<equation::ReadError>(typed).message,
                  std::get<equation::ReadError>(direct).message);
    }
}

// The main window's fields as the notebook's line: one tree gives both, and the line reads back
// to the very coefficients the fields hold, however they were written.
TEST(TypedEquation, FieldsLineReadsBackToTheFields) {
    struct Case {
        std::array<std::string, 3> fields;
        const char* line;
    };
    const Case cases[] = {
        {{"2", "3", "-5"}, "2x² + 3x - 5 = 0"},
        {{"1", "0", "-4"}, "x² - 4 = 0"},
        {{"-1", "7", "0"}, "-x² + 7x = 0"},
        {{"-1/2", "1", ".5"}, "-1/2 · x² + x + 0,5 = 0"},
        {{"1.00", "-01", "3."}, "x² - x + 3 = 0"},
        {{"0.25", "-2/3", "-1.5"}, "0,25x² - 2/3 · x - 1,5 = 0"},
        {{"123456789012345678901234567890", "0", "1"}, "123456789012345678901234567890x² + 1 = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FieldsEquationText(c.fields), c.line);
        const auto fields = FieldsReading(c.fields);
        ASSERT_TRUE(fields.has_value());
        const auto read = equation::ReadEquation(c.line);
        ASSERT_TRUE(std::holds_alternative<equation::Reading>(read));
        const auto& reading = std::get<equation::Reading>(read);
        EXPECT_EQ(reading.a, fields->a);
        EXPECT_EQ(reading.b, fields->b);
        EXPECT_EQ(reading.c, fields->c);
    }
    // No equation when the fields hold none.
    EXPECT_EQ(FieldsEquationText({"0", "2", "1"}), "");
    EXPECT_EQ(FieldsEquationText({"1", "x", "1"}), "");
}

}  // namespace
}  // namespace morvela::writeup
