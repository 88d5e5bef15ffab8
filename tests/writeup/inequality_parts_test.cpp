// The inequality write-up's parts one by one: exact points ordered exactly where their decimals
// cannot tell them apart; the sign chart's signs through points of odd and even multiplicity;
// the set it gives for each sign of inequality, in each of the answer's forms; the number line
// as a picture and as a line of text, and the parts of Ox for the graph; the optional interval
// method after the parabola; the graph of the function the text reasons about with its solution
// on Ox, and the number line's own line in the write-up and in its renderers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "solver/writeup/inequality/pictures.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/numbers/exact_value.h"
#include "solver/writeup/numbers/surd.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::writeup {
namespace {

// (p + sign · q√m)/r.
ExactValue Irrational(long long p, long long q, long long m, long long r, int sign) {
    // The sign applies only to the q√m term and r divides the whole sum, so Irrational(3, 1, 5, 2,
    // -1) is (3 − √5)/2 ≈ 0.382.
    return SurdValue(Surd{p, q, m, r}, sign);
}

// Parses a fraction text such as "1/2", or a long numerator over a power of ten, into a rational
// value with RationalValue's default second argument.
ExactValue Exact(const char* text) {
    return RationalValue(BigRational(std::string(text)));
}

// order is the expected result of Compare(x, y): −1, 0 or 1; what labels the case in the trace.
struct OrderCase {
    const char* what;
    ExactValue x;
    ExactValue y;
    int order;
};

TEST(InequalityParts, PointsAreOrderedExactly) {
    // √2 = 1.41421356237309504880168872420969807…
    const OrderCase cases[] = {
        {"a rational below √2 by 4·10⁻²⁷, which long double cannot tell from it",
         Exact("141421356237309504880168872/100000000000000000000000000"),
         Irrational(0, 1, 2, 1, 1), -1},
        {"and one above by about as much",
         Exact("141421356237309504880168873/100000000000000000000000000"),
         Irrational(0, 1, 2, 1, 1), 1},
        {"√2 against −√2", Irrational(0, 1, 2, 1, 1), Irrational(0, 1, 2, 1, -1), 1},
        {"(3 − √5)/2 against 1/2", Irrational(3, 1, 5, 2, -1), Exact("1/2"), -1},
        {"(1 + √5)/2 against (1 + √3)/2 … the golden ratio is larger", Irrational(1, 1, 5, 2, 1),
         Irrational(1, 1, 3, 2, 1), 1},
        {"1 + √2 against 1 + √2, found apart", Irrational(1, 1, 2, 1, 1), Irrational(1, 1, 2, 1, 1),
         0},
        {"2 − √3 against (4 − 2√3)/2, the same number written another way",
         Irrational(2, 1, 3, 1, -1), Irrational(4, 2, 3, 2, -1), 0},
        {"−√2 against the lower root of x² − 2x − 1, 1 − √2", Irrational(0, 1, 2, 1, -1),
         Irrational(1, 1, 2, 1, -1), -1},
        {"√3 between the roots 1 − √2 and 1 + √2", Irrational(0, 1, 3, 1, 1),
         Irrational(1, 1, 2, 1, 1), -1},
    };
    // Each case is checked both ways, so Compare must be antisymmetric, and equal numbers must
    // give 0 in both directions.
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Compare(c.x, c.y), c.order);
        EXPECT_EQ(Compare(c.y, c.x), -c.order);
    }
}

// Renders the answer line for variable x with false as the third argument, which writes the ends
// as fractions rather than decimals.
std::string AnswerText(const SignChart& chart, Relation relation) {
    return LinearText(SetAnswerLine(SolutionOf(chart, relation), "x", false).runs);
}

// (x + 3)(x − 1)²x / (x − 2): −3 and 0 simple, 1 double, 2 excluded.
SignChart Mixed() {
    // Each entry is {value, multiplicity, excluded}; the last argument is the sign on the
    // rightmost interval. Going left from + past 2 (odd) gives −, past 1 (double) stays −, past 0
    // gives +, past −3 gives −, so the signs are − + − − +.
    return ChartOf({{Exact("1"), 2, false},
                    {Exact("2"), 1, true},
                    {Exact("-3"), 1, false},
                    {Exact("0"), 1, false}},
                   1);
}

