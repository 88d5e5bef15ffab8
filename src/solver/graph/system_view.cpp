#include "solver/graph/system_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "labels.h"
#include "number_labels.h"
#include "rounded.h"
#include "sketch.h"
#include "solver/texts.h"
#include "system_curves.h"
#include "ticks.h"

namespace morvela::graph {
namespace {

using SystemKind = Curve::Kind;

// Beyond the farthest place the picture must hold, an eighth of its width, so that the curves
// are seen running on past the points where they meet.
constexpr long double kBeyondPart = 0.125L;
// A parabola is shown at least out to where it has risen this many of its units above its vertex
// (in the direction its branches go), a hyperbola at least twice as far from its asymptote as its
// vertex: enough to be seen as what they are.
constexpr long double kParabolaRise = 4;
constexpr long double kHyperbolaReach = 2;
// How far the box is widened, two cells on each side at a time, looking for room for the texts.
constexpr int kMostSystemWidening = 6;
constexpr int kMostWideningForNames = 2;

struct SystemPlace {
    long double x;
    long double y;
};

bool SystemNumberInRange(const BigRational& v) {
    return v == 0 || std::llabs(MagnitudeBits(v)) <= kMaxCoefficientBits;
}

bool SystemValid(const SystemGraph& graph) {
    for (const SystemGraph::Drawn& drawn : graph.curves) {
        const Curve& k = drawn.curve;
        if (!SystemNumberInRange(k.a) || !SystemNumberInRange(k.b) || !SystemNumberInRange(k.c)) {
            return false;
        }
    }
    return std::all_of(graph.points.begin(), graph.points.end(), [](const MeetingPoint& p) {
        return std::isfinite(p.approxX) && std::isfinite(p.approxY);
    });
}

// The places a curve is to be seen through: where it turns, or where it comes nearest the
// origin, and for a circle the whole of it.
void AddPlacesOf(const Curve& curve, std::vector<SystemPlace>& places) {
    const long double a = Rounded(curve.a);
    const long double b = Rounded(curve.b);
    const long double c = Rounded(curve.c);
    switch (curve.kind) {
        case SystemKind::Line:  // the foot of the perpendicular from the origin
            places.push_back({-a * b / (1 + a * a), b / (1 + a * a)});
            break;
        case SystemKind::Vertical:
            places.push_back({c, 0});
            break;
        case SystemKind::ParabolaY:
        case SystemKind::ParabolaX: {
            const long double along = -b / (2 * a);
            const long double top = c - b * b / (4 * a);
            const long double half = std::sqrt(kParabolaRise / std::fabs(a));
            const long double risen = top + (a > 0 ? kParabolaRise : -kParabolaRise);
            for (const SystemPlace p : {SystemPlace{along, top}, SystemPlace{along - half, risen},
                                        SystemPlace{along + half, risen}}) {
                places.push_back(curve.kind == SystemKind::ParabolaY ? p : SystemPlace{p.y, p.x});
            }
            break;
        }
        case SystemKind::Circle: {
            const long double r = std::sqrt(c);
            places.push_back({a - r, b - r});
            places.push_back({a + r, b + r});
            break;
        }
        case SystemKind::Hyperbola: {
            const long double s = std::sqrt(std::fabs(c));
            for (const long double t : {s, -s, kHyperbolaReach * s, -kHyperbolaReach * s}) {
                places.push_back({a + t, b + c / t});
            }
            break;
        }
    }
}

// Where a line crosses the axes, as a pupil draws it through them, when that is near the rest of
// the picture: no farther from the origin than twice the farthest of `places`.
void AddInterceptsOf(const Curve& curve, std::vector<SystemPlace>& places) {
    long double reach = 1;
    for (const SystemPlace& p : places) {
        reach = std::max({reach, std::fabs(p.x), std::fabs(p.y)});
    }
    const long double a = Rounded(curve.a);
    const long double b = Rounded(curve.b);
    if (curve.kind != SystemKind::Line || a == 0 || b == 0) {
        return;
    }
    for (const SystemPlace p : {SystemPlace{0, b}, SystemPlace{-b / a, 0}}) {
        if (std::fabs(p.x) <= 2 * reach && std::fabs(p.y) <= 2 * reach) {
            places.push_back(p);
        }
    }
}

Extent SystemExtent(const SystemGraph& graph) {
    std::vector<SystemPlace> places{{0, 0}};
    for (const SystemGraph::Drawn& drawn : graph.curves) {
        AddPlacesOf(drawn.curve, places);
    }
    for (const MeetingPoint& p : graph.points) {
        places.push_back({p.approxX, p.approxY});
    }
    for (const SystemGraph::Drawn& drawn : graph.curves) {
        AddInterceptsOf(drawn.curve, places);
    }
    Extent e;
    for (const SystemPlace& p : places) {
        e.x.lo = std::min(e.x.lo, p.x);
        e.x.hi = std::max(e.x.hi, p.x);
        e.y.lo = std::min(e.y.lo, p.y);
        e.y.hi = std::max(e.y.hi, p.y);
    }
    for (Range* r : {&e.x, &e.y}) {
        const long double beyond = (r->hi - r->lo) * kBeyondPart;
        r->lo = r->lo < 0 ? r->lo - beyond : r->lo;
        r->hi = r->hi > 0 ? r->hi + beyond : r->hi;
    }
    if (e.x.hi - e.x.lo == 0) {
        e.x = {-1, 1};
    }
    if (e.y.hi - e.y.lo == 0) {
        e.y = {-1, 1};
    }
    return e;
}

// The same scale on both axes: the coarser of the two that fit.
Layout EqualLayout(const Extent& e, GridSize available) {
    const Layout apart{Fit(e.x, available.columns), Fit(e.y, available.rows), false};
    const Scale common = IsFiner(apart.x.scale, apart.y.scale) ? apart.y.scale : apart.x.scale;
    return {LayOut(e.x, common), LayOut(e.y, common), false};
}

// The point `part` of the way along the polyline, by its length.
Cell AlongPolyline(const std::vector<Cell>& line, double part) {
    double total = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        total += std::hypot(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y);
    }
    double left = total * part;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double step = std::hypot(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y);
        if (step > 0 && left <= step) {
            const double t = left / step;
            return {line[i].x + t * (line[i + 1].x - line[i].x),
                    line[i].y + t * (line[i + 1].y - line[i].y)};
        }
        left -= step;
    }
    return line.back();
}

