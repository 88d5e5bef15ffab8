#include "solver/graph/view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "curve.h"
#include "extent.h"
#include "labels.h"
#include "number_labels.h"
#include "polynomial.h"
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
// A caller's rounded number within this share of a short decimal is taken for that decimal, so
// that a hole at 2 or an end at 1,5 is written «2» and «1,5», not «≈2».
constexpr long double kSameNumber = 1e-15L;

struct Layout {
    AxisLayout x;
    AxisLayout y;
    bool withIntercept = true;
};

bool InRange(const BigRational& v, long long bits) {
    return v == 0 || std::llabs(MagnitudeBits(v)) <= bits;
}

bool AllFinite(const std::vector<long double>& values) {
    return std::all_of(values.begin(), values.end(),
                       [](long double v) { return std::isfinite(v); });
}

bool Valid(const Equation& eq, const std::vector<BigRational>& p) {
    if (p.size() > kMostDegree + 1) {
        return false;
    }
    const long long bits = p.size() > 3 ? kMaxPolynomialBits : kMaxCoefficientBits;
    if (!std::all_of(p.begin(), p.end(), [&](const BigRational& v) { return InRange(v, bits); })) {
        return false;
    }
    for (const AxisPart& part : eq.solution) {
        if ((part.from && !std::isfinite(*part.from)) || (part.to && !std::isfinite(*part.to))) {
            return false;
        }
    }
    return AllFinite(eq.roots) && AllFinite(eq.holes);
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

// The vertex and the discriminant are given for a parabola only.
Shape ShapeOf(const Equation& eq, const std::optional<Vertex>& vertex, const BigRational& d) {
    Shape s;
    s.parabola = vertex.has_value();
    s.a = Rounded(eq.a);
    s.b = Rounded(eq.b);
    s.c = Rounded(eq.c);
    s.roots = eq.roots;
    s.extraX = ExtraPlaces(eq);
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

// Both scales the same where the picture stays readable, each its own otherwise.
std::pair<Layout, Layout> EqualAndApart(const Extent& e, GridSize available, bool withIntercept) {
    const Layout apart{Fit(e.x, available.columns), Fit(e.y, available.rows), withIntercept};
    const Scale common = IsFiner(apart.x.scale, apart.y.scale) ? apart.y.scale : apart.x.scale;
    return {Layout{LayOut(e.x, common), LayOut(e.y, common), withIntercept}, apart};
}

bool Readable(const Layout& layout) {
    return layout.x.span >= kLeastSpanCells && layout.y.span >= kLeastSpanCells;
}

// With no real roots the vertex must stand clear of Ox; when (0; c) is so far up the curve that
// it cannot, the box gives up (0; c) and shows the vertex and its branches.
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

// The decimal of at most three places that v is up to the caller's rounding, if there is one.
std::optional<BigRational> ShortDecimal(long double v) {
    constexpr long double kPlaces = 1000;
    if (std::fabs(v) >= 1e15L) {
        return std::nullopt;
    }
    const long double thousandths = std::round(v * kPlaces);
    if (std::fabs(thousandths / kPlaces - v) > kSameNumber * std::max(1.0L, std::fabs(v))) {
        return std::nullopt;
    }
    return BigRational(static_cast<long long>(thousandths), 1000);
}

std::string PlaceText(long double v) {
    const auto exact = ShortDecimal(v);
    return exact ? ValueText(*exact) : ApproximateText(v);
}

bool Near(long double x, long double y) {
    return std::fabs(x - y) <= 1e-12L * std::max(1.0L, std::fabs(y));
}

bool AtAnyOf(long double x, const std::vector<long double>& values) {
    return std::any_of(values.begin(), values.end(), [x](long double v) { return Near(x, v); });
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

// What the two kinds of function hand on to the parts every view has.
struct Sketch {
    Layout layout;
    View view;
    bool opensUp = true;
};

Sketch QuadraticSketch(const Equation& eq, GridSize available) {
    std::optional<Vertex> vertex;
    BigRational discriminant;
    if (eq.a != 0) {
        vertex = VertexOf(eq.a, eq.b, eq.c);
        discriminant = eq.b * eq.b - 4 * eq.a * eq.c;
    }
    const Shape s = ShapeOf(eq, vertex, discriminant);
    Sketch sketch{ChooseForQuadratic(s, available), {}, eq.a >= 0};
    const Layout& layout = sketch.layout;
    const Placer place(layout);
    View& v = sketch.view;
    if (vertex) {
        v.vertex = Mark{place.At(s.vertexX, s.vertexY),
                        "(" + ValueText(vertex->x) + "; " + ValueText(vertex->y) + ")"};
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

// A root's label: exact when the nearest thousandth is a root exactly.
std::string PolynomialRootText(const std::vector<BigRational>& p, long double r) {
    constexpr long double kThousandths = 1000;
    if (std::fabs(r) < 1e15L) {
        const BigRational nearest(static_cast<long long>(std::round(r * kThousandths)), 1000);
        if (ExactValueAt(p, nearest) == 0) {
            return ValueText(nearest);
        }
    }
    return ApproximateText(r);
}

Sketch PolynomialSketch(const Equation& eq, const std::vector<BigRational>& p,
                        const Coefficients& rounded, GridSize available) {
    const Extent e = PolynomialExtent(rounded, eq.roots, ExtraPlaces(eq));
    const auto [equal, apart] = EqualAndApart(e, available, true);
    Sketch sketch{Readable(equal) ? equal : apart, {}, true};
    const Layout& layout = sketch.layout;
    const Placer place(layout);
    View& v = sketch.view;
    for (long double r : eq.roots) {
        if (!AtAnyOf(r, eq.holes)) {
            v.roots.push_back({place.At(r, 0), PolynomialRootText(p, r)});
        }
    }
    if (p.front() != 0 && !AtAnyOf(0, eq.holes)) {
        v.intercept = Mark{place.At(0, rounded.front()), ValueText(p.front())};
    }
    // The polynomial in cells: its coefficients times (units per cell of x)^k over those of y,
    // exactly, then rounded.
    const BigRational ux = layout.x.scale.Value();
    const BigRational uy = layout.y.scale.Value();
    Coefficients k;
    BigRational power = 1;
    for (const BigRational& c : p) {
        k.push_back(Rounded(c * power / uy));
        power *= ux;
    }
    const Cell origin{static_cast<double>(layout.x.origin), static_cast<double>(layout.y.origin)};
    v.curve = PolynomialCurve(k, origin, origin.x, {layout.x.cells, layout.y.cells});
    return sketch;
}

// A hole on Ox is labelled as a root would be, one elsewhere with its coordinates, one at the
// vertex with the vertex's.
void AddHoles(const Equation& eq, const Coefficients& rounded, const Placer& place, View& v) {
    for (long double h : eq.holes) {
        if (AtAnyOf(h, eq.roots)) {
            v.holes.push_back({place.At(h, 0), PlaceText(h)});
        } else if (v.vertex && std::fabs(place.X(h) - v.vertex->at.x) < 1e-9) {
            v.holes.push_back({v.vertex->at, v.vertex->label});
        } else {
            const long double y = ValueAt(rounded, h);
            v.holes.push_back({place.At(h, y), "(" + PlaceText(h) + "; " + PlaceText(y) + ")"});
        }
    }
}

// The parts along Ox, their infinite ends run to the box's edge (+∞ to the arrow's base), and
// the finite ends that are no root or hole with their labels.
void AddSolution(const Equation& eq, const Placer& place, View& v) {
    auto labelEnd = [&](long double x) {
        const Cell at = place.At(x, 0);
        if (!AtAnyOf(x, eq.roots) && !AtAnyOf(x, eq.holes) &&
            std::none_of(v.ends.begin(), v.ends.end(), [&](const Mark& m) { return m.at == at; })) {
            v.ends.push_back({at, PlaceText(x)});
        }
    };
    for (const AxisPart& part : eq.solution) {
        SolutionPart drawn{0, v.box.columns - kArrowLengthCells};
        if (part.from) {
            drawn.from = static_cast<double>(place.X(*part.from));
            drawn.fromFilled = part.fromIncluded;
            labelEnd(*part.from);
        }
        if (part.to) {
            drawn.to = static_cast<double>(place.X(*part.to));
            drawn.toFilled = part.toIncluded;
            labelEnd(*part.to);
        }
        v.solution.push_back(drawn);
    }
}

std::vector<std::string> ScaleCaption(const View& v, int width) {
    if (v.EqualScales()) {
        return {texts::Fill(texts::kGraphScaleBoth, {ScaleText(v.xScale)})};
    }
    std::string x = texts::Fill(texts::kGraphScaleX, {ScaleText(v.xScale)});
    std::string y = texts::Fill(texts::kGraphScaleY, {ScaleText(v.yScale)});
    std::string both = x + std::string(texts::kGraphScaleJoin) + y;
    if (SizeOf(both).width <= width) {
        return {std::move(both)};
    }
    return {std::move(x), std::move(y)};
}

}  // namespace

Equation PolynomialEquation(const std::vector<BigRational>& coefficients,
                            std::vector<long double> roots) {
    Equation eq;
    auto at = [&](std::size_t k) { return k < coefficients.size() ? coefficients[k] : 0; };
    eq.c = at(0);
    eq.b = at(1);
    eq.a = at(2);
    if (coefficients.size() > 3) {
        eq.higher.assign(coefficients.begin() + 3, coefficients.end());
    }
    eq.roots = std::move(roots);
    return eq;
}

std::vector<BigRational> CoefficientsOf(const Equation& eq) {
    std::vector<BigRational> p = {eq.c, eq.b, eq.a};
    p.insert(p.end(), eq.higher.begin(), eq.higher.end());
    while (p.size() > 1 && p.back() == 0) {
        p.pop_back();
    }
    return p;
}

std::optional<View> ViewOf(const Equation& eq, GridSize available) {
    const std::vector<BigRational> p = CoefficientsOf(eq);
    if (!Valid(eq, p)) {
        return std::nullopt;
    }
    available.columns = std::max(available.columns, kLeastBoxCells);
    available.rows = std::max(available.rows, kLeastBoxCells);
    Coefficients rounded;
    for (const BigRational& c : p) {
        rounded.push_back(Rounded(c));
    }

    Sketch sketch =
        p.size() > 3 ? PolynomialSketch(eq, p, rounded, available) : QuadraticSketch(eq, available);
    const Layout& layout = sketch.layout;
    const Placer place(layout);
    View& v = sketch.view;
    v.box = {layout.x.cells, layout.y.cells};
    v.origin = {static_cast<double>(layout.x.origin), static_cast<double>(layout.y.origin)};
    v.xScale = layout.x.scale;
    v.yScale = layout.y.scale;
    v.scaleCaption = ScaleCaption(v, available.columns);
    v.xTicks = AxisTicks(layout.x, Axis::X);
    v.yTicks = AxisTicks(layout.y, Axis::Y);
    AddHoles(eq, rounded, place, v);
    AddSolution(eq, place, v);
    WriteLabels(v, sketch.opensUp);
    return std::move(v);
}

}  // namespace morvela::graph