TEST(InequalityParts, SignsTurnAtOddPointsAndStayAtEvenOnes) {
    const SignChart chart = Mixed();
    ASSERT_EQ(chart.points.size(), 4u);
    // Points come out sorted ascending whatever order they are given in: the input order 1, 2, −3,
    // 0 becomes −3, 0, 1, 2.
    EXPECT_EQ(chart.points[0].value.rational, BigRational(-3));
    EXPECT_EQ(chart.points[3].value.rational, BigRational(2));
    EXPECT_EQ(chart.signs, (std::vector<int>{-1, 1, -1, -1, 1}));
    // Equal zeros of different factors are one point of the sum of their multiplicities, and
    // excluded if a denominator has it.
    const SignChart merged =
        ChartOf({{Exact("1"), 1, false}, {Exact("1"), 1, true}, {Exact("2"), 1, false}}, -1);
    // The two entries at 1 merge into one point of multiplicity 2, excluded because one entry is
    // excluded. Right of 2 the sign is −, across 2 it becomes +, and across the even point 1 it
    // stays +, giving 1, 1, −1.
    ASSERT_EQ(merged.points.size(), 2u);
    EXPECT_EQ(merged.points[0].multiplicity, 2);
    EXPECT_TRUE(merged.points[0].excluded);
    EXPECT_EQ(merged.signs, (std::vector<int>{1, 1, -1}));
}

TEST(InequalityParts, EachSignGivesItsSetInTheAnswersForms) {
    const SignChart chart = Mixed();  // − (−3) + (0) − (1) − (2) +
    // Strict relations take the open intervals of the wanted sign. Non-strict ones add the zeros
    // that are not excluded: 1 stands alone as {1} between two negative intervals, and the
    // excluded 2 stays open. For ≤, the 1 joins (0; 1) and (1; 2) into [0; 2).
    EXPECT_EQ(AnswerText(chart, Relation::Greater), "Ответ: x ∈ (−3; 0) ∪ (2; +∞)");
    EXPECT_EQ(AnswerText(chart, Relation::GreaterOrEqual), "Ответ: x ∈ [−3; 0] ∪ {1} ∪ (2; +∞)");
    EXPECT_EQ(AnswerText(chart, Relation::Less), "Ответ: x ∈ (−∞; −3) ∪ (0; 1) ∪ (1; 2)");
    EXPECT_EQ(AnswerText(chart, Relation::LessOrEqual), "Ответ: x ∈ (−∞; −3] ∪ [0; 2)");

    // A double zero never changes sign, so > leaves out only 3, ≥ is every x, < has no solution
    // and ≤ is 3 alone.
    const SignChart square = ChartOf({{Exact("3"), 2, false}}, 1);  // (x − 3)²
    EXPECT_EQ(AnswerText(square, Relation::Greater), "Ответ: x ∈ (−∞; 3) ∪ (3; +∞)");
    EXPECT_EQ(AnswerText(square, Relation::GreaterOrEqual), "Ответ: x ∈ (−∞; +∞)");
    EXPECT_EQ(AnswerText(square, Relation::Less), "Ответ: решений нет");
    EXPECT_EQ(AnswerText(square, Relation::LessOrEqual), "Ответ: x = 3");

    // With no points, the one sign decides the whole line.
    const SignChart none = ChartOf({}, 1);
    EXPECT_EQ(AnswerText(none, Relation::GreaterOrEqual), "Ответ: x ∈ (−∞; +∞)");
    EXPECT_EQ(AnswerText(none, Relation::Less), "Ответ: решений нет");

    // Irrational ends exactly; decimals by the equations' rule: every end rational with a short
    // decimal, and the working found them as decimals.
    const SignChart roots =
        ChartOf({{Irrational(3, 1, 5, 2, 1), 1, false}, {Irrational(3, 1, 5, 2, -1), 1, false}}, 1);
    EXPECT_EQ(AnswerText(roots, Relation::LessOrEqual), "Ответ: x ∈ [(3 − √5)/2; (3 + √5)/2]");
    const SignChart halves = ChartOf({{Exact("1/2"), 1, false}, {Exact("-5/4"), 1, true}}, 1);
    const SignChart third = ChartOf({{Exact("1/3"), 1, false}, {Exact("2"), 1, false}}, 1);
    const SignChart whole = ChartOf({{Exact("-1"), 1, false}, {Exact("2"), 1, false}}, 1);
    // The decimal form is chosen only when a point was found as a decimal (RationalValue with
    // true); short decimals such as 1/2 and whole numbers do not turn it on by themselves.
    EXPECT_FALSE(AnswerInDecimals(halves.points));
    EXPECT_FALSE(AnswerInDecimals(roots.points));
    EXPECT_FALSE(AnswerInDecimals(third.points));
    EXPECT_FALSE(AnswerInDecimals(whole.points));
    const SignChart foundAsDecimals =
        ChartOf({{RationalValue(BigRational(1, 2), true), 1, false}, {Exact("3"), 1, false}}, 1);
    EXPECT_TRUE(AnswerInDecimals(foundAsDecimals.points));
    EXPECT_FALSE(WrittenInDecimals(halves.points));
    EXPECT_TRUE(WrittenInDecimals(foundAsDecimals.points));
    EXPECT_FALSE(WrittenInDecimals(roots.points));
    // With the third argument true, the ends are written as decimals with a comma: −5/4 becomes
    // −1,25 and stays open because it is excluded.
    EXPECT_EQ(LinearText(SetAnswerLine(SolutionOf(halves, Relation::LessOrEqual), "t", true).runs),
              "Ответ: t ∈ (−1,25; 0,5]");
    EXPECT_EQ(LinearText(SetAnswerLine(SolutionOf(halves, Relation::LessOrEqual), "t", false).runs),
              "Ответ: t ∈ (−5/4; 1/2]");
}