// Places along the curve to write its name by: near the ends of its longest piece first, where
// a curve runs apart from the others, then nearer its middle.
std::vector<Cell> NamePlaces(const std::vector<std::vector<Cell>>& pieces) {
    std::vector<const std::vector<Cell>*> longest;
    for (const auto& piece : pieces) {
        longest.push_back(&piece);
    }
    std::stable_sort(longest.begin(), longest.end(),
                     [](const auto* p, const auto* q) { return p->size() > q->size(); });
    std::vector<Cell> places;
    for (const auto* piece : longest) {
        for (const double part : {0.85, 0.15, 0.7, 0.3, 0.55, 0.45}) {
            places.push_back(AlongPolyline(*piece, part));
        }
    }
    return places;
}

SystemView DrawnSystem(const SystemGraph& graph, const Layout& chosen, GridSize available,
                       int widen) {
    const Layout layout = Widened(chosen, widen, available);
    const Placer place(layout);
    SystemView sv;
    View& v = sv.axes;
    v.box = {layout.x.cells, layout.y.cells};
    v.origin = {static_cast<double>(layout.x.origin), static_cast<double>(layout.y.origin)};
    v.xScale = layout.x.scale;
    v.yScale = layout.y.scale;
    v.scaleCaption = ScaleCaption(v, available.columns);
    if (!v.xScale.Schematic()) {
        v.xTicks = AxisTicks(layout.x, Axis::X);
        v.yTicks = AxisTicks(layout.y, Axis::Y);
    }
    MoreCurves more;
    more.letters = graph.letters;
    for (std::size_t i = 0; i < graph.curves.size(); ++i) {
        sv.curves[i].pieces = CurvePieces(graph.curves[i].curve, layout, place);
        more.ink.insert(more.ink.end(), sv.curves[i].pieces.begin(), sv.curves[i].pieces.end());
        if (!graph.curves[i].name.empty()) {
            more.names.push_back({graph.curves[i].name, NamePlaces(sv.curves[i].pieces)});
        }
    }
    for (const MeetingPoint& p : graph.points) {
        more.points.push_back({place.At(p.approxX, p.approxY), MeetingPointText(p)});
    }
    WriteLabels(v, more);
    sv.points = std::move(more.points);
    std::size_t name = 0;
    for (std::size_t i = 0; i < graph.curves.size(); ++i) {
        if (!graph.curves[i].name.empty()) {
            sv.curves[i].name = std::move(more.names[name++].label);
        }
    }
    return sv;
}

// The texts left out for want of room: a point's value weighs more than any number of names.
int MissingTexts(const SystemView& sv) {
    int count = 0;
    for (const Mark& m : sv.points) {
        count += m.box ? 0 : 100;
    }
    for (const CurveView& c : sv.curves) {
        count += c.name ? 0 : 1;
    }
    return count;
}

}  // namespace

std::string MeetingPointText(const MeetingPoint& p) {
    return PairText(p.x ? ValueText(*p.x) : ApproximateText(p.approxX),
                    p.y ? ValueText(*p.y) : ApproximateText(p.approxY));
}

std::string SystemGraphDescription(const SystemGraph& graph) {
    std::string points;
    for (const MeetingPoint& point : graph.points) {
        points += (points.empty() ? "" : ", ") + MeetingPointText(point);
    }
    const std::string& first = graph.curves[0].name;
    const std::string& second = graph.curves[1].name;
    return points.empty() ? texts::Fill(texts::kSystemGraphApart, {first, second})
                          : texts::Fill(texts::kSystemGraphMeeting, {first, second, points});
}

std::optional<SystemView> SystemViewOf(const SystemGraph& graph, GridSize available) {
    if (!SystemValid(graph)) {
        return std::nullopt;
    }
    available.columns = std::max(available.columns, 2 * kMarginCells + 4);
    available.rows = std::max(available.rows, 2 * kMarginCells + 4);
    const Layout chosen = EqualLayout(SystemExtent(graph), available);
    std::optional<SystemView> best;
    int fewest = 0;
    for (int widen = 0; widen <= kMostSystemWidening; widen += 2) {
        if (best && fewest < 100 && widen > kMostWideningForNames) {
            break;  // every point written: the box is not made much larger for a name
        }
        SystemView sv = DrawnSystem(graph, chosen, available, widen);
        const int missing = MissingTexts(sv);
        if (best && sv.axes.box.columns == best->axes.box.columns &&
            sv.axes.box.rows == best->axes.box.rows) {
            break;  // no room to grow
        }
        if (!best || missing < fewest) {
            best = std::move(sv);
            fewest = missing;
        }
        if (missing == 0) {
            break;
        }
    }
    return best;
}

}  // namespace morvela::graph
