// A system's curve on the grid: traced as polylines in cells whose chords stay within
// kCurveToleranceCells of the curve, and clipped to the box.
#pragma once

#include <vector>

#include "sketch.h"
#include "solver/graph/system_view.h"

namespace morvela::graph {

// The curve's pieces inside the box laid out by `layout`, whose numbers `place` puts on the grid.
std::vector<std::vector<Cell>> CurvePieces(const Curve& curve, const Layout& layout,
                                           const Placer& place);

}  // namespace morvela::graph