TEST(InequalityParts, WordsForTheSet) {
    // SetInWords phrases the same set as a condition on x instead of as intervals.
    const auto words = [](const SignChart& chart, Relation relation) {
        return LinearText(SetInWords(SolutionOf(chart, relation), "x", false));
    };
    const SignChart two = ChartOf({{Exact("2"), 1, false}, {Exact("3"), 1, false}}, 1);
    EXPECT_EQ(words(two, Relation::Greater), "при x < 2 и при x > 3");
    EXPECT_EQ(words(two, Relation::LessOrEqual), "при 2 ≤ x ≤ 3");
    const SignChart square = ChartOf({{Exact("3"), 2, false}}, 1);
    EXPECT_EQ(words(square, Relation::Greater), "при x ≠ 3");
    EXPECT_EQ(words(square, Relation::GreaterOrEqual), "при любом x");
    EXPECT_EQ(words(square, Relation::Less), "ни при каком x");
    EXPECT_EQ(words(square, Relation::LessOrEqual), "только при x = 3");
}

TEST(InequalityParts, TheNumberLineAsAPictureAndAsText) {
    const SignChart chart = Mixed();
    // For ≥, every zero that is not excluded is drawn filled, and the hatched intervals are those
    // with sign +.
    const graph::NumberLine picture = NumberLineOf(chart, Relation::GreaterOrEqual, false);
    ASSERT_EQ(picture.points.size(), 4u);
    EXPECT_EQ(picture.points[0].label, "−3");
    EXPECT_DOUBLE_EQ(static_cast<double>(picture.points[0].value), -3.0);
    std::vector<bool> filled;
    for (const auto& point : picture.points) {
        filled.push_back(point.filled);
    }
    // Of the four points, only the excluded 2 is hollow.
    EXPECT_EQ(filled, (std::vector<bool>{true, true, true, false}));  // 2 is a denominator's
    EXPECT_EQ(picture.signs, (std::vector<int>{-1, 1, -1, -1, 1}));
    // Intervals 1 and 4, (−3; 0) and (2; +∞), are the + ones that satisfy ≥.
    EXPECT_EQ(picture.hatched, (std::vector<bool>{false, true, false, false, true}));
    // The text alternates signs and points; a filled point sits in square brackets and a hollow
    // one in round brackets.
    EXPECT_EQ(NumberLineText(picture), "− [−3] + [0] − [1] − (2) +");
    // A strict inequality marks every point hollow.
    EXPECT_EQ(NumberLineText(NumberLineOf(chart, Relation::Less, false)),
              "− (−3) + (0) − (1) − (2) +");
    const SignChart roots =
        ChartOf({{Irrational(3, 1, 5, 2, 1), 1, false}, {Irrational(3, 1, 5, 2, -1), 1, false}}, 1);
    // An irrational point keeps its own brackets inside the round ones of a hollow point.
    EXPECT_EQ(NumberLineText(NumberLineOf(roots, Relation::Less, false)),
              "+ ((3 − √5)/2) − ((3 + √5)/2) +");
}

