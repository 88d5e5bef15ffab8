#include "axis_layout.h"

#include <cmath>

#include "scale_ladder.h"

namespace morvela::graph {
namespace {

// A range end that is a whole number of cells up to rounding counts as that whole number, so
// that 2 at 0,5 per cell takes 4 cells and not 5.
constexpr long double kSnap = 1e-9L;

}  // namespace

AxisLayout LayOut(Range range, Scale scale) {
    const long double units = Units(scale);
    const long double below = std::floor(range.lo / units + kSnap);
    const long double above = std::ceil(range.hi / units - kSnap);
    AxisLayout axis;
    axis.scale = scale;
    axis.cells = static_cast<int>(above - below) + 2 * kMarginCells;
    axis.origin = kMarginCells - static_cast<int>(below);
    axis.span = static_cast<double>((range.hi - range.lo) / units);
    return axis;
}

AxisLayout Fit(Range range, int available) {
    const int inner = available - 2 * kMarginCells;
    const long double span = range.hi - range.lo;
    // Rounding its ends out to whole cells adds at most two cells to the range's length, which the
    // next coarser step more than makes up for: the loop takes one step at most.
    AxisLayout axis = LayOut(range, AtLeast(span / inner));
    while (axis.cells > available) {
        axis = LayOut(range, NextCoarser(axis.scale));
    }
    return axis;
}

}  // namespace morvela::graph
