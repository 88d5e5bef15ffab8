#include "extent.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace morvela::graph {
namespace {

// The branches are shown a quarter beyond the farthest point they pass through.
constexpr long double kBeyond = 1.25L;
// With no real roots, out to 1.5 times the half-width: there the curve is 3.25 times as far from
// Ox as the vertex, so that the gap under the vertex reads as a gap and not as the whole picture.
constexpr long double kNoRootsWidth = 1.5L;
// y = ax² gives nothing to measure by but a: out to ±2,5/|a|, so that y = x² shows x from about
// −3 to 3 and y up to about 10, as in the textbook.
constexpr long double kBareParabolaWidth = 2.5L;
// A line through the origin, y = bx, has no length of its own either: x from −5 to 5.
constexpr long double kThroughOriginRun = 5;

Range Hull(std::initializer_list<long double> values) {
    Range r;
    for (long double v : values) {
        r.lo = std::min(r.lo, v);
        r.hi = std::max(r.hi, v);
    }
    return r;
}

Range WithRoots(Range r, const std::vector<long double>& roots) {
    for (long double v : roots) {
        r.lo = std::min(r.lo, v);
        r.hi = std::max(r.hi, v);
    }
    return r;
}

// With nothing else to measure by, x from −w to w where the leading term reaches 8: x³ from −2 to
// 2, x⁴ from about −1,7 to 1,7.
constexpr long double kBareRise = 8;

}  // namespace

Extent ParabolaExtent(const Shape& s, bool withIntercept) {
    long double w = s.discriminantSign < 0 ? kNoRootsWidth * s.halfWidth : s.halfWidth;
    if (withIntercept) {
        // (0; c) and its mirror image (2x₀; c), as a pupil plots them.
        w = std::max(w, std::fabs(s.vertexX));
    }
    for (long double x : s.extraX) {
        w = std::max(w, std::fabs(x - s.vertexX));
    }
    if (w == 0) {
        w = kBareParabolaWidth / std::fabs(s.a);
    }
    w *= kBeyond;
    Extent e;
    e.x = WithRoots(Hull({s.vertexX - w, s.vertexX + w}), s.roots);
    e.y = Hull({s.vertexY, s.vertexY + s.a * w * w});
    if (withIntercept) {
        e.y = Hull({e.y.lo, e.y.hi, s.c});
    }
    return e;
}

Extent LineExtent(const Shape& s) {
    Extent e;
    if (s.b != 0 && s.c != 0) {
        const long double root = -s.c / s.b;
        const long double pad = (kBeyond - 1) * std::fabs(root);
        e.x = Hull({root - pad, root + pad, -pad, pad});
        e.y = Hull({s.c, s.b * e.x.lo + s.c, s.b * e.x.hi + s.c});
    } else if (s.b != 0) {
        e.x = Hull({-kThroughOriginRun, kThroughOriginRun});
        e.y = Hull({-kThroughOriginRun * s.b, kThroughOriginRun * s.b});
    } else if (s.c != 0) {
        // A level line at the height c, as wide as it is high above Ox.
        e.x = Hull({-std::fabs(s.c), std::fabs(s.c)});
        e.y = Hull({s.c});
    } else {
        e.x = Hull({-kThroughOriginRun, kThroughOriginRun});
        e.y = e.x;
    }
    e.x = WithRoots(WithRoots(e.x, s.roots), s.extraX);
    if (!s.extraX.empty()) {
        e.y = Hull({e.y.lo, e.y.hi, s.b * e.x.lo + s.c, s.b * e.x.hi + s.c});
    }
    return e;
}

Extent PolynomialExtent(const Coefficients& p, const std::vector<long double>& roots,
                        const std::vector<long double>& extraX) {
    std::vector<long double> xs = RealRoots(Derivative(p));
    xs.insert(xs.end(), roots.begin(), roots.end());
    xs.insert(xs.end(), extraX.begin(), extraX.end());
    Extent e;
    e.x = WithRoots(e.x, xs);
    const long double width = e.x.hi - e.x.lo;
    if (width == 0) {
        const long double w = std::pow(kBareRise / std::fabs(p.back()),
                                       1.0L / static_cast<long double>(p.size() - 1));
        e.x = Hull({-w, w});
        e.y = Hull({ValueAt(p, -w), ValueAt(p, w)});
        return e;
    }
    e.x = Hull({e.x.lo - (kBeyond - 1) * width, e.x.hi + (kBeyond - 1) * width});
    e.y = Hull({p.front()});
    for (long double x : xs) {
        e.y = Hull({e.y.lo, e.y.hi, ValueAt(p, x)});
    }
    if (e.y.hi - e.y.lo == 0) {
        // Only roots at the origin and no turning points: the branches give the height.
        e.y = Hull({ValueAt(p, e.x.lo), ValueAt(p, e.x.hi)});
    }
    return e;
}

}  // namespace morvela::graph