TEST(InequalityParts, ThePartsOfOxForTheGraph) {
    // Each part's ends are long doubles. The isolated point 1 becomes a part from 1 to 1, and an
    // unbounded end is an empty to.
    const std::vector<graph::AxisPart> spans =
        AxisPartsOf(SolutionOf(Mixed(), Relation::GreaterOrEqual));  // [−3; 0] ∪ {1} ∪ (2; +∞)
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].from, -3.0L);
    EXPECT_EQ(spans[0].to, 0.0L);
    EXPECT_TRUE(spans[0].fromIncluded && spans[0].toIncluded);
    EXPECT_EQ(spans[1].from, 1.0L);
    EXPECT_EQ(spans[1].to, 1.0L);
    EXPECT_EQ(spans[2].from, 2.0L);
    EXPECT_FALSE(spans[2].fromIncluded);
    EXPECT_FALSE(spans[2].to.has_value());
}

// Collects each line's linear text, writes "[graph]" for graph lines, and returns nothing after
// recording a failure when the text does not read.
std::vector<std::string> LinesWithGraph(std::string_view text, const WriteupOptions& options) {
    auto typed = ComposeTypedEquation(text, options);
    std::vector<std::string> lines;
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        ADD_FAILURE() << "«" << text << "» was not read: " << error->message;
        return lines;
    }
    for (const Line& line : std::get<TypedSolution>(typed).solution.lines) {
        lines.push_back(line.role == LineRole::Graph ? "[graph]" : LinearText(line.runs));
    }
    return lines;
}

TEST(InequalityParts, TheIntervalMethodAfterTheParabolaWhenAskedFor) {
    // The graph is off so that the tail ends with the answer, not a graph line; the interval
    // method is on.
    WriteupOptions options;
    options.graph = false;
    options.intervalMethod = true;
    const std::vector<std::string> lines = LinesWithGraph("x^2 - 5x + 6 > 0", options);
    // The last nine lines hold the end of the parabola reasoning, the whole interval-method part
    // and the answer; the slice assumes at least nine lines.
    const std::vector<std::string> tail(lines.end() - 9, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Значит, y > 0 при x < 2 и при x > 3.",
                        "Метод интервалов:",
                        "x² − 5x + 6 = (x − 2)(x − 3)",
                        "(x − 2)(x − 3) > 0",
                        "Отметим нули на числовой прямой выколотыми точками (неравенство "
                        "строгое): 2; 3.",
                        "+ (2) − (3) +",
                        "На крайнем правом промежутке все множители положительны, знак «+»; "
                        "справа налево знаки чередуются.",
                        "Выбираем промежутки со знаком «+».",
                        "Ответ: x ∈ (−∞; 2) ∪ (3; +∞)",
                    }));
    // A double zero, an irrational pair, a leading coefficient; no zeros, no part.
    const auto factored = [&](std::string_view text) {
        // Returns the factorisation line right after the heading, or an empty string when there is
        // no heading, as for x² + 1 > 0, which has no zeros.
        const std::vector<std::string> all = LinesWithGraph(text, options);
        const auto heading = std::find(all.begin(), all.end(), "Метод интервалов:");
        return heading == all.end() ? std::string() : *(heading + 1);
    };
    EXPECT_EQ(factored("x^2 - 6x + 9 <= 0"), "x² − 6x + 9 = (x − 3)²");
    EXPECT_EQ(factored("x^2 - 2 > 0"), "x² − 2 = (x + √2)(x − √2)");
    EXPECT_EQ(factored("2x^2 - 3x + 1 >= 0"), "2x² − 3x + 1 = 2(x − 1/2)(x − 1)");
    EXPECT_EQ(factored("x^2 - 3x + 1 < 0"), "x² − 3x + 1 = (x − (3 − √5)/2)(x − (3 + √5)/2)");
    EXPECT_EQ(factored("x^2 + 1 > 0"), "");
}

