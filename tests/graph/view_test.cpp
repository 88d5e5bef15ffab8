// The views of chosen equations: the scale a pupil would take for each, the marks that stand
// alone, lines, the vertex at the origin, and what happens far from the numbers of school.
#include "solver/graph/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "graph_checks.h"
#include "solver/texts.h"

namespace morvela::graph {
namespace {

using testing::CheckedView;
using testing::WithRoots;

using testing::TenTo;

std::vector<std::string> Labels(const std::vector<Mark>& marks) {
    std::vector<std::string> labels;
    for (const Mark& m : marks) {
        labels.push_back(m.label);
    }
    return labels;
}

// Each scale is the finest of 1, 2, 5 · 10^k per cell that fits what must be shown into the
// 26 × 20 cells inside the margins; both take the coarser of the two unless that squeezes one
// axis into fewer than four cells.
TEST(GraphView, ScalesAPupilWouldTake) {
    struct Case {
        const char* equation;
        BigRational a, b, c;
        Scale x, y;
    };
    const Case cases[] = {
        // Roots ≈ −0,87 and 1,54, vertex (1/3; −13/3): the depth needs 0,5 per cell.
        {"3x² - 2x - 4", 3, -2, -4, {5, -1}, {5, -1}},
        // Nothing to measure by but a: x from about −3 to 3, up to about 10, two cells a unit.
        {"x²", 1, 0, 0, {5, -1}, {5, -1}},
        {"x² - 1", 1, 0, -1, {1, -1}, {1, -1}},
        {"-x² + 2x + 3", -1, 2, 3, {5, -1}, {5, -1}},
        {"2x - 3", 0, 2, -3, {5, -1}, {5, -1}},
        {"y = 3", 0, 0, 3, {5, -1}, {5, -1}},
        // Roots ±1000 need 100 per cell, the depth 10⁶ needs 10⁵: at 10⁵ the roots would be
        // a fiftieth of a cell apart.
        {"x² - 10⁶", 1, 0, -TenTo(6), {1, 2}, {1, 5}},
        // The same as x² + 1 with both axes stretched by 10⁸.
        {"10⁻⁸x² + 10⁸", TenTo(-8), 0, TenTo(8), {5, 7}, {5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        const View v = CheckedView(WithRoots(c.a, c.b, c.c));
        EXPECT_EQ(v.xScale, c.x) << v.xScale.mantissa << "e" << v.xScale.exponent;
        EXPECT_EQ(v.yScale, c.y) << v.yScale.mantissa << "e" << v.yScale.exponent;
    }
}

// The scale of both axes under the graph: one row when they are the same; each axis's in one row,
// or in two where one would be wider than the room beside the box.
TEST(GraphView, ScaleOfBothAxesWrittenUnderTheGraph) {
    struct Case {
        const char* equation;
        BigRational a, b, c;
        GridSize available;
        std::vector<std::string> caption;
    };
    const Case cases[] = {
        {"3x² - 2x - 4", 3, -2, -4, kExerciseBookGraph, {"1 клетка — 0,5 по обеим осям"}},
        {"x² - 10⁶",
         1,
         0,
         -TenTo(6),
         kExerciseBookGraph,
         {"по оси x: 1 клетка — 100; по оси y: 1 клетка — 10⁵"}},
        {"x² - 10⁶ in 12 columns",
         1,
         0,
         -TenTo(6),
         {12, 30},
         {"по оси x: 1 клетка — 500", "по оси y: 1 клетка — 10⁵"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        const View v = CheckedView(WithRoots(c.a, c.b, c.c), {c.available, false});
        EXPECT_EQ(v.scaleCaption, c.caption);
    }
}

TEST(GraphView, MarksAndTheirLabels) {
    struct Case {
        const char* equation;
        BigRational a, b, c;
        std::vector<std::string> roots;
        const char* vertex;     // "" for none
        const char* intercept;  // "" for none
    };
    const Case cases[] = {
        {"x² - x - 2", 1, -1, -2, {"−1", "2"}, "(0,5; −2,25)", "−2"},
        {"3x² - 2x - 4", 3, -2, -4, {"≈−0,87", "≈1,54"}, "≈(0,33; −4,33)", "−4"},
        {"9x² - 1", 9, 0, -1, {"≈−0,33", "≈0,33"}, "(0; −1)", ""},  // (0; c) is the vertex
        {"2x² - x", 2, -1, 0, {"0", "0,5"}, "(0,25; −0,125)", ""},  // (0; c) is the origin
        {"x² - 4x + 4", 1, -4, 4, {"2"}, "(2; 0)", "4"},
        {"x² + x + 1", 1, 1, 1, {}, "(−0,5; 0,75)", "1"},
        {"2x - 3", 0, 2, -3, {"1,5"}, "", "−3"},
        {"-4", 0, 0, -4, {}, "", "−4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        const View v = CheckedView(WithRoots(c.a, c.b, c.c));
        EXPECT_EQ(Labels(v.roots), c.roots);
        EXPECT_EQ(v.vertex ? v.vertex->label : "", c.vertex);
        EXPECT_EQ(v.intercept ? v.intercept->label : "", c.intercept);
    }
}

// Tick labels are decimals while they need at most three places and five digits before the
// comma, powers of ten otherwise; one form along an axis.
TEST(GraphView, TickLabelsInOneFormPerAxis) {
    // Which forms the labels of an axis take: with a power of ten (true) or without.
    auto forms = [](const std::vector<Tick>& ticks) {
        std::set<bool> powers;
        for (const Tick& t : ticks) {
            bool power = false;
            for (const char* digit : {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"}) {
                power = power || t.label.find(digit) != std::string::npos;
            }
            powers.insert(power);
        }
        return powers;
    };
    // x from about −0,007 to 0,002 would take 5·10⁻⁴ per cell, finer than a school's scale: Ox
    // is a sketch, with no numbers on it at all, and the caption says so.
    const View steep = CheckedView(WithRoots(0, 1000, 5));
    EXPECT_TRUE(steep.xScale.Schematic());
    EXPECT_TRUE(steep.xTicks.empty());
    EXPECT_NE(steep.scaleCaption.front().find("схематическ"), std::string::npos);
    const View huge = CheckedView(WithRoots(1, 0, -TenTo(6)));
    EXPECT_EQ(forms(huge.xTicks), std::set<bool>{false});
    EXPECT_EQ(forms(huge.yTicks), std::set<bool>{true});
}

// y = x² − 20x + 101 has its vertex at (10; 1) and (0; c) at 101: with 101 in the box the vertex
// would be a tenth of a cell above Ox. The box shows the vertex and its branches instead.
TEST(GraphView, NoRootsKeepTheVertexClearOfOx) {
    const View far = CheckedView(WithRoots(1, -20, 101));
    EXPECT_FALSE(far.intercept.has_value());
    EXPECT_GE(far.vertex->at.y - far.origin.y, 2 * kNoRootsGapCells);

    const View near = CheckedView(WithRoots(1, 4, 5));
    ASSERT_TRUE(near.intercept.has_value());
    EXPECT_EQ(near.intercept->label, "5");

    // Opening downwards, the same below Ox.
    const View down = CheckedView(WithRoots(-1, 20, -101));
    EXPECT_FALSE(down.intercept.has_value());
    EXPECT_LE(down.vertex->at.y - down.origin.y, -2 * kNoRootsGapCells);
}

// A finite part of an inequality's solution is drawn at least kLeastSolutionCells long, the scale
// of Ox made finer where the common one would squeeze it: (2; 3) beside (0; 6), (−0,5; 0,5).
TEST(GraphView, ASolutionBetweenTheRootsIsLongEnoughToSee) {
    const struct {
        const char* name;
        BigRational a, b, c;
    } cases[] = {
        {"x² − 5x + 6 < 0", 1, -5, 6},       {"4x² − 1 < 0", 4, 0, -1},
        {"100x² − 1 < 0", 100, 0, -1},       {"x² − 21x + 110 < 0", 1, -21, 110},
        {"−x² + 20x − 99 > 0", -1, 20, -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Equation eq = WithRoots(c.a, c.b, c.c);
        ASSERT_EQ(eq.roots.size(), 2u);
        eq.solution = {AxisPart{eq.roots[0], eq.roots[1], false, false}};
        const View v = CheckedView(eq);
        ASSERT_EQ(v.solution.size(), 1u);
        EXPECT_GE(v.solution[0].to - v.solution[0].from, kLeastSolutionCells - 1e-9);
    }
}

TEST(GraphView, VertexAtTheOrigin) {
    for (const BigRational& a : {BigRational(5), BigRational(-1), BigRational(1, 1000)}) {
        SCOPED_TRACE(a.str());
        const View v = CheckedView(WithRoots(a, 0, 0));
        ASSERT_TRUE(v.vertex.has_value());
        EXPECT_EQ(v.vertex->at.x, v.origin.x);
        EXPECT_EQ(v.vertex->at.y, v.origin.y);
        EXPECT_EQ(v.vertex->label, "(0; 0)");
        ASSERT_EQ(v.roots.size(), 1u);
        EXPECT_EQ(v.roots[0].label, "0");
        EXPECT_FALSE(v.intercept.has_value());
        // The branches rise (or fall) to the edge on both sides of Oy.
        EXPECT_LT(v.curve.front().x, v.origin.x);
        EXPECT_GT(v.curve.back().x, v.origin.x);
    }
}

TEST(GraphView, LinesAreDrawnStraight) {
    const View slanted = CheckedView(WithRoots(0, 2, -3));
    EXPECT_FALSE(slanted.vertex.has_value());
    EXPECT_EQ(slanted.curve.size(), 2u);

    const View level = CheckedView(WithRoots(0, 0, 3));
    ASSERT_EQ(level.curve.size(), 2u);
    const double height =
        level.origin.y + 3 / std::pow(10.0, level.yScale.exponent) / level.yScale.mantissa;
    EXPECT_NEAR(level.curve.front().y, height, 1e-9);
    EXPECT_NEAR(level.curve.back().y, height, 1e-9);

    // 0 = 0: the line is Ox itself, drawn across the box.
    const View zero = CheckedView(WithRoots(0, 0, 0));
    ASSERT_EQ(zero.curve.size(), 2u);
    EXPECT_EQ(zero.curve.front().x, 0);
    EXPECT_EQ(zero.curve.back().x, zero.box.columns);
    EXPECT_EQ(zero.curve.front().y, zero.origin.y);
    EXPECT_EQ(zero.curve.back().y, zero.origin.y);
    EXPECT_TRUE(zero.roots.empty());
    EXPECT_FALSE(zero.intercept.has_value());
}

// The same picture, or the same widened by whole cells on each side where the longer numbers'
// texts needed room clear of the axes («−1,67·10⁻³⁰¹» beside «−1,67»): then the origin moves by
// the cells added on the left and below, and the curve reaches farther.
void ExpectSamePicture(const View& v, const View& plain, int kx, int ky) {
    EXPECT_EQ(v.xScale, (Scale{plain.xScale.mantissa, plain.xScale.exponent + kx}));
    EXPECT_EQ(v.yScale, (Scale{plain.yScale.mantissa, plain.yScale.exponent + ky}));
    const int wider = v.box.columns - plain.box.columns;
    const int taller = v.box.rows - plain.box.rows;
    EXPECT_TRUE(wider >= 0 && wider % 2 == 0) << wider;
    EXPECT_TRUE(taller >= 0 && taller % 2 == 0) << taller;
    EXPECT_EQ(v.origin.x, plain.origin.x + wider / 2);
    EXPECT_EQ(v.origin.y, plain.origin.y + taller / 2);
    if (wider != 0 || taller != 0) {
        return;
    }
    ASSERT_EQ(v.curve.size(), plain.curve.size());
    for (std::size_t i = 0; i < plain.curve.size(); ++i) {
        EXPECT_NEAR(v.curve[i].x, plain.curve[i].x, 1e-9);
        EXPECT_NEAR(v.curve[i].y, plain.curve[i].y, 1e-9);
    }
}

// Stretching the picture by 10^k both ways (y = 10^k·f(x/10^k)) changes only the numbers on the
// axes, down to the rounding, even at 10^±300; so does stretching one axis when the scales
// already differ.
TEST(GraphView, SamePictureAtAnyMagnitude) {
    struct Base {
        const char* equation;
        BigRational a, b, c;
    };
    const Base bases[] = {
        {"3x² - 2x - 4", 3, -2, -4},     {"x² + x + 1", 1, 1, 1},
        {"-2x² + 5", -2, 0, 5},          {"5x²", 5, 0, 0},
        {"x² - 20x + 101", 1, -20, 101}, {"2x - 3", 0, 2, -3},
        {"x² - 10⁶", 1, 0, -TenTo(6)},
    };
    for (const Base& base : bases) {
        const View plain = CheckedView(WithRoots(base.a, base.b, base.c));
        for (int k : {-300, -151, -8, 8, 150, 300}) {
            SCOPED_TRACE(std::string(base.equation) + ", k = " + std::to_string(k));
            const BigRational t = TenTo(k);
            ExpectSamePicture(CheckedView(WithRoots(base.a / t, base.b, base.c * t)), plain, k, k);
            if (!plain.EqualScales()) {
                ExpectSamePicture(CheckedView(WithRoots(base.a * t, base.b * t, base.c * t)), plain,
                                  0, k);
                ExpectSamePicture(CheckedView(WithRoots(base.a / (t * t), base.b / t, base.c)),
                                  plain, k, 0);
            }
        }
    }
}

TEST(GraphView, SmallerBoxesStillHoldEverything) {
    for (GridSize available :
         {GridSize{8, 8}, GridSize{12, 30}, GridSize{40, 10}, GridSize{2, 2}}) {
        SCOPED_TRACE(std::to_string(available.columns) + "×" + std::to_string(available.rows));
        testing::CheckOptions options{available, false};
        for (const Equation& eq : {WithRoots(3, -2, -4), WithRoots(1, -20, 101),
                                   WithRoots(0, 2, -3), WithRoots(1, 0, -TenTo(6))}) {
            CheckedView(eq, options);
        }
    }
}

TEST(GraphView, NoViewBeyondTheRangeOfTheArithmetic) {
    EXPECT_TRUE(ViewOf(WithRoots(TenTo(850), 1, -TenTo(-850))).has_value());
    EXPECT_FALSE(ViewOf(WithRoots(TenTo(1000), 1, 1)).has_value());
    EXPECT_FALSE(ViewOf(WithRoots(1, TenTo(-1000), 1)).has_value());
    Equation badRoot = WithRoots(1, 0, -1);
    badRoot.roots[1] = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_FALSE(ViewOf(badRoot).has_value());
    badRoot.roots[1] = std::numeric_limits<long double>::infinity();
    EXPECT_FALSE(ViewOf(badRoot).has_value());
}

TEST(GraphVertex, ExactForTheWriteUp) {
    const Vertex v = VertexOf(3, -2, -4);
    EXPECT_EQ(v.x, BigRational(1, 3));
    EXPECT_EQ(v.y, BigRational(-13, 3));
    const Vertex huge = VertexOf(TenTo(-300), TenTo(300), 0);
    EXPECT_EQ(huge.x, -TenTo(600) / 2);
    EXPECT_EQ(huge.y, -TenTo(900) / 4);
}

}  // namespace
}  // namespace morvela::graph
