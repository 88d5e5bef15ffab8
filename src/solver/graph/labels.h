// Where the graph's texts stand: the axes' letters and «0», the unit marks' numbers under Ox and
// left of Oy, and the marked points' values beside them, each clear of every other text, of the
// curve, of the marks and strokes, inside the box. A unit mark's number gives way to a point's
// value, and a point's value that has no room anywhere near it is left out (the write-up's text
// says it too); nothing is ever written over anything else.
#pragma once

#include "solver/graph/view.h"

namespace morvela::graph {

// Fills the boxes of everything `view` writes; its marks, strokes and curve are all in place.
// `opensUp` says on which side of the vertex the branches are.
void WriteLabels(View& view, bool opensUp);

}  // namespace morvela::graph
