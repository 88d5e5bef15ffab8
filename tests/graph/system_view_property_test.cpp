// Pictures of systems built backwards from chosen points, with the curves anywhere on the grid:
// a line and a parabola (in x or in y) through two points, a hyperbola with its centre off the
// origin and a line through two of its points, a circle with its centre off the origin and a line
// through one of its points. Each picture is checked whole (system_checks.h): both curves on the
// grid, every point marked on both and labelled, every text clear of the others and the curves.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solver/graph/system_view.h"
#include "support/random_ints.h"
#include "system_checks.h"

namespace morvela::graph {
namespace {

using Points = morvela::testing::RandomInts;

MeetingPoint Exact(const BigRational& x, const BigRational& y) {
    return {x, y, x.convert_to<long double>(), y.convert_to<long double>()};
}

// The line p·x + q·y = p·x1 + q·y1 through (x1; y1) along (−q; p), as collected.
SecondDegree LineThrough(const BigRational& x1, const BigRational& y1, const BigRational& dx,
                         const BigRational& dy) {
    return {0, 0, 0, dy, -dx, dx * y1 - dy * x1};
}

void Check(const SecondDegree& first, const SecondDegree& second, std::vector<MeetingPoint> points,
           const std::string& what) {
    SCOPED_TRACE(what);
    SystemGraph graph;
    for (const auto& [index, equation] : {std::pair{0, first}, std::pair{1, second}}) {
        const std::optional<Curve> curve = CurveOf(equation);
        ASSERT_TRUE(curve);
        graph.curves[static_cast<std::size_t>(index)] = {*curve, index == 0 ? "y = a" : "b"};
    }
    graph.points = std::move(points);
    const std::optional<SystemView> view = SystemViewOf(graph);
    ASSERT_TRUE(view);
    testing::CheckSystemView(graph, *view);
}

std::string Pair(const BigRational& x, const BigRational& y) {
    return "(" + x.str() + "; " + y.str() + ")";
}

TEST(SystemViewProperty, ALineAndAParabolaThroughTwoPoints) {
    Points gen;
    for (int round = 0; round < 60; ++round) {
        const BigRational x1 = gen.Between(-6, 6);
        const BigRational x2 = x1 + gen.Between(1, 6);
        const BigRational y1 = gen.Between(-6, 6);
        const BigRational y2 = gen.Between(-6, 6);
        const BigRational a = BigRational(gen.NonZero(-4, 4)) / gen.Between(1, 2);
        const BigRational b = (y1 - y2 - a * (x1 * x1 - x2 * x2)) / (x1 - x2);
        const BigRational c = y1 - a * x1 * x1 - b * x1;
        const SecondDegree line = LineThrough(x1, y1, x2 - x1, y2 - y1);
        // y = ax² + bx + c, and the same turned over: x = ay² + by + c through the swapped points.
        Check({-a, 0, 0, -b, 1, -c}, line, {Exact(x1, y1), Exact(x2, y2)},
              "y = parabola through " + Pair(x1, y1) + ", " + Pair(x2, y2));
        const SecondDegree swappedLine = LineThrough(y1, x1, y2 - y1, x2 - x1);
        std::vector<MeetingPoint> swapped = {Exact(y1, x1), Exact(y2, x2)};
        if (y2 < y1) {
            std::swap(swapped[0], swapped[1]);
        }
        if (y1 != y2) {
            Check({0, 0, -a, 1, -b, -c}, swappedLine, swapped,
                  "x = parabola through " + Pair(y1, x1) + ", " + Pair(y2, x2));
        }
    }
}

TEST(SystemViewProperty, AHyperbolaOffTheOriginAndALineThroughTwoOfItsPoints) {
    Points gen;
    for (int round = 0; round < 60; ++round) {
        const BigRational p = gen.Between(-4, 4);
        const BigRational q = gen.Between(-4, 4);
        const BigRational k = gen.NonZero(-12, 12);
        // Two points of (x − p)(y − q) = k, on one branch or on both.
        const BigRational s1 = gen.NonZero(-6, 6);
        BigRational s2 = gen.NonZero(-6, 6);
        if (s2 == s1) {
            s2 = -s1;
        }
        const BigRational x1 = p + s1, y1 = q + k / s1;
        const BigRational x2 = p + s2, y2 = q + k / s2;
        // xy − q·x − p·y + pq − k = 0.
        const SecondDegree hyperbola{0, 1, 0, -q, -p, p * q - k};
        std::vector<MeetingPoint> points = {Exact(x1, y1), Exact(x2, y2)};
        if (x2 < x1) {
            std::swap(points[0], points[1]);
        }
        Check(hyperbola, LineThrough(x1, y1, x2 - x1, y2 - y1), points,
              "hyperbola centre " + Pair(p, q) + ", k = " + k.str() + " through " + Pair(x1, y1) +
                  ", " + Pair(x2, y2));
    }
}

TEST(SystemViewProperty, ACircleOffTheOriginAndALineThroughOneOfItsPoints) {
    Points gen;
    for (int round = 0; round < 60; ++round) {
        const BigRational p = gen.Between(-5, 5);
        const BigRational q = gen.Between(-5, 5);
        const BigRational x1 = p + gen.Between(-5, 5);
        const BigRational y1 = q + gen.NonZero(-5, 5);
        const BigRational dx = gen.Between(-3, 3);
        const BigRational dy = gen.NonZero(-3, 3);
        // The line's other point on the circle: P1 + t·d with t = −2(P1 − C)·d / |d|².
        const BigRational t = -2 * ((x1 - p) * dx + (y1 - q) * dy) / (dx * dx + dy * dy);
        const BigRational x2 = x1 + t * dx, y2 = y1 + t * dy;
        const BigRational r2 = (x1 - p) * (x1 - p) + (y1 - q) * (y1 - q);
        // x² + y² − 2p·x − 2q·y + p² + q² − r² = 0.
        const SecondDegree circle{1, 0, 1, -2 * p, -2 * q, p * p + q * q - r2};
        std::vector<MeetingPoint> points = {Exact(x1, y1)};
        if (t != 0) {
            points.push_back(Exact(x2, y2));
        }
        Check(circle, LineThrough(x1, y1, dx, dy), points,
              "circle centre " + Pair(p, q) + " through " + Pair(x1, y1) + ", " + Pair(x2, y2));
    }
}

}  // namespace
}  // namespace morvela::graph
