// The graph's part of a write-up, after the answer: its text, then the Graph line that the
// painters draw. For a parabola the text is two lines, the vertex (x₀; y₀) worked out exactly with
// the axis of symmetry, and where the branches go (one line would not fit a page's width); for
// a = 0, one line with the straight line. Any write-up that ends with a graph (the quadratic one
// here, a linear one elsewhere) writes it with this.
#pragma once

#include <vector>

#include "solver/graph/view.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// The text lines and the Graph line (its runs empty, `graph` the equation as given), last. a = 0
// is allowed, b and c any; the roots are the caller's, ascending.
std::vector<Line> GraphLines(const graph::Equation& equation);

}  // namespace morvela::writeup
