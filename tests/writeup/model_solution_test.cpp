// The model solution a pupil copies, line by line, for the cases that matter: the three of the
// exercise book (two roots, one root, an incomplete equation), irrational roots, no roots, every
// incomplete kind, a negative a, fractions and decimals, a product typed with brackets, linear
// and degree-0 equations, coefficients past single precision; then the graph's section, which
// graphs the pupil's own function, and the main window's fields, which are written the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::writeup {
namespace {

// Flattens each line of the page to its linear text, in page order, so a whole write-up can be
// compared as a list of strings. Lines whose role is Graph are skipped. Their plotted function is
// checked through the line's graph field instead, while the titled text lines of the graph section
// still come through.
std::vector<std::string> TextLines(const WorkedSolution& solution) {
    std::vector<std::string> texts;
    for (const Line& line : solution.lines) {
        if (line.role != LineRole::Graph) {
            texts.push_back(LinearText(line.runs));
        }
    }
    return texts;
}

// Reads the typed text with the given options and returns only the worked page. On a read error it
// records a non-fatal failure naming the text and the reader's message, then returns an empty
// solution. The loop over cases therefore keeps going, and the following comparison fails for that
// case as well.
WorkedSolution MustCompose(std::string_view text, const WriteupOptions& options) {
    auto typed = ComposeTypedEquation(text, options);
    // get_if yields null when the variant holds a TypedSolution, so this branch runs only for a
    // text the reader refused.
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        ADD_FAILURE() << "«" << text << "» was not read: " << error->message;
        return {};
    }
    return std::get<TypedSolution>(std::move(typed)).solution;
}

// Default options with the graph switched off, so each expected page in the table ends at its
// «Ответ» line.
WriteupOptions WithoutGraph() {
    WriteupOptions options;
    options.graph = false;
    return options;
}

// One model page: the text as a pupil types it, and every expected line in order. The first
// expected line echoes the equation in display form: "x^2" becomes "x²", "-" becomes "−", and
// decimals take a comma.
struct ModelCase {
    const char* text;
    std::vector<std::string> lines;
};

