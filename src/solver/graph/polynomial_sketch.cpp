/*
 * Builds the sketch of a polynomial of degree three or more. The box is chosen from the rounded
 * coefficients, the roots and the extra places along Ox. The roots and (0; p(0)) are then marked
 * and labelled, and the curve is traced from the exact coefficients rescaled to cells. The exact
 * coefficients serve the labels and the rescaling, while the rounded ones only size the box and
 * place the intercept.
 */
#include <cmath>

#include "curve.h"
#include "number_labels.h"
#include "rounded.h"
#include "sketch.h"

namespace morvela::graph {
namespace {

// A root's label: exact when the nearest thousandth is a root exactly.
std::string PolynomialRootText(const std::vector<BigRational>& p, long double r) {
    constexpr long double kThousandths = 1000;
    // Past 10^15 the product r·1000 could no longer be cast to long long, so the exact test is
    // skipped there. For example, r = 1.4999999 rounds to 1500/1000 = 3/2, and if p(3/2) is
    // exactly 0 the label is the exact value.
    if (std::fabs(r) < 1e15L) {
        const BigRational nearest(static_cast<long long>(std::round(r * kThousandths)), 1000);
        if (ExactValueAt(p, nearest) == 0) {
            return ValueText(nearest);
        }
    }
    return ApproximateText(r);
}

}  // namespace

Sketch PolynomialSketch(const Equation& eq, const std::vector<BigRational>& p,
                        const Coefficients& rounded, GridSize available, int widen) {
    const Extent e = PolynomialExtent(rounded, eq.roots, ExtraPlaces(eq));
    const auto [equal, apart] = EqualAndApart(e, available, true);
    // The equal-scale layout is kept only while both axes stay readable; otherwise each axis takes
    // its own scale.
    Sketch sketch{Widened(Readable(equal) ? equal : apart, widen, available), {}, true};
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
    // power holds ux^k for coefficient k, so the rescaled coefficients come out as c0/uy,
    // c1·ux/uy, c2·ux²/uy, and so on.
    for (const BigRational& c : p) {
        k.push_back(Rounded(c * power / uy));
        power *= ux;
    }
    const Cell origin{static_cast<double>(layout.x.origin), static_cast<double>(layout.y.origin)};
    v.curve = PolynomialCurve(k, origin, origin.x, {layout.x.cells, layout.y.cells});
    return sketch;
}

}  // namespace morvela::graph
