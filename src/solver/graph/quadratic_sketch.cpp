#include <algorithm>
#include <cmath>

#include "curve.h"
#include "number_labels.h"
#include "rounded.h"
#include "scale_ladder.h"
#include "sketch.h"

namespace morvela::graph {
namespace {

// The vertex and the discriminant are given for a parabola only.
Shape ShapeOf(const Equation& eq, const std::optional<Vertex>& vertex, const BigRational& d) {
    Shape s;
    s.parabola = vertex.has_value();
    s.a = Rounded(eq.a);
    s.b = Rounded(eq.b);
    s.c = Rounded(eq.c);
    s.roots = eq.roots;
    s.extraX = ExtraPlaces(eq);
    for (const AxisPart& part : eq.solution) {
        if (part.from && part.to) {
            const long double length = *part.to - *part.from;
            s.shortestPart = s.shortestPart ? std::min(*s.shortestPart, length) : length;
        }
    }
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

bool SolutionWideEnough(const Shape& s, const Layout& layout) {
    return !s.shortestPart ||
           static_cast<double>(*s.shortestPart / Units(layout.x.scale)) >= kLeastSolutionCells;
}

// With no real roots the vertex must stand clear of Ox, and a finite part of an inequality's
// solution must be at least kLeastSolutionCells long; when (0; c) is so far up the curve that
// they cannot, the box gives up (0; c) and shows the vertex and its branches.
Layout ChooseForQuadratic(const Shape& s, GridSize available) {
    const bool noRoots = s.parabola && s.discriminantSign < 0;
    Layout fallback;
    for (bool withIntercept : {true, false}) {
        const Extent e = s.parabola ? ParabolaExtent(s, withIntercept) : LineExtent(s);
        const auto [equal, apart] = EqualAndApart(e, available, withIntercept);
        for (const Layout* layout : {&equal, &apart}) {
            if (layout == &equal && !Readable(equal)) {
                continue;
            }
            if ((!noRoots || VertexGap(s, *layout) >= kNoRootsGapCells) &&
                SolutionWideEnough(s, *layout)) {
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

}  // namespace

Sketch QuadraticSketch(const Equation& eq, GridSize available, int widen) {
    std::optional<Vertex> vertex;
    BigRational discriminant;
    if (eq.a != 0) {
        vertex = VertexOf(eq.a, eq.b, eq.c);
        discriminant = eq.b * eq.b - 4 * eq.a * eq.c;
    }
    const Shape s = ShapeOf(eq, vertex, discriminant);
    Sketch sketch{Widened(ChooseForQuadratic(s, available), widen, available), {}, eq.a >= 0};
    const Layout& layout = sketch.layout;
    const Placer place(layout);
    View& v = sketch.view;
    if (vertex) {
        v.vertex = Mark{place.At(s.vertexX, s.vertexY), PointText(vertex->x, vertex->y)};
    }
    const std::vector<BigRational> exact = RationalRoots(eq, discriminant);
    for (std::size_t i = 0; i < eq.roots.size(); ++i) {
        const long double r = eq.roots[i];
        if (!AtAnyOf(r, eq.holes)) {
            v.roots.push_back({place.At(r, 0), exact.size() == eq.roots.size()
                                                   ? ValueText(exact[i])
                                                   : ApproximateText(r)});
        }
    }
    const bool interceptIsVertex = vertex && eq.b == 0;
    if (layout.withIntercept && eq.c != 0 && !interceptIsVertex && !AtAnyOf(0, eq.holes)) {
        v.intercept = Mark{place.At(0, s.c), ValueText(eq.c)};
    }
    const GridSize box{layout.x.cells, layout.y.cells};
    if (s.parabola) {
        // a · (units per cell of x)² / (units per cell of y), worked out exactly: with the vertex
        // far from Oy it can be far beyond the range of the rounded numbers.
        const BigRational ux = layout.x.scale.Value();
        const BigRational k = eq.a * ux * ux / layout.y.scale.Value();
        v.curve = ParabolaCurve(Rounded(k), place.X(s.vertexX), place.Y(s.vertexY), box);
    } else {
        const long double slope = Rounded(eq.b * layout.x.scale.Value() / layout.y.scale.Value());
        v.curve = LineCurve(slope, place.X(0), place.Y(s.c), box);
    }
    return sketch;
}

}  // namespace morvela::graph