// Each entry is compared whole, so an extra, missing or reordered line fails its case. Worked
// example for the first entry: a = 2, b = −3, c = 1 gives D = 9 − 8 = 1, and (3 ∓ 1)/(2 · 2) gives
// 2/4 = 1/2 and 4/4 = 1. For 16777217, D = 281475010265089 − 67108864 is written digit for digit,
// which the reading must keep exact.
const ModelCase kModels[] = {
    {"2x^2 - 3x + 1 = 0",
     {"2x² − 3x + 1 = 0", "a = 2, b = −3, c = 1", "D = b² − 4ac = (−3)² − 4 · 2 · 1 = 9 − 8 = 1",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (3 − 1)/(2 · 2) = 2/4 = 1/2",
      "x₂ = (3 + 1)/(2 · 2) = 4/4 = 1", "Ответ: x₁ = 1/2; x₂ = 1"}},
    {"x^2 - 6x + 9 = 0",
     {"x² − 6x + 9 = 0", "a = 1, b = −6, c = 9", "D = b² − 4ac = (−6)² − 4 · 1 · 9 = 36 − 36 = 0",
      "D = 0, значит, уравнение имеет один корень.", "x = −b/(2a) = 6/2 = 3", "Ответ: x = 3"}},
    {"5x^2 - 3x = 0",
     {"5x² − 3x = 0", "x(5x − 3) = 0", "x = 0 или 5x − 3 = 0", "x₁ = 0, x₂ = 3/5",
      "Ответ: x₁ = 0; x₂ = 3/5"}},
    // Irrational roots: the root taken apart, the fraction cancelled, the value to hundredths.
    {"3x² + 2x − 4 = 0",
     {"3x² + 2x − 4 = 0", "a = 3, b = 2, c = −4", "D = b² − 4ac = 2² − 4 · 3 · (−4) = 4 + 48 = 52",
      "D > 0, значит, уравнение имеет два корня.",
      "x₁ = (−2 − √52)/(2 · 3) = (−2 − 2√13)/6 = (−1 − √13)/3 ≈ −1,54",
      "x₂ = (−2 + √52)/(2 · 3) = (−2 + 2√13)/6 = (√13 − 1)/3 ≈ 0,87",
      "Ответ: x₁ = (−1 − √13)/3; x₂ = (√13 − 1)/3"}},
    {"x(x − 1) = 1",
     {"x(x − 1) = 1", "Раскроем скобки: x² − x = 1",
      "Перенесём все слагаемые в левую часть: x² − x − 1 = 0", "a = 1, b = −1, c = −1",
      "D = b² − 4ac = (−1)² − 4 · 1 · (−1) = 1 + 4 = 5",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (1 − √5)/(2 · 1) = (1 − √5)/2 ≈ −0,62",
      "x₂ = (1 + √5)/(2 · 1) = (1 + √5)/2 ≈ 1,62", "Ответ: x₁ = (1 − √5)/2; x₂ = (1 + √5)/2"}},
    {"x² + x + 1 = 0",
     {"x² + x + 1 = 0", "a = 1, b = 1, c = 1", "D = b² − 4ac = 1² − 4 · 1 · 1 = 1 − 4 = −3",
      "D < 0, значит, уравнение не имеет корней.", "Ответ: корней нет"}},
    // The incomplete equations by their own steps.
    {"x² − 9 = 0", {"x² − 9 = 0", "x² = 9", "x = ±3", "Ответ: x₁ = −3; x₂ = 3"}},
    {"4x² − 9 = 0",
     {"4x² − 9 = 0", "4x² = 9", "x² = 9/4", "x = ±3/2", "Ответ: x₁ = −3/2; x₂ = 3/2"}},
    {"2x² − 3 = 0",
     {"2x² − 3 = 0", "2x² = 3", "x² = 3/2", "x = ±√(3/2) = ±√6/2", "Ответ: x₁ = −√6/2; x₂ = √6/2"}},
    {"x² + 4 = 0",
     {"x² + 4 = 0", "x² = −4 — корней нет, так как квадрат числа не может быть отрицательным",
      "Ответ: корней нет"}},
    {"3x² = 0", {"3x² = 0", "Разделим обе части уравнения на 3: x² = 0", "x = 0", "Ответ: x = 0"}},
    {"-3x^2 + 5x = 0",
     {"−3x² + 5x = 0", "Умножим обе части уравнения на −1: 3x² − 5x = 0", "x(3x − 5) = 0",
      "x = 0 или 3x − 5 = 0", "x₁ = 0, x₂ = 5/3", "Ответ: x₁ = 0; x₂ = 5/3"}},
    // A negative a, then fractions and decimals cleared.
    {"−x² + 2x + 8 = 0",
     {"−x² + 2x + 8 = 0", "Умножим обе части уравнения на −1: x² − 2x − 8 = 0",
      "a = 1, b = −2, c = −8", "D = b² − 4ac = (−2)² − 4 · 1 · (−8) = 4 + 32 = 36",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (2 − 6)/(2 · 1) = −4/2 = −2",
      "x₂ = (2 + 6)/(2 · 1) = 8/2 = 4", "Ответ: x₁ = −2; x₂ = 4"}},
    {"x²/2 − x/3 = 1/6",
     {"x²/2 − x/3 = 1/6", "Умножим обе части уравнения на 6: 3x² − 2x = 1",
      "Перенесём все слагаемые в левую часть: 3x² − 2x − 1 = 0", "a = 3, b = −2, c = −1",
      "D = b² − 4ac = (−2)² − 4 · 3 · (−1) = 4 + 12 = 16",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (2 − 4)/(2 · 3) = −2/6 = −1/3",
      "x₂ = (2 + 4)/(2 · 3) = 6/6 = 1", "Ответ: x₁ = −1/3; x₂ = 1"}},
    // The exam's forms: numeric denominators cleared at once, terms moved to the side where x²
    // stays positive, a fraction equal to zero by its numerator.
    {"(x − 1)/3 = (x² − 1)/4",
     {"(x − 1)/3 = (x² − 1)/4", "Умножим обе части уравнения на 12: 4(x − 1) = 3(x² − 1)",
      "Раскроем скобки: 4x − 4 = 3x² − 3",
      "Перенесём все слагаемые в правую часть и поменяем части местами: 3x² − 4x − 3 + 4 = 0",
      "Приведём подобные слагаемые: 3x² − 4x + 1 = 0", "a = 3, b = −4, c = 1",
      "D = b² − 4ac = (−4)² − 4 · 3 · 1 = 16 − 12 = 4", "D > 0, значит, уравнение имеет два корня.",
      "x₁ = (4 − 2)/(2 · 3) = 2/6 = 1/3", "x₂ = (4 + 2)/(2 · 3) = 6/6 = 1",
      "Ответ: x₁ = 1/3; x₂ = 1"}},
    {"8x + 3 = 3x^2",
     {"8x + 3 = 3x²",
      "Перенесём все слагаемые в правую часть и поменяем части местами: 3x² − 8x − 3 = 0",
      "a = 3, b = −8, c = −3", "D = b² − 4ac = (−8)² − 4 · 3 · (−3) = 64 + 36 = 100",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (8 − 10)/(2 · 3) = −2/6 = −1/3",
      "x₂ = (8 + 10)/(2 · 3) = 18/6 = 3", "Ответ: x₁ = −1/3; x₂ = 3"}},
    {"(x^2 - 5x + 6)/(x - 2) = 0",
     {"(x² − 5x + 6)/(x − 2) = 0", "ОДЗ: x ≠ 2",
      "Дробь равна нулю, когда числитель равен нулю, а знаменатель не равен нулю: x² − 5x + 6 = 0",
      "a = 1, b = −5, c = 6", "D = b² − 4ac = (−5)² − 4 · 1 · 6 = 25 − 24 = 1",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (5 − 1)/(2 · 1) = 4/2 = 2",
      "x₂ = (5 + 1)/(2 · 1) = 6/2 = 3", "x₁ = 2 — не входит в ОДЗ", "x₂ = 3 — входит в ОДЗ",
      "Ответ: x = 3"}},
    {"(x + 3)(x + 3) = 2x",
     {"(x + 3)(x + 3) = 2x", "Раскроем скобки: x² + 6x + 9 = 2x",
      "Перенесём все слагаемые в левую часть: x² + 6x − 2x + 9 = 0",
      "Приведём подобные слагаемые: x² + 4x + 9 = 0", "a = 1, b = 4, c = 9",
      "D = b² − 4ac = 4² − 4 · 1 · 9 = 16 − 36 = −20", "D < 0, значит, уравнение не имеет корней.",
      "Ответ: корней нет"}},
    {"16x^2 - 8x + 1 = 0",
     {"16x² − 8x + 1 = 0", "a = 16, b = −8, c = 1",
      "D = b² − 4ac = (−8)² − 4 · 16 · 1 = 64 − 64 = 0",
      "D = 0, значит, уравнение имеет один корень.", "x = −b/(2a) = 8/32 = 1/4", "Ответ: x = 1/4"}},
    // A product typed with brackets.
    {"(x − 1)(x + 3) = 12",
     {"(x − 1)(x + 3) = 12", "Раскроем скобки: x² + 3x − x − 3 = 12",
      "Перенесём все слагаемые в левую часть: x² + 3x − x − 3 − 12 = 0",
      "Приведём подобные слагаемые: x² + 2x − 15 = 0", "a = 1, b = 2, c = −15",
      "D = b² − 4ac = 2² − 4 · 1 · (−15) = 4 + 60 = 64",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (−2 − 8)/(2 · 1) = −10/2 = −5",
      "x₂ = (−2 + 8)/(2 · 1) = 6/2 = 3", "Ответ: x₁ = −5; x₂ = 3"}},
    // Linear and degree 0.
    {"2x − 3 = 5 + x",
     {"2x − 3 = 5 + x", "Перенесём слагаемые с x в левую часть, а числа — в правую: 2x − x = 5 + 3",
      "Приведём подобные слагаемые: x = 8", "Ответ: x = 8"}},
    {"2x + 1 = 2x",
     {"2x + 1 = 2x", "Перенесём слагаемые с x в левую часть, а числа — в правую: 2x − 2x = −1",
      "Приведём подобные слагаемые: 0 · x = −1", "Равенство неверно при любом значении x.",
      "Ответ: корней нет"}},
    {"3t = 2", {"3t = 2", "t = 2/3", "Ответ: t = 2/3"}},
    // Coefficients that single precision would round: exact from the reading to the answer.
    {"x^2 - 16777217x + 16777216 = 0",
     {"x² − 16777217x + 16777216 = 0", "a = 1, b = −16777217, c = 16777216",
      "D = b² − 4ac = (−16777217)² − 4 · 1 · 16777216 = 281475010265089 − 67108864 = "
      "281474943156225",
      "D > 0, значит, уравнение имеет два корня.", "x₁ = (16777217 − 16777215)/(2 · 1) = 2/2 = 1",
      "x₂ = (16777217 + 16777215)/(2 · 1) = 33554432/2 = 16777216",
      "Ответ: x₁ = 1; x₂ = 16777216"}},
    {"3x^2 - 1000000000000000000000x = 0",
     {"3x² − 1000000000000000000000x = 0", "x(3x − 1000000000000000000000) = 0",
      "x = 0 или 3x − 1000000000000000000000 = 0", "x₁ = 0, x₂ = 1000000000000000000000/3",
      "Ответ: x₁ = 0; x₂ = 1000000000000000000000/3"}},
};

