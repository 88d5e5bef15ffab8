// What every picture of a system's two curves must satisfy, checked against the curves' numbers:
// shared by the table of chosen systems and the property tests over the generated ones.
#pragma once

#include "solver/graph/system_view.h"

namespace morvela::graph::testing {

// How far from the curve a place in cells is, to first order: |F|/|∇F| of the curve's equation
// F = 0, in cells of the view's (equal) scale.
double CellsFromCurve(const Curve& curve, const View& axes, Cell at);

// Adds a failure for what is wrong with `sv` as the picture of `graph` in `available` cells: the
// axes and the scale (the same on both axes); each curve seen, every piece inside the box, on the
// curve and no chord straying from it; a circle whole; both branches of a hyperbola; every point
// marked where its numbers put it, on both curves, kMarginCells inside the box and labelled with a
// pair; every text inside the box, over no other text, no curve and no marked point.
void CheckSystemView(const SystemGraph& graph, const SystemView& sv,
                     GridSize available = kExerciseBookGraph);

}  // namespace morvela::graph::testing
