// The graphs on a system's page: the graphical method's lines after the answer, the picture that
// marks the answer's pairs, and the page without either where an equation is no curve the school
// draws, with the reason the part is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/render/svg_pictures.h"
#include "writeup/reducible_pages.h"
#include "writeup/system_picture.h"

namespace morvela::writeup {
namespace {

// The lines after the answer, the picture left out, with only the graphical method on.
std::vector<std::string> AfterAnswer(const char* text) {
    // The options switch the separate picture off and the graphical method on, so the page's tail
    // after the answer holds the graphical method's sentences.
    const std::vector<std::string> lines =
        testing::PageLines(text, {.graph = false, .graphicalMethod = true});
    // The answer is the first line beginning with «Ответ». Everything after it is what the
    // graphical part adds to the page.
    const auto answer = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Ответ");
    });
    // With no answer line, the whole page comes back and the comparison fails on its full text.
    // Otherwise the slice starts one past the answer, so an empty result means the part wrote
    // nothing.
    return answer == lines.end() ? lines : std::vector<std::string>(answer + 1, lines.end());
}

// Each case pins the whole tail: heading, the sentence naming both equations, one sentence per
// curve, the intersection sentence and the conclusion. A single common point switches to singular
// wording, and no common point ends with the no-solution sentence instead.
TEST(SystemGraphs, GraphicalMethodNamesTheCurvesAndReadsThePoints) {
    struct Case {
        const char* text;
        // The tail is compared as a whole vector, so an extra or missing sentence fails just as a
        // changed word does.
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"x + y = 5; xy = 6",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений x + y = 5 и xy = 6.",
          "График уравнения x + y = 5 — прямая y = 5 − x.",
          "График уравнения xy = 6 — гипербола y = 6/x.",
          "Графики пересекаются в точках (2; 3), (3; 2).",
          "Координаты точек пересечения графиков — решения системы."}},
        {"x^2 + y^2 = 25; x - y = 1",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений x² + y² = 25 и x − y = 1.",
          "График уравнения x² + y² = 25 — окружность с центром в начале координат радиуса 5.",
          "График уравнения x − y = 1 — прямая y = x − 1.",
          "Графики пересекаются в точках (−3; −4), (4; 3).",
          "Координаты точек пересечения графиков — решения системы."}},
        // Written as the functions they are: the curve's equation is not said twice.
        {"y = x^2 - 4; y = 2x - 1",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений y = x² − 4 и y = 2x − 1.",
          "График уравнения y = x² − 4 — парабола.", "График уравнения y = 2x − 1 — прямая.",
          "Графики пересекаются в точках (−1; −3), (3; 5).",
          "Координаты точек пересечения графиков — решения системы."}},
        {"x = y^2; x + y = 2",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений x = y² и x + y = 2.",
          "График уравнения x = y² — парабола.", "График уравнения x + y = 2 — прямая y = 2 − x.",
          "Графики пересекаются в точках (1; 1), (4; −2).",
          "Координаты точек пересечения графиков — решения системы."}},
        {"x^2 + y^2 - 2x = 3; y = 2",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений x² + y² − 2x = 3 и y = 2.",
          "График уравнения x² + y² − 2x = 3 — окружность с центром (1; 0) радиуса 2.",
          "График уравнения y = 2 — прямая.", "Графики пересекаются в точке (1; 2).",
          "Координаты точки пересечения графиков — решение системы."}},
        {"x^2 + y^2 = 8; x + y = 6",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений x² + y² = 8 и x + y = 6.",
          "График уравнения x² + y² = 8 — окружность с центром в начале координат радиуса 2√2.",
          "График уравнения x + y = 6 — прямая y = 6 − x.", "Графики не пересекаются.",
          "Значит, система не имеет решений."}},
        {"xy = 2; 2x + 3y = 7",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений xy = 2 и 2x + 3y = 7.",
          "График уравнения xy = 2 — гипербола y = 2/x.",
          "График уравнения 2x + 3y = 7 — прямая y = (7 − 2x)/3.",
          "Графики пересекаются в точках (3/2; 4/3), (2; 1).",
          "Координаты точек пересечения графиков — решения системы."}},
        {"xy = -4; x + y = 3",
         {"Графический способ:",
          "Построим в одной системе координат графики уравнений xy = −4 и x + y = 3.",
          "График уравнения xy = −4 — гипербола y = −4/x.",
          "График уравнения x + y = 3 — прямая y = 3 − x.",
          "Графики пересекаются в точках (−1; 4), (4; −1).",
          "Координаты точек пересечения графиков — решения системы."}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels each failure with the system's text, since the loop itself gives no
        // way to tell the cases apart.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AfterAnswer(c.text), c.lines);
    }
}

