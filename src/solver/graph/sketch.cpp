#include "sketch.h"

#include <algorithm>
#include <cmath>

#include "scale_ladder.h"

namespace morvela::graph {
namespace {

// The scales are the same on both axes unless that leaves the numbers of one axis fewer cells
// than this: a root, the origin and the vertex in four cells can still be told apart and labelled.
constexpr double kLeastSpanCells = 4;

}  // namespace

std::pair<Layout, Layout> EqualAndApart(const Extent& e, GridSize available, bool withIntercept) {
    const Layout apart{Fit(e.x, available.columns), Fit(e.y, available.rows), withIntercept};
    const Scale common = IsFiner(apart.x.scale, apart.y.scale) ? apart.y.scale : apart.x.scale;
    return {Layout{LayOut(e.x, common), LayOut(e.y, common), withIntercept}, apart};
}

Layout Widened(Layout layout, int cells, GridSize available) {
    const auto grow = [cells](AxisLayout& axis, int most) {
        const int each = std::min(cells, (most - axis.cells) / 2);
        if (each > 0) {
            axis.cells += 2 * each;
            axis.origin += each;
        }
    };
    grow(layout.x, available.columns);
    grow(layout.y, available.rows);
    return layout;
}

bool Readable(const Layout& layout) {
    return layout.x.span >= kLeastSpanCells && layout.y.span >= kLeastSpanCells;
}

bool Near(long double x, long double y) {
    return std::fabs(x - y) <= 1e-12L * std::max(1.0L, std::fabs(y));
}

bool AtAnyOf(long double x, const std::vector<long double>& values) {
    return std::any_of(values.begin(), values.end(), [x](long double v) { return Near(x, v); });
}

// The places along Ox besides the roots the view must hold.
std::vector<long double> ExtraPlaces(const Equation& eq) {
    std::vector<long double> xs = eq.holes;
    for (const AxisPart& part : eq.solution) {
        for (const auto& end : {part.from, part.to}) {
            if (end) {
                xs.push_back(*end);
            }
        }
    }
    return xs;
}

}  // namespace morvela::graph
