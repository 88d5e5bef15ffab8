// The steps a pupil uses for units per cell, 1, 2 and 5 times a power of ten, in order.
#pragma once

#include "solver/graph/view.h"

namespace morvela::graph {

long double Units(Scale s);  // mantissa · 10^exponent, rounded

// The finest step of at least `units`; units > 0 and finite.
Scale AtLeast(long double units);

Scale NextCoarser(Scale s);

bool IsFiner(Scale s, Scale than);

}  // namespace morvela::graph
