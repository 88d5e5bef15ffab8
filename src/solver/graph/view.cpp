/*
 * Turns an Equation into a View laid out on the grid. CoefficientsOf lists the coefficients with
 * trailing zeros trimmed, and Valid rejects oversized coefficients and non-finite roots, holes or
 * solution bounds. ViewOf rounds the coefficients once, then builds views through Completed in
 * boxes widened by 0, 2, 4 and 6 cells. TextsOnAxes scores each view, and the search keeps the
 * view whose texts the axes cross least. GraphRows and GraphColumns give the full size, caption
 * rows included.
 */
#include "solver/graph/view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "extra_marks.h"
#include "labels.h"
#include "rounded.h"
#include "sketch.h"
#include "solver/texts.h"
#include "ticks.h"

namespace morvela::graph {
namespace {

// A smaller box than this has no room for the margins and a picture between them.
constexpr int kLeastBoxCells = 2 * kMarginCells + 4;

// Zero passes without a size check. Otherwise the absolute value of MagnitudeBits must be within
// bits, so a negative bit count is bounded the same way as a positive one.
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
    // Past three coefficients, meaning degree three or more after trimming, the looser
    // kMaxPolynomialBits cap applies; up to a quadratic, kMaxCoefficientBits applies.
    const long long bits = p.size() > 3 ? kMaxPolynomialBits : kMaxCoefficientBits;
    if (!std::all_of(p.begin(), p.end(), [&](const BigRational& v) { return InRange(v, bits); })) {
        return false;
    }
    for (const AxisPart& part : eq.solution) {
        // A bound that is absent passes; only a bound that is present and infinite or NaN rejects
        // the equation.
        if ((part.from && !std::isfinite(*part.from)) || (part.to && !std::isfinite(*part.to))) {
            return false;
        }
    }
    return AllFinite(eq.roots) && AllFinite(eq.holes);
}

// How far a box is widened, on each side, looking for room for its texts.
constexpr int kMostWidening = 6;

// The view of the function in the box of the sketch widened by `widen` cells on each side.
View Completed(const Equation& eq, const std::vector<BigRational>& p, const Coefficients& rounded,
               GridSize available, int widen) {
    // Degree three or more goes to PolynomialSketch with both exact and rounded coefficients; up
    // to a quadratic, QuadraticSketch reads the equation itself.
    Sketch sketch = p.size() > 3 ? PolynomialSketch(eq, p, rounded, available, widen)
                                 : QuadraticSketch(eq, available, widen);
    const Layout& layout = sketch.layout;
    const Placer place(layout);
    View& v = sketch.view;
    v.box = {layout.x.cells, layout.y.cells};
    v.origin = {static_cast<double>(layout.x.origin), static_cast<double>(layout.y.origin)};
    v.xScale = layout.x.scale;
    v.yScale = layout.y.scale;
    // The caption depends only on the two scales and the available width, so it can be written
    // before the ticks and marks.
    v.scaleCaption = ScaleCaption(v, available.columns);
    if (!v.xScale.Schematic()) {
        v.xTicks = AxisTicks(layout.x, Axis::X);
    }
    if (!v.yScale.Schematic()) {
        v.yTicks = AxisTicks(layout.y, Axis::Y);
    }
    AddHoles(eq, rounded, place, v);
    AddSolution(eq, place, v);
    WriteLabels(v, sketch.opensUp);
    // v is a reference into sketch, so the view is moved out of it rather than copied.
    return std::move(v);
}

// The texts that an axis runs through.
int TextsOnAxes(const View& v) {
    // Strict comparisons mean a box that only touches an axis along its edge does not count as
    // crossed.
    const auto crossed = [&](const Box& b) {
        return (b.bottom < v.origin.y && v.origin.y < b.top) ||
               (b.left < v.origin.x && v.origin.x < b.right);
    };
    int count = 0;
    for (const std::vector<Mark>* marks : {&v.roots, &v.holes, &v.ends}) {
        for (const Mark& m : *marks) {
            // A mark or tick with no box adds nothing; the bool adds 0 or 1.
            count += m.box && crossed(*m.box);
        }
    }
    for (const std::optional<Mark>* mark : {&v.vertex, &v.intercept}) {
        count += *mark && (*mark)->box && crossed(*(*mark)->box);
    }
    for (const std::vector<Tick>* ticks : {&v.xTicks, &v.yTicks}) {
        for (const Tick& t : *ticks) {
            count += t.box && crossed(*t.box);
        }
    }
    return count;
}

}  // namespace

std::vector<std::string> ScaleCaption(const View& v, int width) {
    if (v.xScale.Schematic() && v.yScale.Schematic()) {
        return {std::string(texts::kGraphSketch)};
    }
    if (v.EqualScales()) {
        return {texts::Fill(texts::kGraphScaleBoth, {ScaleText(v.xScale)})};
    }
    std::string x = v.xScale.Schematic() ? std::string(texts::kGraphSketchX)
                                         : texts::Fill(texts::kGraphScaleX, {ScaleText(v.xScale)});
    std::string y = v.yScale.Schematic() ? std::string(texts::kGraphSketchY)
                                         : texts::Fill(texts::kGraphScaleY, {ScaleText(v.yScale)});
    std::string both = x + std::string(texts::kGraphScaleJoin) + y;
    // The two halves share one row only when they fit the width; otherwise x and y get a row each.
    if (SizeOf(both).width <= width) {
        return {std::move(both)};
    }
    return {std::move(x), std::move(y)};
}

Equation PolynomialEquation(const std::vector<BigRational>& coefficients,
                            std::vector<long double> roots) {
    Equation eq;
    // Missing low coefficients read 0, so a one-coefficient list still sets a, b and c.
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
    // At least one coefficient is kept, so the zero polynomial gives {0}. For example, a = 0, b =
    // 2, c = 1 gives {1, 2}, which leads to the quadratic sketch.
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
    // Undersized requests are raised to kLeastBoxCells, 8 cells.
    available.columns = std::max(available.columns, kLeastBoxCells);
    available.rows = std::max(available.rows, kLeastBoxCells);
    Coefficients rounded;
    for (const BigRational& c : p) {
        rounded.push_back(Rounded(c));
    }

    // The tightest box whose texts all stand clear of the axes; failing that, of the boxes two,
    // four, … cells wider on each side, the one with the fewest texts an axis crosses.
    std::optional<View> best;
    int fewest = 0;
    for (int widen = 0; widen <= kMostWidening; widen += 2) {
        View v = Completed(eq, p, rounded, available, widen);
        const int crossed = TextsOnAxes(v);
        // A box the same size as the best one so far ends the search, even if it was not the last
        // one tried.
        const bool grew =
            !best || v.box.columns != best->box.columns || v.box.rows != best->box.rows;
        if (!grew) {
            break;
        }
        // Only a strictly smaller count replaces the best view, so a tie keeps the tighter box.
        if (!best || crossed < fewest) {
            best = std::move(v);
            fewest = crossed;
        }
        if (crossed == 0) {
            break;
        }
    }
    return best;
}

int GraphRows(const View& view) {
    return view.box.rows + static_cast<int>(view.scaleCaption.size());
}

int GraphColumns(const View& view) {
    double width = view.box.columns;
    for (const std::string& row : view.scaleCaption) {
        width = std::max(width, SizeOf(row).width);
    }
    // Caption widths can be fractional, so the widest row is rounded up to whole cells.
    return static_cast<int>(std::ceil(width));
}

}  // namespace morvela::graph
