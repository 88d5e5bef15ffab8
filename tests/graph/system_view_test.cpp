// The graphs of a system's two equations: which curve each collected equation is (and which are
// none the school draws), the picture of chosen systems checked whole with their points' labels,
// and the picture as SVG.
#include "solver/graph/system_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "solver/graph/svg.h"
#include "system_checks.h"

namespace morvela::graph {
namespace {

using Kind = Curve::Kind;

// Q builds an exact rational n/d, for coefficients and expected values that are not whole: Q(3, 2)
// is three halves, Q(1, 2) one half.
BigRational Q(long long n, long long d = 1) {
    return BigRational(n) / d;
}

// xx·x² + xy·xy + yy·y² + x·x + y·y + constant.
SecondDegree E(long long xx, long long xy, long long yy, long long x, long long y, long long c) {
    // The six numbers go in the order of the comment above, so E(0, 0, 0, 1, 1, -5) is x + y − 5 =
    // 0 and E(1, 0, 1, -2, 4, -4) is x² + y² − 2x + 4y − 4 = 0.
    return {xx, xy, yy, x, y, c};
}

// Each equation must give exactly the listed Curve, or no curve at all. The expected values show
// each kind's form. Line holds the slope and intercept of y = kx + b, and Vertical holds x in its
// third number, so 2x = 3 gives 3/2. ParabolaY holds a, b, c of y = ax² + bx + c, so 2y = x² − 2x
// gives 1/2, −1, 0; ParabolaX is the same with x and y swapped. Circle holds the centre and the
// squared radius: (x − 1)² + (y + 2)² = 9 gives 1, −2, 9. Hyperbola holds the centre and the
// product: x(y + 1) = 3 gives 0, −1, 3.
TEST(SystemCurves, EachEquationRecognisedExactly) {
    struct Case {
        const char* name;
        SecondDegree equation;
        std::optional<Curve> curve;
    };
    const std::vector<Case> cases = {
        {"x + y − 5 = 0: y = −x + 5", E(0, 0, 0, 1, 1, -5), Curve{Kind::Line, -1, 5, 0}},
        {"2y − x = 0: y = x/2", E(0, 0, 0, -1, 2, 0), Curve{Kind::Line, Q(1, 2), 0, 0}},
        {"3y = 6: parallel to Ox", E(0, 0, 0, 0, 3, -6), Curve{Kind::Line, 0, 2, 0}},
        {"2x = 3: parallel to Oy", E(0, 0, 0, 2, 0, -3), Curve{Kind::Vertical, 0, 0, Q(3, 2)}},
        {"y − x² + 4 = 0", E(-1, 0, 0, 0, 1, 4), Curve{Kind::ParabolaY, 1, 0, -4}},
        {"2y = x² − 2x", E(1, 0, 0, -2, -2, 0), Curve{Kind::ParabolaY, Q(1, 2), -1, 0}},
        {"x − y² = 0", E(0, 0, -1, 1, 0, 0), Curve{Kind::ParabolaX, 1, 0, 0}},
        {"y² + y − x + 1 = 0", E(0, 0, 1, -1, 1, 1), Curve{Kind::ParabolaX, 1, 1, 1}},
        {"x² + y² = 25", E(1, 0, 1, 0, 0, -25), Curve{Kind::Circle, 0, 0, 25}},
        {"2x² + 2y² = 3", E(2, 0, 2, 0, 0, -3), Curve{Kind::Circle, 0, 0, Q(3, 2)}},
        {"x² + y² − 2x + 4y − 4 = 0", E(1, 0, 1, -2, 4, -4), Curve{Kind::Circle, 1, -2, 9}},
        {"xy = 6", E(0, 1, 0, 0, 0, -6), Curve{Kind::Hyperbola, 0, 0, 6}},
        {"−2xy = 6", E(0, -2, 0, 0, 0, -6), Curve{Kind::Hyperbola, 0, 0, -3}},
        {"xy + x = 3: x(y + 1) = 3", E(0, 1, 0, 1, 0, -3), Curve{Kind::Hyperbola, 0, -1, 3}},
        // None the school draws as one curve of these.
        {"x² = 4: two lines", E(1, 0, 0, 0, 0, -4), std::nullopt},
        {"y² = 1: two lines", E(0, 0, 1, 0, 0, -1), std::nullopt},
        {"x² + y² = 0: a point", E(1, 0, 1, 0, 0, 0), std::nullopt},
        {"x² + y² = −1: nothing", E(1, 0, 1, 0, 0, 1), std::nullopt},
        {"x² + 2y² = 4: an ellipse", E(1, 0, 2, 0, 0, -4), std::nullopt},
        {"x² − y² = 1", E(1, 0, -1, 0, 0, -1), std::nullopt},
        {"xy = 0: two lines", E(0, 1, 0, 0, 0, 0), std::nullopt},
        {"xy + x + y + 1 = 0: (x + 1)(y + 1) = 0", E(0, 1, 0, 1, 1, 1), std::nullopt},
        {"x² + xy = 1", E(1, 1, 0, 0, 0, -1), std::nullopt},
        {"5 = 0: no unknown", E(0, 0, 0, 0, 0, 5), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole optionals means the kind and every number must match exactly, and any
        // curve returned for a nullopt case fails.
        EXPECT_EQ(CurveOf(c.equation), c.curve);
    }
}

// The exact coordinates and their long double approximations are kept together. The irrational
// case below leaves the exact pair empty and passes only the approximations, and its expected
// labels then carry ≈ and two decimals.
MeetingPoint At(const BigRational& x, const BigRational& y) {
    return {x, y, x.convert_to<long double>(), y.convert_to<long double>()};
}

// If an equation is not recognised, the test fails but still goes on, drawing a default Curve in
// its place. The names «первая» and «вторая» go to curves 0 and 1, and the SVG test looks for them
// as text.
SystemGraph Graph(const SecondDegree& first, const SecondDegree& second,
                  std::vector<MeetingPoint> points) {
    SystemGraph graph;
    // Pairing each equation with its index lets one loop fill both slots of curves and pick the
    // name.
    for (const auto& [index, equation] : {std::pair{0, first}, std::pair{1, second}}) {
        const std::optional<Curve> curve = CurveOf(equation);
        EXPECT_TRUE(curve);
        graph.curves[static_cast<std::size_t>(index)] = {curve.value_or(Curve{}),
                                                         index == 0 ? "первая" : "вторая"};
    }
    graph.points = std::move(points);
    return graph;
}

struct PictureCase {
    const char* name;
    SystemGraph graph;
    // The labels the view's points must carry, in the order the view lists them.
    std::vector<std::string> labels;
};

std::vector<PictureCase> PictureCases() {
    // x² + y² = 4 with y = x gives x² = 2, so the meeting points are ±√2 on both axes. They have
    // no exact rational form and are passed as approximations only.
    const long double root2 = std::sqrt(2.0L);
    return {
        {"x + y = 5; xy = 6",
         Graph(E(0, 0, 0, 1, 1, -5), E(0, 1, 0, 0, 0, -6), {At(2, 3), At(3, 2)}),
         {"(2; 3)", "(3; 2)"}},
        {"x² + y² = 25; x − y = 1",
         Graph(E(1, 0, 1, 0, 0, -25), E(0, 0, 0, 1, -1, -1), {At(-3, -4), At(4, 3)}),
         {"(−3; −4)", "(4; 3)"}},
        {"y = x² − 4; y = 2x − 1",
         Graph(E(-1, 0, 0, 0, 1, 4), E(0, 0, 0, -2, 1, 1), {At(-1, -3), At(3, 5)}),
         {"(−1; −3)", "(3; 5)"}},
        {"x = y²; x + y = 2",
         Graph(E(0, 0, -1, 1, 0, 0), E(0, 0, 0, 1, 1, -2), {At(1, 1), At(4, -2)}),
         {"(1; 1)", "(4; −2)"}},
        {"x = 3; y = x²",
         Graph(E(0, 0, 0, 1, 0, -3), E(-1, 0, 0, 0, 1, 0), {At(3, 9)}),
         {"(3; 9)"}},
        {"(x − 1)² + (y + 2)² = 9; y = −2",
         Graph(E(1, 0, 1, -2, 4, -4), E(0, 0, 0, 0, 1, 2), {At(-2, -2), At(4, -2)}),
         {"(−2; −2)", "(4; −2)"}},
        {"x² + y² = 4; y = x, irrational",
         Graph(E(1, 0, 1, 0, 0, -4), E(0, 0, 0, 1, -1, 0),
               {{std::nullopt, std::nullopt, -root2, -root2},
                {std::nullopt, std::nullopt, root2, root2}}),
         {"≈(−1,41; −1,41)", "≈(1,41; 1,41)"}},
        {"xy = −2; y = x + 3, the other branch",
         Graph(E(0, 1, 0, 0, 0, 2), E(0, 0, 0, -1, 1, -3), {At(-2, 1), At(-1, 2)}),
         {"(−2; 1)", "(−1; 2)"}},
        {"x² + y² = 10000; x + y = 140, ten to a cell",
         Graph(E(1, 0, 1, 0, 0, -10000), E(0, 0, 0, 1, 1, -140), {At(60, 80), At(80, 60)}),
         {"(60; 80)", "(80; 60)"}},
        {"x² + y² = 1/4; y = 1/2 − x",
         Graph({4, 0, 4, 0, 0, -1}, {0, 0, 0, 2, 2, -1}, {At(0, Q(1, 2)), At(Q(1, 2), 0)}),
         {"(0; 0,5)", "(0,5; 0)"}},
        {"x² + y² = 1; y = 5, apart", Graph(E(1, 0, 1, 0, 0, -1), E(0, 0, 0, 0, 1, -5), {}), {}},
    };
}

// For each system, a view must exist and pass CheckSystemView. Its point labels must equal the
// expected ones in order, and every curve must carry a name. The last case has no meeting points
// but still needs a view.
TEST(SystemView, ChosenSystemsDrawnWholeAndLabelled) {
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.name);
        const std::optional<SystemView> view = SystemViewOf(c.graph);
        ASSERT_TRUE(view);
        testing::CheckSystemView(c.graph, *view);
        std::vector<std::string> labels;
        for (const Mark& m : view->points) {
            labels.push_back(m.label);
        }
        EXPECT_EQ(labels, c.labels);
        for (const CurveView& curve : view->curves) {
            EXPECT_TRUE(curve.name) << "a curve without its name";
        }
    }
}

TEST(SystemView, ACircleStaysWholeInANarrowBox) {
    const SystemGraph graph =
        Graph(E(1, 0, 1, 0, 0, -25), E(0, 0, 0, 1, -1, -1), {At(-3, -4), At(4, 3)});
    // One box is narrow and tall, the other wide and short. In each, the view's box may not exceed
    // the room given on either side, and the full check is run against that room.
    for (const GridSize available : {GridSize{16, 24}, GridSize{30, 14}}) {
        SCOPED_TRACE(std::to_string(available.columns) + " × " + std::to_string(available.rows));
        const std::optional<SystemView> view = SystemViewOf(graph, available);
        ASSERT_TRUE(view);
        EXPECT_LE(view->axes.box.columns, available.columns);
        EXPECT_LE(view->axes.box.rows, available.rows);
        testing::CheckSystemView(graph, *view, available);
    }
}

// The same graph is drawn twice, first with no letters set and then with u and v, so only the axis
// names may differ.
TEST(SystemView, TheAxesTakeTheUnknownsLetters) {
    SystemGraph graph = Graph(E(0, 0, 0, 1, 1, -5), E(0, 1, 0, 0, 0, -6), {At(2, 3), At(3, 2)});
    const std::optional<SystemView> usual = SystemViewOf(graph);
    ASSERT_TRUE(usual);
    EXPECT_EQ(usual->axes.axisX.text, "x");
    EXPECT_EQ(usual->axes.axisY.text, "y");
    graph.letters = {"u", "v"};
    const std::optional<SystemView> own = SystemViewOf(graph);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->axes.axisX.text, "u");
    EXPECT_EQ(own->axes.axisY.text, "v");
    testing::CheckSystemView(graph, *own);
}

