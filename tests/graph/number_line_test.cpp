// The interval method's number line laid out on the grid: points in order on grid crossings, each
// value under its point and clear of the others and of the hatching, the signs over their
// intervals and the hatching under the answer's, as the data say.
#include "solver/graph/number_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solver/graph/view.h"
#include "solver/texts.h"

namespace morvela::graph {
namespace {

using P = NumberLine::Point;

struct LineCase {
    std::string name;
    NumberLine line;
    int columns = kExerciseBookGraph.columns;
};

// The hatching's band under the line and the line itself, as boxes a text must keep off.
Box Band(const NumberLineView& v, const NumberLineView::Span& s) {
    return {s.from, v.lineY - kHatchDepthCells, s.to, v.lineY};
}

void CheckLayout(const LineCase& c, const NumberLineView& v) {
    SCOPED_TRACE(c.name);
    const auto& points = c.line.points;
    ASSERT_EQ(v.points.size(), points.size());
    EXPECT_EQ(v.lineY, std::round(v.lineY)) << "the line off the grid";
    EXPECT_GT(v.lineY, 0);
    EXPECT_LT(v.lineY, v.rows);
    EXPECT_EQ(v.lineEnd, v.columns);

    std::vector<Label> texts = {v.letter};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& p = v.points[i];
        EXPECT_EQ(p.x, std::round(p.x)) << "a point off the grid";
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, v.lineEnd - kArrowLengthCells);
        if (i > 0) {
            EXPECT_GT(p.x, v.points[i - 1].x) << "points out of order";
        }
        EXPECT_EQ(p.filled, points[i].filled);
        EXPECT_EQ(p.label.text, points[i].label);
        EXPECT_NEAR((p.label.box.left + p.label.box.right) / 2, p.x, 1e-9) << "not under its point";
        EXPECT_LT(p.label.box.top, v.lineY - kRingRadiusCells) << "not under the line";
        texts.push_back(p.label);
    }

    // One sign over each interval that has one, between its ends.
    std::size_t sign = 0;
    for (std::size_t i = 0; i < c.line.signs.size() && i <= points.size(); ++i) {
        ASSERT_LT(sign, v.signs.size());
        const Label& s = v.signs[sign++];
        EXPECT_EQ(s.text, c.line.signs[i] > 0 ? "+" : "\u2212");
        const double mid = (s.box.left + s.box.right) / 2;
        if (i > 0) {
            EXPECT_GT(s.box.left, v.points[i - 1].x + kRingRadiusCells);
        }
        if (i < points.size()) {
            EXPECT_LT(s.box.right, v.points[i].x - kRingRadiusCells);
        }
        EXPECT_GT(mid, 0);
        EXPECT_LT(mid, v.lineEnd - kArrowLengthCells);
        EXPECT_GT(s.box.bottom, v.lineY + kArrowHalfWidthCells) << "not over the line";
        EXPECT_LE(s.box.top, v.rows);
        texts.push_back(s);
    }
    EXPECT_EQ(sign, v.signs.size());

    // The hatching: exactly the intervals the data mark, from point to point, the outer ones to
    // the box's edge and to the arrow's base.
    std::vector<NumberLineView::Span> expected;
    for (std::size_t i = 0; i < c.line.hatched.size() && i <= points.size(); ++i) {
        if (c.line.hatched[i]) {
            expected.push_back(
                {i == 0 ? 0 : v.points[i - 1].x, i == points.size() ? -1 : v.points[i].x});
        }
    }
    ASSERT_EQ(v.hatched.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(v.hatched[i].from, expected[i].from);
        if (expected[i].to < 0) {
            EXPECT_LE(v.hatched[i].to, v.lineEnd - kArrowLengthCells);
            EXPECT_GT(v.hatched[i].to, v.points.empty() ? 0 : v.points.back().x);
        } else {
            EXPECT_EQ(v.hatched[i].to, expected[i].to);
        }
    }

    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Box& b = texts[i].box;
        SCOPED_TRACE("text «" + texts[i].text + "»");
        EXPECT_TRUE(b.left >= 0 && b.right <= v.columns && b.bottom >= 0 && b.top <= v.rows)
            << "outside the box";
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(b.Overlaps(texts[j].box)) << "over «" << texts[j].text << "»";
        }
        for (const auto& span : v.hatched) {
            EXPECT_FALSE(b.Overlaps(Band(v, span))) << "over the hatching";
        }
    }
}