// Three option sets are checked: the defaults, the graphical method added, and the graphical
// method with the graph switch off. Each must still attach exactly one picture to the solution's
// lines.
TEST(SystemGraphs, PictureFollowsTheAnswerOnce) {
    for (const WriteupOptions options : {WriteupOptions{}, WriteupOptions{.graphicalMethod = true},
                                         WriteupOptions{.graph = false, .graphicalMethod = true}}) {
        const auto typed = ComposeTypedEquation("x + y = 5; xy = 6", options);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
        const std::vector<Line>& lines = std::get<TypedSolution>(typed).solution.lines;
        const auto picture = std::find_if(lines.begin(), lines.end(),
                                          [](const Line& line) { return line.systemGraph; });
        ASSERT_NE(picture, lines.end());
        // Counting guards against the picture landing on two lines when the method's text and the
        // picture are both on.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const Line& line) { return line.systemGraph.has_value(); }),
                  1);
        const graph::SystemGraph& graph = *picture->systemGraph;
        // Curves are checked by position, following the system's order: the linear equation first,
        // the hyperbola second. Each is named in its form solved for y.
        EXPECT_EQ(graph.curves[0].curve.kind, graph::Curve::Kind::Line);
        EXPECT_EQ(graph.curves[0].name, "y = 5 − x");
        EXPECT_EQ(graph.curves[1].curve.kind, graph::Curve::Kind::Hyperbola);
        EXPECT_EQ(graph.curves[1].name, "y = 6/x");
        // Both common points are expected here, (2; 3) before (3; 2), the same order the graphical
        // sentence reads them in.
        ASSERT_EQ(graph.points.size(), 2u);
        EXPECT_EQ(graph.points[0].x, BigRational(2));
        EXPECT_EQ(graph.points[0].y, BigRational(3));
        EXPECT_EQ(graph.points[1].x, BigRational(3));
        EXPECT_EQ(graph.points[1].y, BigRational(2));
        // Only when the graphical method is off does the line just before the picture carry the
        // heading for system graphs.
        if (!options.graphicalMethod) {
            EXPECT_EQ(LinearText((picture - 1)->runs), texts::kSystemGraphsHeading);
        }
    }
    // With the graph switch off and the graphical method at its default, no line carries a picture
    // at all.
    const auto without = ComposeTypedEquation("x + y = 5; xy = 6", {.graph = false});
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(without));
    for (const Line& line : std::get<TypedSolution>(without).solution.lines) {
        EXPECT_FALSE(line.systemGraph);
    }
}

// The browser's page and the saved SVG draw the picture from the page's model.
TEST(SystemGraphs, PictureWrittenAsSvg) {
    // Default options are enough to get the picture, as the first option set of the previous test
    // also shows.
    const auto typed = ComposeTypedEquation("x + y = 5; xy = 6");
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
    const WorkedSolution& solution = std::get<TypedSolution>(typed).solution;
    // SvgPictures gives one entry per pictured line, holding that line's index in the solution.
    // The lookup below checks that the index points at the line that actually holds the graph.
    const std::vector<SvgLinePicture> pictures = SvgPictures(solution);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(solution.lines[pictures[0].line].systemGraph);
    // The same words as the notebook page's screen reader has.
    EXPECT_EQ(pictures[0].description,
              "Графики y = 5 − x и y = 6/x, точки пересечения: (2; 3), (3; 2)");
    // The description sentence must appear inside the SVG text itself, so the saved file carries
    // the same words.
    EXPECT_NE(pictures[0].picture.svg.find(pictures[0].description), std::string::npos);
    const std::string& svg = pictures[0].picture.svg;
    // Both point labels and both curve names must appear literally in the SVG, in the same
    // notation as the page's text.
    for (const char* text : {"(2; 3)", "(3; 2)", "y = 5 − x", "y = 6/x"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

// CheckSystemPicture does the per-page checks. These systems cover lines, hyperbolas, circles,
// parabolas, a system with no common points, and a product set to zero.
TEST(SystemGraphs, ChosenPagesPictured) {
    for (const char* text :
         {"x + y = 5; xy = 6", "x^2 + y^2 = 25; x - y = 1", "y = x^2 - 4; y = 2x - 1",
          "x = y^2; x + y = 2", "x^2 + y^2 = 5; y = x", "x^2 + y^2 = 8; x + y = 6",
          "x^2 + 2y^2 = 6; x + y = 3", "(x - 1)(y - 2) = 0; x + y = 4"}) {
        testing::CheckSystemPicture(text);
    }
}

// PartsFit tells why a part would be refused for a given input. An empty reason means the part
// applies.
TEST(SystemGraphs, GraphicalPartFitsOnlyADrawnSystem) {
    struct Case {
        const char* text;
        // The expected reasons are the shared texts constants, so a wording change in the texts
        // does not break the test.
        std::string_view why;  // empty where the part applies
        // Left false for single equations and inequalities, whose picture reason is not compared.
        bool system;           // the picture's switch says the same of a system
    };
    const std::vector<Case> cases = {
        {"x + y = 5; xy = 6", "", true},
        {"x^2 + 2y^2 = 6; x + y = 3", texts::kFitGraphicalCurves, true},
        {"x^2 - y^2 = 5; x + y = 5", texts::kFitGraphicalCurves, true},
        {"x + y = 2; 2x + 2y = 4", texts::kFitGraphicalSame, true},
        // With an unknown in a denominator: a hyperbola's own asymptote taken out changes
        // nothing; a point taken out of a curve would be a hole the picture does not show.
        {"y = 6/x; x + y = 5", "", true},
        {"1/x + 1/y = 5/6; x + y = 5", texts::kFitGraphicalDomain, true},
        {"x/y = 2; x + y = 3", texts::kFitGraphicalDomain, true},
        {"x^2 - 5x + 6 = 0", texts::kFitGraphicalNotSystem, false},
        {"x^2 < 4", texts::kFitGraphicalNotSystem, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Setting partsFit makes the composer fill in the fit record read below.
        const auto typed = ComposeTypedEquation(c.text, {.partsFit = true});
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
        const PartsFit& fit = std::get<TypedSolution>(typed).fit;
        // WhyNot takes a pointer to an option member, so the same record answers for the graphical
        // method here and for the picture switch next.
        EXPECT_EQ(fit.WhyNot(&WriteupOptions::graphicalMethod), c.why);
        if (c.system) {
            EXPECT_EQ(fit.WhyNot(&WriteupOptions::graph), c.why);
        }
    }
    // Refused, the part writes nothing.
    EXPECT_EQ(AfterAnswer("x^2 + 2y^2 = 6; x + y = 3"), std::vector<std::string>{});
}

}  // namespace
}  // namespace morvela::writeup
