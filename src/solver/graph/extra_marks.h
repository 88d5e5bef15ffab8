// The marks of what is not the function's own: the points where it is not defined, as hollow
// circles on the curve, and an inequality's solution along Ox with the ends that no root or hole
// already marks, each with the text it is labelled with.
#pragma once

#include "polynomial.h"
#include "sketch.h"

namespace morvela::graph {

// A hole on Ox is labelled as a root would be, one elsewhere with its coordinates, one at the
// vertex with the vertex's.
void AddHoles(const Equation& eq, const Coefficients& rounded, const Placer& place, View& v);

// The parts along Ox, their infinite ends run to the box's edge (+∞ to the arrow's base), and
// the finite ends that are no root or hole with their labels. The box must be set.
void AddSolution(const Equation& eq, const Placer& place, View& v);

}  // namespace morvela::graph
