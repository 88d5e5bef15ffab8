// The graph and the number line as SVG: every text of the view written once, escaped, at the
// place its box gives it on a sheet a cell wider than the picture; the marks and the curve drawn;
// the description as the picture's title.
#include "solver/graph/svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace morvela::graph {
namespace {

// Each search resumes one character past the last match's start, so overlapping occurrences are
// counted too.
std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

// The texts an SVG document writes, in order, as they read after unescaping.
std::vector<std::string> Texts(const std::string& svg) {
    std::vector<std::string> texts;
    for (std::size_t at = svg.find("<text"); at != std::string::npos;
         at = svg.find("<text", at + 1)) {
        // The content runs from the first '>' after "<text" to the next "</text>", so any tag
        // nested inside would stay in the string.
        const std::size_t from = svg.find('>', at) + 1;
        std::string text = svg.substr(from, svg.find("</text>", from) - from);
        // &amp; is undone last, so "&amp;lt;" reads as "&lt;" and not as "<"; undoing it first
        // would unescape such text twice.
        for (const auto& [escaped, plain] :
             {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
            for (std::size_t i = text.find(escaped); i != std::string::npos;
                 i = text.find(escaped, i + 1)) {
                text.replace(i, escaped.size(), plain);
            }
        }
        texts.push_back(text);
    }
    return texts;
}

// One equation with the number of dots its graph must draw, labelled or not.
struct GraphCase {
    std::string name;
    Equation equation;
    std::size_t dots;  // the marked points: vertex, roots, (0; c)
};

TEST(GraphSvg, WritesEveryTextOfTheViewAndMarksItsPoints) {
    // x² − 5x + 6 gives its vertex, (0; 6) and two roots, four dots. For x² + 1 the vertex (0; 1)
    // is also (0; c), so one dot. The quartic gives four roots and (0; 4). The line gives its root
    // and (0; −4).
    const std::vector<GraphCase> cases = {
        {"x² − 5x + 6, two roots", {1, -5, 6, {2, 3}}, 4},
        {"x² + 1, no roots", {1, 0, 1, {}}, 1},
        {"x⁴ − 5x² + 4", PolynomialEquation({4, 0, -5, 0, 1}, {-2, -1, 1, 2}), 5},
        {"2x − 4, a line", {0, 2, -4, {2}}, 2},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<View> view = ViewOf(c.equation);
        ASSERT_TRUE(view);
        const SvgPicture picture = GraphSvg(*view, "График функции");
        // The sheet is the view's cells plus one cell of paper on each side, rounded to whole
        // pixels.
        EXPECT_EQ(picture.width, std::lround((GraphColumns(*view) + 2) * kSvgCellPixels));
        EXPECT_EQ(picture.height, std::lround((GraphRows(*view) + 2) * kSvgCellPixels));
        // rfind from position 0 tests only the start, so this is a starts-with check.
        EXPECT_EQ(picture.svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
        EXPECT_NE(picture.svg.find("<title id=\"t\">График функции</title>"), std::string::npos);

        // Expected order: axis names, origin, boxed x then y ticks, vertex, intercept, roots,
        // scale caption; the SVG must write exactly these, in that order.
        std::vector<std::string> expected = {view->axisX.text, view->axisY.text};
        if (view->origin0) {
            expected.push_back(view->origin0->text);
        }
        for (const auto* ticks : {&view->xTicks, &view->yTicks}) {
            for (const Tick& t : *ticks) {
                if (t.box) {
                    expected.push_back(t.label);
                }
            }
        }
        std::size_t dots = 0;
        // Every mark adds a dot, but only a mark with a box adds its label to the texts.
        const auto mark = [&](const Mark& m) {
            ++dots;
            if (m.box) {
                expected.push_back(m.label);
            }
        };
        if (view->vertex) {
            mark(*view->vertex);
        }
        if (view->intercept) {
            mark(*view->intercept);
        }
        for (const Mark& m : view->roots) {
            mark(m);
        }
        expected.insert(expected.end(), view->scaleCaption.begin(), view->scaleCaption.end());
        EXPECT_EQ(Texts(picture.svg), expected);
        EXPECT_EQ(dots, c.dots);
        EXPECT_EQ(Count(picture.svg, "<circle"), c.dots);
        // Exactly one polyline carries a clip path, and that one is the curve.
        EXPECT_EQ(Count(picture.svg, "<polyline clip-path"), 1u) << "the curve";
        EXPECT_EQ(Count(picture.svg, "stroke-dasharray"), view->vertex ? 1u : 0u)
            << "the axis of symmetry, uncut where no text stands across it";
    }
}

TEST(GraphSvg, PlacesATextWhereItsBoxIsOnTheSheet) {
    const std::optional<View> view = ViewOf({1, -5, 6, {2, 3}});
    ASSERT_TRUE(view);
    // A cell of 10 pixels keeps the expected numbers easy to read.
    const double cell = 10;
    const std::string svg = GraphSvg(*view, "", cell).svg;
    const Label& x = view->axisX;
    // Centred across its box, the sheet's cell of paper added on the left and at the top.
    const double centre = ((x.box.left + x.box.right) / 2 + 1) * cell;
    // SVG's y grows downward, so the baseline is counted from the top: the rows plus the top
    // margin, less the box's bottom and the text's descent. With 10 rows, bottom 2 and descent
    // 0.2, that gives (10 + 1 − 2 − 0.2)·10 = 88.
    const double baseline = (view->box.rows + 1 - x.box.bottom - SizeOf(x.text).descent) * cell;
    char expected[96];
    // The expected coordinates are rounded to hundredths and printed with %g, so 88.0 appears as
    // "88".
    std::snprintf(expected, sizeof expected, "<text x=\"%g\" y=\"%g\"",
                  std::round(centre * 100) / 100, std::round(baseline * 100) / 100);
    EXPECT_NE(svg.find(expected), std::string::npos) << expected << "\n" << svg;
}

TEST(GraphSvg, EscapesTheDescription) {
    const std::optional<View> view = ViewOf({1, 0, -4, {-2, 2}});
    ASSERT_TRUE(view);
    // The less-than sign, the ampersand and the double quotes must all come out as entities in the
    // title.
    const std::string svg = GraphSvg(*view, "y < 0 & \"x\"").svg;
    EXPECT_NE(svg.find("<title id=\"t\">y &lt; 0 &amp; &quot;x&quot;</title>"), std::string::npos);
}

TEST(NumberLineSvg, WritesThePointsSignsAndHatching) {
    NumberLine line;
    line.points = {{-3, "−3", false}, {2, "2", true}};
    line.signs = {1, -1, 1};
    line.hatched = {false, true, false};
    // The line is laid out for the width of kExerciseBookGraph, so the signs and hatching get room
    // between the points.
    const NumberLineView view = LayOutNumberLine(line, kExerciseBookGraph.columns);
    const SvgPicture picture = NumberLineSvg(view, "Числовая прямая");
    // Point labels come first, then one sign per span (1 as "+", −1 as "−"), then the axis name
    // "x".
    EXPECT_EQ(Texts(picture.svg), (std::vector<std::string>{"−3", "2", "+", "−", "+", "x"}));
    // The hollow point on paper, the filled one in ink.
    EXPECT_EQ(Count(picture.svg, "<circle"), 2u);
    EXPECT_EQ(Count(picture.svg, "fill=\"#14236e\"/>"), 1u);
    // Only the middle span is hatched, so a single hatch clip path is expected.
    EXPECT_EQ(Count(picture.svg, "<clipPath id=\"hatch"), 1u);
    EXPECT_NE(picture.svg.find("<title id=\"t\">Числовая прямая</title>"), std::string::npos);
}

}  // namespace
}  // namespace morvela::graph
