#include "solver/graph/view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "curve.h"
#include "extent.h"
#include "number_labels.h"
#include "rounded.h"
#include "scale_ladder.h"
#include "solver/texts.h"
#include "ticks.h"

namespace morvela::graph {
namespace {

// The scales are the same on both axes unless that leaves the numbers of one axis fewer cells
// than this: a root, the origin and the vertex in four cells can still be told apart and labelled.
constexpr double kLeastSpanCells = 4;
// A smaller box than this has no room for the margins and a picture between them.
constexpr int kLeastBoxCells = 2 * kMarginCells + 4;

struct Layout {
    AxisLayout x;
    AxisLayout y;
    bool withIntercept = true;
};

bool InRange(const BigRational& v) {
    return v == 0 || std::llabs(MagnitudeBits(v)) <= kMaxCoefficientBits;
}

// The vertex and the discriminant are given for a parabola only.
Shape ShapeOf(const Equation& eq, const std::optional<Vertex>& vertex, const BigRational& d) {
    Shape s;
    s.parabola = vertex.has_value();
    s.a = Rounded(eq.a);
    s.b = Rounded(eq.b);
    s.c = Rounded(eq.c);
    s.roots = eq.roots;
    if (s.parabola) {
        s.vertexX = Rounded(vertex->x);
        s.vertexY = Rounded(vertex->y);
        s.discriminantSign = d.sign();
        s.halfWidth = std::sqrt(std::fabs(Rounded(d))) / (2 * std::fabs(s.a));
    }
    return s;
}

double VertexGap(const Shape& s, const Layout& layout) {
    return static_cast<double>(std::fabs(s.vertexY) / Units(layout.y.scale));
}

// Both scales the same where the picture stays readable, each its own otherwise. With no real
// roots the vertex must stand clear of Ox; when (0; c) is so far up the curve that it cannot,
// the box gives up (0; c) and shows the vertex and its branches.
Layout Choose(const Shape& s, GridSize available) {
    const bool noRoots = s.parabola && s.discriminantSign < 0;
    Layout fallback;
    for (bool withIntercept : {true, false}) {
        const Extent e = s.parabola ? ParabolaExtent(s, withIntercept) : LineExtent(s);
        const Layout apart{Fit(e.x, available.columns), Fit(e.y, available.rows), withIntercept};
        const Scale common = IsFiner(apart.x.scale, apart.y.scale) ? apart.y.scale : apart.x.scale;
        const Layout equal{LayOut(e.x, common), LayOut(e.y, common), withIntercept};
        const bool equalReadable =
            equal.x.span >= kLeastSpanCells && equal.y.span >= kLeastSpanCells;
        for (const Layout* layout : {&equal, &apart}) {
            if (layout == &equal && !equalReadable) {
                continue;
            }
            if (!noRoots || VertexGap(s, *layout) >= kNoRootsGapCells) {
                return *layout;
            }
        }
        fallback = apart;
    }
    return fallback;
}

// The roots in exact form when they are rational, for their labels; empty otherwise.
std::vector<BigRational> RationalRoots(const Equation& eq, const BigRational& d) {
    if (eq.a == 0) {
        return eq.b == 0 ? std::vector<BigRational>{} : std::vector{BigRational(-eq.c / eq.b)};
    }
    if (d < 0) {
        return {};
    }
    const auto root = RationalSqrt(d);
    if (!root) {
        return {};
    }
    BigRational low = (-eq.b - *root) / (2 * eq.a);
    BigRational high = (-eq.b + *root) / (2 * eq.a);
    if (d == 0) {
        return {low};
    }
    if (high < low) {
        std::swap(low, high);
    }
    return {low, high};
}

class Placer {
  public:
    explicit Placer(const Layout& layout)
        : layout_(layout), unitsX_(Units(layout.x.scale)), unitsY_(Units(layout.y.scale)) {}

    long double X(long double x) const { return layout_.x.origin + x / unitsX_; }
    long double Y(long double y) const { return layout_.y.origin + y / unitsY_; }
    Cell At(long double x, long double y) const {
        return {static_cast<double>(X(x)), static_cast<double>(Y(y))};
    }

  private:
    const Layout& layout_;
    long double unitsX_;
    long double unitsY_;
};

std::vector<Mark> RootMarks(const Equation& eq, const BigRational& d, const Placer& place) {
    const std::vector<BigRational> exact = RationalRoots(eq, d);
    std::vector<Mark> marks;
    for (std::size_t i = 0; i < eq.roots.size(); ++i) {
        const long double r = eq.roots[i];
        marks.push_back({place.At(r, 0), exact.size() == eq.roots.size() ? ValueText(exact[i])
                                                                         : ApproximateText(r)});
    }
    return marks;
}

std::vector<Cell> Curve(const Equation& eq, const Shape& s, const Layout& layout,
                        const Placer& place) {
    const GridSize box{layout.x.cells, layout.y.cells};
    if (s.parabola) {
        // a · (units per cell of x)² / (units per cell of y), worked out exactly: with the vertex
        // far from Oy it can be far beyond the range of the rounded numbers.
        const BigRational ux = layout.x.scale.Value();
        const BigRational k = eq.a * ux * ux / layout.y.scale.Value();
        return ParabolaCurve(Rounded(k), place.X(s.vertexX), place.Y(s.vertexY), box);
    }
    const long double slope = Rounded(eq.b * layout.x.scale.Value() / layout.y.scale.Value());
    return LineCurve(slope, place.X(0), place.Y(s.c), box);
}

}  // namespace

std::optional<View> ViewOf(const Equation& eq, GridSize available) {
    if (!InRange(eq.a) || !InRange(eq.b) || !InRange(eq.c) ||
        !std::all_of(eq.roots.begin(), eq.roots.end(),
                     [](long double r) { return std::isfinite(r); })) {
        return std::nullopt;
    }
    available.columns = std::max(available.columns, kLeastBoxCells);
    available.rows = std::max(available.rows, kLeastBoxCells);

    std::optional<Vertex> vertex;
    BigRational discriminant;
    if (eq.a != 0) {
        vertex = VertexOf(eq.a, eq.b, eq.c);
        discriminant = eq.b * eq.b - 4 * eq.a * eq.c;
    }
    const Shape s = ShapeOf(eq, vertex, discriminant);
    const Layout layout = Choose(s, available);
    const Placer place(layout);

    View v;
    v.box = {layout.x.cells, layout.y.cells};
    v.origin = {static_cast<double>(layout.x.origin), static_cast<double>(layout.y.origin)};
    v.xScale = layout.x.scale;
    v.yScale = layout.y.scale;
    if (!v.EqualScales()) {
        v.yScaleCaption = std::string(texts::kGraphYScaleCaption) + ScaleText(v.yScale);
    }
    v.xTicks = AxisTicks(layout.x, Axis::X);
    v.yTicks = AxisTicks(layout.y, Axis::Y);
    if (vertex) {
        v.vertex = Mark{place.At(s.vertexX, s.vertexY),
                        "(" + ValueText(vertex->x) + "; " + ValueText(vertex->y) + ")"};
    }
    v.roots = RootMarks(eq, discriminant, place);
    const bool interceptIsVertex = vertex && eq.b == 0;
    if (layout.withIntercept && eq.c != 0 && !interceptIsVertex) {
        v.intercept = Mark{place.At(0, s.c), ValueText(eq.c)};
    }
    v.curve = Curve(eq, s, layout, place);
    return v;
}

}  // namespace morvela::graph