TEST(SystemView, NumbersBeyondTheGridAreNotDrawn) {
    // With the line x + y = 10¹²⁰⁰, no view is expected at all rather than a picture.
    const BigRational huge(boost::multiprecision::pow(BigInt(10), 1200));
    const SystemGraph graph = Graph({0, 0, 0, 1, 1, -huge}, E(0, 1, 0, 0, 0, -6), {});
    EXPECT_FALSE(SystemViewOf(graph));
}

TEST(SystemGraphSvg, DrawsBothCurvesAndWritesThePoints) {
    const SystemGraph graph =
        Graph(E(0, 0, 0, 1, 1, -5), E(0, 1, 0, 0, 0, -6), {At(2, 3), At(3, 2)});
    const std::optional<SystemView> view = SystemViewOf(graph);
    ASSERT_TRUE(view);
    const SvgPicture picture = SystemGraphSvg(*view, "Графики");
    const std::string& svg = picture.svg;
    // The title with id t carries the caption passed to SystemGraphSvg.
    EXPECT_NE(svg.find("<title id=\"t\">Графики</title>"), std::string::npos);
    // The line's one piece and the hyperbola's two branches, each a polyline.
    std::size_t polylines = 0;
    for (std::size_t at = svg.find("<polyline clip-path"); at != std::string::npos;
         at = svg.find("<polyline clip-path", at + 1)) {
        ++polylines;
    }
    EXPECT_EQ(polylines, 3u);
    for (const char* text : {"(2; 3)", "(3; 2)", ">первая<", ">вторая<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
    std::size_t dots = 0;
    // Every «<circle» in the text counts, whatever it draws. The two expected are the two meeting
    // points of a line and a hyperbola.
    for (std::size_t at = svg.find("<circle"); at != std::string::npos;
         at = svg.find("<circle", at + 1)) {
        ++dots;
    }
    EXPECT_EQ(dots, 2u);
}

}  // namespace
}  // namespace morvela::graph