// EXPECT rather than ASSERT, so every model is checked even after one fails. SCOPED_TRACE labels
// each failure with the typed text.
TEST(ModelSolution, WholeWriteUpLineByLine) {
    for (const ModelCase& c : kModels) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLines(MustCompose(c.text, WithoutGraph())), c.lines);
    }
}

// The graph stands after the answer as a titled part, and graphs the pupil's own function with
// every term on the left, before any multiplying or dividing: its a is the pupil's.
TEST(ModelSolution, GraphOfThePupilsOwnFunction) {
    // The expected tail of the page, from the answer line on, and the function the graph line must
    // carry. An empty roots list means the roots are not compared. The irrational and rootless
    // cases use it.
    struct GraphCase {
        const char* text;
        std::vector<std::string> lines;  // from the answer on
        graph::Equation graphed;
    };
    // The graphed a, b and c are the pupil's, taken with every term moved to the left, before the
    // page multiplies or divides. For −x² + 2x + 8 the page multiplies by −1, yet a stays −1. The
    // vertex x is −2/(2 · (−1)) = 1 and y = −1 + 2 + 8 = 9, hence (1; 9). For 15x = 4x² − 9 the
    // function is −4x² + 15x + 9, whose vertex x is −15/(−8) = 1,875.
    const GraphCase cases[] = {
        {"−x² + 2x + 8 = 0",
         {"Ответ: x₁ = −2; x₂ = 4", "График функции y = −x² + 2x + 8",
          "Вершина параболы (1; 9), ось симметрии x = 1.",
          "Ветви параболы направлены вниз, так как a = −1 < 0."},
         {-1, 2, 8, {-2, 4}}},
        {"0,5x² − x − 4 = 0",
         {"Ответ: x₁ = −2; x₂ = 4", "График функции y = x²/2 − x − 4",
          "Вершина параболы (1; −4,5), ось симметрии x = 1.",
          "Ветви параболы направлены вверх, так как a = 0,5 > 0."},
         {BigRational(1, 2), -1, -4, {-2, 4}}},
        {"15x = 4x² − 9",
         {"Ответ: x₁ = (15 − 3√41)/8; x₂ = (15 + 3√41)/8", "График функции y = −4x² + 15x + 9",
          "Вершина параболы (1,875; 23,0625), ось симметрии x = 1,875.",
          "Ветви параболы направлены вниз, так как a = −4 < 0."},
         {-4, 15, 9, {}}},
        // Cleared of its denominators on the page, graphed as written.
        {"(x − 1)/3 = (x² − 1)/4",
         {"Ответ: x₁ = 1/3; x₂ = 1", "График функции y = −x²/4 + x/3 − 1/12",
          "Вершина параболы (2/3; 1/36), ось симметрии x = 2/3.",
          "Ветви параболы направлены вниз, так как a = −0,25 < 0."},
         {BigRational(-1, 4), BigRational(1, 3), BigRational(-1, 12), {}}},
        {"3x² + x + 1 = 0",
         {"Ответ: корней нет", "График функции y = 3x² + x + 1",
          "Вершина параболы (−1/6; 11/12), ось симметрии x = −1/6.",
          "Ветви параболы направлены вверх, так как a = 3 > 0."},
         {3, 1, 1, {}}},
        {"2x − 3 = 5 + x",
         {"Ответ: x = 8", "График функции y = x − 8", "График — прямая."},
         {0, 1, -8, {8}}},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Default options, so the graph is on and follows the answer.
        const WorkedSolution solution = MustCompose(c.text, WriteupOptions{});
        // Stops this case before back() is taken on an empty page, which MustCompose returns on a
        // read error.
        ASSERT_FALSE(solution.lines.empty());
        // The graph line is expected to be the very last line of the page.
        const Line& graph = solution.lines.back();
        ASSERT_EQ(graph.role, LineRole::Graph);
        ASSERT_TRUE(graph.graph.has_value());
        EXPECT_EQ(graph.graph->a, c.graphed.a);
        EXPECT_EQ(graph.graph->b, c.graphed.b);
        EXPECT_EQ(graph.graph->c, c.graphed.c);
        // Roots are compared only where the case lists them.
        if (!c.graphed.roots.empty()) {
            EXPECT_EQ(graph.graph->roots, c.graphed.roots);
        }
        const std::vector<std::string> lines = TextLines(solution);
        // Guarantees the page has at least as many text lines as expected, so the tail slice below
        // starts inside the vector.
        ASSERT_GE(lines.size(), c.lines.size());
        // Compares the last c.lines.size() text lines. Since the Graph-role line is dropped by
        // TextLines, this tail is the answer line followed by the graph section's title and notes.
        EXPECT_EQ(std::vector<std::string>(
                      lines.end() - static_cast<std::ptrdiff_t>(c.lines.size()), lines.end()),
                  c.lines);
    }
}

