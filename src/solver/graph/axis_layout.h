// One axis of the box: given the stretch of numbers it must show and a scale, how many cells it
// takes and at which whole cell the axis through zero runs.
#pragma once

#include "solver/graph/view.h"

namespace morvela::graph {

// The numbers one axis must show, lo <= 0 <= hi (the origin is always shown).
struct Range {
    long double lo = 0;
    long double hi = 0;
};

struct AxisLayout {
    Scale scale;
    int cells = 0;    // length of the box along the axis, margins included
    int origin = 0;   // the cell line where zero lies
    double span = 0;  // cells taken by the range itself
};

AxisLayout LayOut(Range range, Scale scale);

// With the finest scale that fits the range into `available` cells (at least 2·margin + 2).
AxisLayout Fit(Range range, int available);

}  // namespace morvela::graph
