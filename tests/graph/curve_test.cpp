#include "curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvela::graph {
namespace {

constexpr GridSize kBox{30, 24};

bool OnEdge(Cell p, GridSize box) {
    return p.x == 0 || p.x == box.columns || p.y == 0 || p.y == box.rows;
}

// Distance from (x, y) to Y = k(X − vx)² + vy, measured down or across, whichever is less; past
// the vertex, the distance to the vertex.
long double Distance(long double k, long double vx, long double vy, long double x, long double y) {
    const long double dx = x - vx;
    const long double dy = y - vy;
    const long double down = std::fabs(k * dx * dx - dy);
    const long double t = dy / k;
    const long double across =
        t >= 0 ? std::fabs(std::fabs(dx) - std::sqrt(t)) : std::hypot(dx, dy);
    return std::min(down, across);
}

// From the flattest to the steepest parabola the painters may get, both ways up: every chord
// within the tolerance, the ends on the edge, and never more runs than the bound in curve.h.
TEST(ParabolaCurve, EveryChordWithinToleranceAtAnySteepness) {
    const long double bound = std::ceil(std::sqrt(kBox.rows / kCurveToleranceCells)) + 1;
    for (long double k : {1e-12L, 1e-3L, 0.5L, 3.0L, 1e4L, 1e12L, 1e300L}) {
        for (int sign : {1, -1}) {
            const long double kk = sign * k;
            // Places a double holds exactly, so that the points' rounding to doubles is theirs.
            const long double vx = 11.375L;
            const long double vy = sign > 0 ? 3.75L : 20.125L;
            SCOPED_TRACE(static_cast<double>(kk));
            const std::vector<Cell> curve = ParabolaCurve(kk, vx, vy, kBox);
            ASSERT_GE(curve.size(), 2u);
            EXPECT_LE(curve.size(), bound + 1);
            EXPECT_TRUE(OnEdge(curve.front(), kBox));
            EXPECT_TRUE(OnEdge(curve.back(), kBox));
            EXPECT_LE(curve.front().x, vx);
            EXPECT_GE(curve.back().x, vx);
            for (std::size_t i = 1; i < curve.size(); ++i) {
                const Cell& p = curve[i - 1];
                const Cell& q = curve[i];
                EXPECT_LE(Distance(kk, vx, vy, q.x, q.y), 1e-9L);
                EXPECT_LE(Distance(kk, vx, vy, (p.x + q.x) / 2, (p.y + q.y) / 2),
                          kCurveToleranceCells + 1e-9L)
                    << "chord " << i;
            }
        }
    }
}

TEST(ParabolaCurve, NeedleAndLevelLineAtTheLimits) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const std::vector<Cell> needle = ParabolaCurve(inf, 7, 5, kBox);
    ASSERT_EQ(needle.size(), 3u);
    EXPECT_EQ(needle[0].x, 7);
    EXPECT_EQ(needle[0].y, kBox.rows);
    EXPECT_EQ(needle[1].y, 5);
    EXPECT_EQ(needle[2].y, kBox.rows);

    const std::vector<Cell> level = ParabolaCurve(0, 7, 5, kBox);
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level.front().x, 0);
    EXPECT_EQ(level.back().x, kBox.columns);
    EXPECT_EQ(level.front().y, 5);
    EXPECT_EQ(level.back().y, 5);
}

TEST(LineCurve, EndsOnTheEdgeAtAnySlope) {
    for (long double slope : {0.0L, 0.5L, -2.0L, 1e6L, -1e-6L, 1e300L}) {
        SCOPED_TRACE(static_cast<double>(slope));
        const long double x = 9;
        const long double y = 13;
        const std::vector<Cell> line = LineCurve(slope, x, y, kBox);
        ASSERT_EQ(line.size(), 2u);
        for (const Cell& p : line) {
            EXPECT_TRUE(OnEdge(p, kBox)) << p.x << "; " << p.y;
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, kBox.columns);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, kBox.rows);
            // On the line, measured down or across.
            const long double down = std::fabs(y + slope * (p.x - x) - p.y);
            const long double across = std::fabs(x + (p.y - y) / slope - p.x);
            EXPECT_LE(std::min(down, slope != 0 ? across : down), 1e-9L);
        }
        EXPECT_LE(line[0].x, line[1].x);
        if (slope != 0) {
            EXPECT_NE(line[0].y, line[1].y) << "both ends on one edge";
        }
    }
}

}  // namespace
}  // namespace morvela::graph