TEST(NumberLine, TheIntervalMethodsPictures) {
    const LineCase cases[] = {
        {"x² − 5x + 6 > 0",
         {{P{2, "2", false}, P{3, "3", false}}, {1, -1, 1}, {true, false, true}}},
        {"(x − 2)/(x + 3) ≥ 0",
         {{P{-3, "−3", false}, P{2, "2", true}}, {1, -1, 1}, {true, false, true}}},
        {"x(x − 2)(x + 4) ≥ 0",
         {{P{-4, "−4", true}, P{0, "0", true}, P{2, "2", true}},
          {-1, 1, -1, 1},
          {false, true, false, true}}},
        {"(x − 1)²(x + 2) ≤ 0, a double zero keeps the sign",
         {{P{-2, "−2", true}, P{1, "1", true}}, {-1, 1, 1}, {true, false, false}}},
        {"irrational and fractional ends",
         {{P{-0.5L, "−1/2", false}, P{-0.41L, "1 − √2", true}, P{0.38L, "(3 − √5)/2", true},
           P{2.41L, "1 + √2", false}},
          {1, -1, 1, -1, 1},
          {false, true, false, true, false}}},
        {"x² + 1 > 0: no points, every x", {{}, {1}, {true}}},
        {"a single point", {{P{3, "3", true}}, {1, 1}, {false, false}}},
        // Eight wide values in a narrow box: written in two staggered rows.
        {"a crowd of wide values",
         {{P{1, "(1 − √17)/8", true}, P{2, "(3 − √17)/8", true}, P{3, "(5 − √17)/8", true},
           P{4, "(7 − √17)/8", true}, P{5, "(1 + √17)/8", true}, P{6, "(3 + √17)/8", true},
           P{7, "(5 + √17)/8", true}, P{8, "(7 + √17)/8", true}},
          {1, -1, 1, -1, 1, -1, 1, -1, 1},
          {true, false, true, false, true, false, true, false, true}},
         30},
    };
    for (const LineCase& c : cases) {
        CheckLayout(c, LayOutNumberLine(c.line, c.columns));
    }
}

// Values of an ordinary width fit the graph's columns in one row; the number line is at least as
// roomy as the data need, and each value stands in the row under the hatching.
TEST(NumberLine, OneRowOfValuesInTheGraphsWidth) {
    const NumberLine line{
        {P{-4, "−4", true}, P{-1, "−1", false}, P{0, "0", true}, P{3, "3", false}, P{5, "5", true}},
        {1, -1, 1, -1, 1, -1},
        {true, false, true, false, true, false}};
    const NumberLineView v = LayOutNumberLine(line, kExerciseBookGraph.columns);
    EXPECT_LE(v.columns, kExerciseBookGraph.columns);
    for (const auto& p : v.points) {
        EXPECT_EQ(p.label.box.top, v.points.front().label.box.top) << p.label.text;
    }
    EXPECT_EQ(v.letter.text, texts::kNumberLineAxis);
}

// Data the write-up should not give (fewer signs or hatching flags than intervals) draw what they
// say and nothing more.
TEST(NumberLine, ShortDataDrawWhatTheySay) {
    const NumberLine line{{P{1, "1", true}, P{2, "2", false}}, {1}, {}};
    const NumberLineView v = LayOutNumberLine(line, kExerciseBookGraph.columns);
    EXPECT_EQ(v.signs.size(), 1u);
    EXPECT_TRUE(v.hatched.empty());
    EXPECT_EQ(v.points.size(), 2u);
}

}  // namespace
}  // namespace morvela::graph