// The main window's fields are written like the typed equation they make: decimals as decimals,
// fractions over a bar; a field past the cap of exact numbers gives one note.
TEST(ModelSolution, TheFieldsAreWrittenLikeATypedEquation) {
    // The three fields hold a, b and c as strings. "0.5" typed with a point is written "0,5". The
    // decimal is then cleared by multiplying by 2, giving x² − 2x − 8 = 0 with D = 4 + 32 = 36 and
    // roots −2 and 4.
    const WorkedSolution decimals = ComposeFieldsSolution({"0.5", "-1", "-4"}, WithoutGraph());
    EXPECT_EQ(TextLines(decimals),
              (std::vector<std::string>{
                  "0,5x² − x − 4 = 0", "Умножим обе части уравнения на 2: x² − 2x − 8 = 0",
                  "a = 1, b = −2, c = −8", "D = b² − 4ac = (−2)² − 4 · 1 · (−8) = 4 + 32 = 36",
                  "D > 0, значит, уравнение имеет два корня.", "x₁ = (2 − 6)/(2 · 1) = −4/2 = −2",
                  "x₂ = (2 + 6)/(2 · 1) = 8/2 = 4", "Ответ: x₁ = −2; x₂ = 4"}));
    // Every number from the fields to the answer is held exactly.
    EXPECT_TRUE(decimals.exact);

    // 1/2 and 1/3 are cleared by 6, the least common multiple of 2 and 3, giving 3x² + 2x − 6 = 0.
    // D = 4 + 72 = 76 = 4 · 19, so (−2 ± 2√19)/6 cancels to (−1 ± √19)/3.
    const WorkedSolution fractions = ComposeFieldsSolution({"1/2", "1/3", "-1"}, WithoutGraph());
    // At least two lines are required before lines[1] is read below.
    ASSERT_GE(fractions.lines.size(), 2u);
    EXPECT_EQ(LinearText(fractions.lines[0].runs), "x²/2 + x/3 − 1 = 0");
    // The leading x²/2 is built as a fraction run, drawn over a bar, even though LinearText
    // flattens it to "x²/2".
    EXPECT_EQ(fractions.lines[0].runs[0].kind, Run::Kind::Fraction);
    EXPECT_EQ(LinearText(fractions.lines[1].runs),
              "Умножим обе части уравнения на 6: 3x² + 2x − 6 = 0");
    EXPECT_EQ(LinearText(fractions.lines.back().runs),
              "Ответ: x₁ = (−1 − √19)/3; x₂ = (√19 − 1)/3");

    // a is 1 followed by 3000 zeros, which the test's own comment places past the cap of exact
    // numbers.
    const WorkedSolution huge =
        ComposeFieldsSolution({"1" + std::string(3000, '0'), "1", "1"}, WithoutGraph());
    // Past the cap the solution is marked inexact, and the whole page is the single too-large note
    // with no steps and no answer.
    EXPECT_FALSE(huge.exact);
    EXPECT_EQ(TextLines(huge), std::vector<std::string>{std::string(texts::kTooLargeNoSheetNote)});
}

}  // namespace
}  // namespace morvela::writeup