// One page, one function: after the text multiplies by −1 it reasons about x² − 2x − 8, and the
// graph and its caption are of that function too, not of the pupil's −x² + 2x + 8.
TEST(InequalityParts, TheParabolaIsGraphedAsTheTextReasons) {
    // The pupil's leading coefficient is negative; the graph must carry the coefficients after the
    // text multiplies by −1.
    auto typed = ComposeTypedEquation("-x^2 + 2x + 8 > 0", WriteupOptions{});
    const std::vector<Line>& lines = std::get<TypedSolution>(typed).solution.lines;
    ASSERT_EQ(lines.back().role, LineRole::Graph);
    ASSERT_TRUE(lines.back().graph.has_value());
    const graph::Equation& graphed = *lines.back().graph;
    EXPECT_EQ(graphed.a, 1);
    EXPECT_EQ(graphed.b, -2);
    EXPECT_EQ(graphed.c, -8);
    // The zeros of x² − 2x − 8 are −2 and 4, stored as long doubles.
    EXPECT_EQ(graphed.roots, (std::vector<long double>{-2, 4}));
    // x² − 2x − 8 < 0 between its zeros, drawn thick there.
    ASSERT_EQ(graphed.solution.size(), 1u);
    // Fields are from, to, fromIncluded, toIncluded; the inequality is strict, so neither end is
    // included.
    EXPECT_EQ(graphed.solution[0], (graph::AxisPart{-2.0L, 4.0L, false, false}));

    std::vector<std::string> texts;
    for (const Line& line : lines) {
        texts.push_back(LinearText(line.runs));
    }
    const auto has = [&](std::string_view text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(
        has("Рассмотрим функцию y = x² − 2x − 8, график — парабола, ветви направлены вверх."));
    EXPECT_TRUE(has("График функции y = x² − 2x − 8"));
    EXPECT_TRUE(has("Ветви параболы направлены вверх, так как a = 1 > 0."));

    // A line's graph has its part of Ox too: 2x − 4 ≥ 0 from 2 on.
    auto linear = ComposeTypedEquation("2x - 4 >= 0", WriteupOptions{});
    const Line& line = std::get<TypedSolution>(linear).solution.lines.back();
    ASSERT_TRUE(line.graph.has_value());
    // 2x − 4 ≥ 0 holds from 2, which is included, with no right end, written as nullopt.
    EXPECT_EQ(line.graph->solution,
              (std::vector<graph::AxisPart>{{2.0L, std::nullopt, true, false}}));
}

// The interval method draws its number line, whose line carries the picture and its text; HTML
// writes the text unless the line's picture comes right after it.
TEST(InequalityParts, TheNumberLineIsALineOfItsOwn) {
    auto product = ComposeTypedEquation("(x - 2)(x + 3) > 0", WriteupOptions{});
    const WorkedSolution& solution = std::get<TypedSolution>(product).solution;
    // at starts at the line count to mean that no number line has been found yet; finding a second
    // one fails the check.
    std::size_t at = solution.lines.size();
    for (std::size_t i = 0; i < solution.lines.size(); ++i) {
        // For this product inequality the default options must produce no graph line, only the
        // number line.
        EXPECT_NE(solution.lines[i].role, LineRole::Graph);
        if (solution.lines[i].role == LineRole::NumberLine) {
            EXPECT_EQ(at, solution.lines.size()) << "a second number line";
            at = i;
        }
    }
    ASSERT_LT(at, solution.lines.size());
    const Line& line = solution.lines[at];
    ASSERT_TRUE(line.numberLine.has_value());
    EXPECT_EQ(line.numberLine->signs, (std::vector<int>{1, -1, 1}));
    EXPECT_EQ(LinearText(line.runs), "+ (−3) − (2) +");
    EXPECT_NE(RenderPlainText(solution).find("\n+ (−3) − (2) +\n"), std::string::npos);
    EXPECT_NE(RenderHtml(solution).find("+ (−3) − (2) +"), std::string::npos);
    // A picture given for the number line's line index replaces its text in the HTML, and the
    // picture's caption appears instead.
    const HtmlPicture picture{"png", 10, 10, at, "Числовая прямая"};
    const std::string pictured = RenderHtml(solution, {picture});
    EXPECT_EQ(pictured.find("+ (−3) − (2) +"), std::string::npos);
    EXPECT_NE(pictured.find("Числовая прямая"), std::string::npos);
}

}  // namespace
}  // namespace morvela::writeup
