#include "curve.h"

#include <algorithm>
#include <cmath>

namespace morvela::graph {
namespace {

Cell At(long double x, long double y, GridSize box) {
    // Rounding may put a point a hair outside; the box is where the painters clip.
    return {static_cast<double>(std::clamp<long double>(x, 0, box.columns)),
            static_cast<double>(std::clamp<long double>(y, 0, box.rows))};
}

// A polynomial's height in cells at X.
struct CellPolynomial {
    const Coefficients& k;
    Cell origin;
    long double At(long double x) const { return origin.y + ValueAt(k, x - origin.x); }
};

constexpr long double kStepCells = 0.25L;
constexpr int kEndBisections = 60;
constexpr int kMostSplits = 24;

bool Inside(long double y, GridSize box) {
    return y >= 0 && y <= box.rows;
}

// From x inside the box towards `side` (the box's left or right edge): the last x still inside.
long double ReachTowards(const CellPolynomial& f, long double x, long double side, GridSize box) {
    const long double step = side < x ? -kStepCells : kStepCells;
    long double inside = x;
    for (;;) {
        const long double next = std::abs(side - inside) <= kStepCells ? side : inside + step;
        if (!Inside(f.At(next), box)) {
            long double outside = next;
            for (int i = 0; i < kEndBisections; ++i) {
                const long double mid = (inside + outside) / 2;
                (Inside(f.At(mid), box) ? inside : outside) = mid;
            }
            return inside;
        }
        inside = next;
        if (inside == side) {
            return side;
        }
    }
}

bool ChordStrays(const CellPolynomial& f, long double x0, long double y0, long double x1,
                 long double y1) {
    for (long double t : {0.25L, 0.5L, 0.75L}) {
        const long double x = x0 + (x1 - x0) * t;
        if (std::fabs(f.At(x) - (y0 + (y1 - y0) * t)) > kCurveToleranceCells) {
            return true;
        }
    }
    return false;
}

void Sample(const CellPolynomial& f, long double x0, long double y0, long double x1, long double y1,
            int splits, GridSize box, std::vector<Cell>& points) {
    if (splits < kMostSplits && ChordStrays(f, x0, y0, x1, y1)) {
        const long double mid = (x0 + x1) / 2;
        const long double y = f.At(mid);
        Sample(f, x0, y0, mid, y, splits + 1, box, points);
        Sample(f, mid, y, x1, y1, splits + 1, box, points);
        return;
    }
    points.push_back(At(x1, y1, box));
}

// Where the arc ends at x: on the side of the box, or on its top or bottom edge.
Cell EndAt(const CellPolynomial& f, long double x, GridSize box) {
    Cell end = At(x, f.At(x), box);
    if (x != 0 && x != box.columns) {
        end.y = end.y > box.rows / 2.0 ? box.rows : 0;
    }
    return end;
}

}  // namespace

std::vector<Cell> PolynomialCurve(const Coefficients& k, Cell origin, long double anchorX,
                                  GridSize box) {
    const CellPolynomial f{k, origin};
    const long double left = ReachTowards(f, anchorX, 0, box);
    const long double right = ReachTowards(f, anchorX, box.columns, box);
    std::vector<Cell> points = {EndAt(f, left, box)};
    const int runs = std::max(1, static_cast<int>(std::ceil((right - left) / kStepCells)));
    long double x0 = left;
    long double y0 = points.front().y;
    for (int i = 1; i <= runs; ++i) {
        const long double x1 = i == runs ? right : left + (right - left) * i / runs;
        const long double y1 = i == runs ? EndAt(f, right, box).y : f.At(x1);
        Sample(f, x0, y0, x1, y1, 0, box, points);
        x0 = x1;
        y0 = y1;
    }
    return points;
}

std::vector<Cell> ParabolaCurve(long double k, long double vertexX, long double vertexY,
                                GridSize box) {
    const long double columns = box.columns;
    // The edge the branches leave by, and how high they rise up to it.
    const long double edge = k > 0 ? box.rows : 0;
    const long double rise = std::fabs(edge - vertexY);
    const long double reach = std::isinf(k) ? 0 : std::sqrt(rise / std::fabs(k));
    const long double left = std::max(0.0L, vertexX - reach);
    const long double right = std::min(columns, vertexX + reach);
    // The share of the curve's width inside the box, from the clipped reach on either side: the
    // difference right − left is lost to rounding for a needle.
    const long double shown =
        reach > 0 ? (std::min(reach, vertexX) + std::min(reach, columns - vertexX)) / (2 * reach)
                  : 1;
    const auto runs =
        static_cast<int>(std::max(1.0L, std::ceil(shown * std::sqrt(rise / kCurveToleranceCells))));

    auto y = [&](long double x) {
        if (std::isinf(k)) {
            return x == vertexX ? vertexY : edge;
        }
        const long double dx = x - vertexX;
        return k * dx * dx + vertexY;
    };
    std::vector<Cell> points;
    points.reserve(static_cast<std::size_t>(runs) + 1);
    for (int i = 0; i <= runs; ++i) {
        const long double x = left + (right - left) * i / runs;
        points.push_back(At(x, y(x), box));
    }
    // An end inside the box's width is where the curve crosses its top (or bottom) edge.
    if (vertexX - reach >= 0) {
        points.front().y = static_cast<double>(edge);
    }
    if (vertexX + reach <= columns) {
        points.back().y = static_cast<double>(edge);
    }
    // A needle narrower than a double can tell apart collapses to its two sides and its tip.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const Cell& p, const Cell& q) { return p.x == q.x && p.y == q.y; }),
                 points.end());
    return points;
}

std::vector<Cell> LineCurve(long double slope, long double x, long double y, GridSize box) {
    long double left = 0;
    long double right = box.columns;
    if (slope != 0) {
        // Where the line crosses the bottom and the top edge.
        const long double atBottom = x - y / slope;
        const long double atTop = x + (box.rows - y) / slope;
        left = std::max(left, std::min(atBottom, atTop));
        right = std::min(right, std::max(atBottom, atTop));
    }
    // An end strictly inside the box's width lies on the bottom or the top edge: the right end on
    // the top one when the line rises.
    auto end = [&](long double at, bool isRight) {
        Cell p = At(at, y + slope * (at - x), box);
        if (at != 0 && at != box.columns) {
            p.y = (slope > 0) == isRight ? box.rows : 0;
        }
        return p;
    };
    return {end(left, false), end(right, true)};
}

}  // namespace morvela::graph
