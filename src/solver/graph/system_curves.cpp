#include "system_curves.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "rounded.h"

namespace morvela::graph {
namespace {

using Kind = Curve::Kind;
using PointAt = std::function<Cell(long double)>;
using Pieces = std::vector<std::vector<Cell>>;

// A first pass of even steps finds every turn of the curve; each step is then halved where its
// chord strays, at most kMostHalvings times.
constexpr int kFirstSteps = 64;
constexpr int kMostHalvings = 16;

double Distance(Cell p, Cell a, Cell b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool Strays(const PointAt& at, long double t0, Cell p0, long double t1, Cell p1) {
    for (long double part : {0.25L, 0.5L, 0.75L}) {
        if (Distance(at(t0 + (t1 - t0) * part), p0, p1) > kCurveToleranceCells) {
            return true;
        }
    }
    return false;
}

void Refine(const PointAt& at, long double t0, Cell p0, long double t1, Cell p1, int depth,
            std::vector<Cell>& out) {
    if (depth < kMostHalvings && Strays(at, t0, p0, t1, p1)) {
        const long double mid = (t0 + t1) / 2;
        const Cell m = at(mid);
        Refine(at, t0, p0, mid, m, depth + 1, out);
        Refine(at, mid, m, t1, p1, depth + 1, out);
        return;
    }
    out.push_back(p1);
}

std::vector<Cell> Traced(const PointAt& at, long double from, long double to) {
    std::vector<Cell> points{at(from)};
    for (int i = 0; i < kFirstSteps; ++i) {
        const long double t0 = from + (to - from) * i / kFirstSteps;
        const long double t1 = from + (to - from) * (i + 1) / kFirstSteps;
        Refine(at, t0, at(t0), t1, at(t1), 0, points);
    }
    return points;
}

// The segment from a to b cut to the box (Liang–Barsky); false when none of it is inside.
bool Clip(Cell& a, Cell& b, GridSize box) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x, box.columns - a.x, a.y, box.rows - a.y};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        (p[i] < 0 ? enter : leave) = p[i] < 0 ? std::max(enter, t) : std::min(leave, t);
    }
    if (enter > leave) {
        return false;
    }
    // An end inside the box stays as it is, so that the next segment starts where this one ends.
    const Cell from = a;
    if (enter > 0) {
        a = {from.x + enter * dx, from.y + enter * dy};
    }
    if (leave < 1) {
        b = {from.x + leave * dx, from.y + leave * dy};
    }
    return true;
}

// The polyline's runs inside the box, each a piece of its own.
void AddClipped(const std::vector<Cell>& line, GridSize box, Pieces& pieces) {
    std::vector<Cell> piece;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        Cell a = line[i];
        Cell b = line[i + 1];
        if (!Clip(a, b, box)) {
            continue;
        }
        if (piece.empty() || piece.back() != a) {
            if (piece.size() > 1) {
                pieces.push_back(std::move(piece));
            }
            piece = {a};
        }
        piece.push_back(b);
    }
    if (piece.size() > 1) {
        pieces.push_back(std::move(piece));
    }
}

// The box's edges in the equation's numbers, a cell beyond it on every side.
struct Bounds {
    long double left;
    long double right;
    long double bottom;
    long double top;
};

Bounds BoundsOf(const Layout& layout) {
    const long double ux = Units(layout.x.scale);
    const long double uy = Units(layout.y.scale);
    return {(-1 - layout.x.origin) * ux, (layout.x.cells + 1 - layout.x.origin) * ux,
            (-1 - layout.y.origin) * uy, (layout.y.cells + 1 - layout.y.origin) * uy};
}

// The two branches of (x − a)(y − b) = c, each traced along the logarithm of its distance from
// the asymptote x = a, so that the steps are as fine where it turns as where it runs straight.
void AddHyperbola(const Curve& curve, const Bounds& e, const Placer& place, GridSize box,
                  Pieces& pieces) {
    const long double a = Rounded(curve.a);
    const long double b = Rounded(curve.b);
    const long double c = Rounded(curve.c);
    const long double highest = std::max(std::fabs(e.top - b), std::fabs(e.bottom - b));
    for (const int side : {1, -1}) {
        const long double farthest = side > 0 ? e.right - a : a - e.left;
        const long double nearest = std::fabs(c) / highest;
        if (farthest <= nearest) {
            continue;  // the branch is outside the box
        }
        const PointAt at = [&](long double u) {
            const long double s = side * std::exp(u);
            return place.At(a + s, b + c / s);
        };
        AddClipped(Traced(at, std::log(nearest), std::log(farthest)), box, pieces);
    }
}

// Where along its axis the parabola t ↦ a·t² + b·t + c stays between `low` and `high`, which hold
// its vertex: out from the vertex to where it leaves them, within [from, to].
std::pair<long double, long double> ParabolaSpan(long double a, long double b, long double c,
                                                 long double low, long double high,
                                                 long double from, long double to) {
    const long double vertex = -b / (2 * a);
    const long double top = c - b * b / (4 * a);
    const long double half = std::sqrt(std::fabs(((a > 0 ? high : low) - top) / a));
    return {std::max(from, vertex - half), std::min(to, vertex + half)};
}

}  // namespace

Pieces CurvePieces(const Curve& curve, const Layout& layout, const Placer& place) {
    const GridSize box{layout.x.cells, layout.y.cells};
    const Bounds e = BoundsOf(layout);
    const long double a = Rounded(curve.a);
    const long double b = Rounded(curve.b);
    const long double c = Rounded(curve.c);
    Pieces pieces;
    switch (curve.kind) {
        case Kind::Line:
            AddClipped({place.At(e.left, a * e.left + b), place.At(e.right, a * e.right + b)}, box,
                       pieces);
            break;
        case Kind::Vertical:
            AddClipped({place.At(c, e.bottom), place.At(c, e.top)}, box, pieces);
            break;
        case Kind::ParabolaY: {
            const auto [from, to] = ParabolaSpan(a, b, c, e.bottom, e.top, e.left, e.right);
            AddClipped(
                Traced([&](long double x) { return place.At(x, (a * x + b) * x + c); }, from, to),
                box, pieces);
            break;
        }
        case Kind::ParabolaX: {
            const auto [from, to] = ParabolaSpan(a, b, c, e.left, e.right, e.bottom, e.top);
            AddClipped(
                Traced([&](long double y) { return place.At((a * y + b) * y + c, y); }, from, to),
                box, pieces);
            break;
        }
        case Kind::Circle: {
            const long double r = std::sqrt(c);
            const long double turn = 2 * std::numbers::pi_v<long double>;
            AddClipped(Traced(
                           [&](long double t) {
                               return place.At(a + r * std::cos(t), b + r * std::sin(t));
                           },
                           0, turn),
                       box, pieces);
            break;
        }
        case Kind::Hyperbola:
            AddHyperbola(curve, e, place, box, pieces);
            break;
    }
    return pieces;
}

}  // namespace morvela::graph
