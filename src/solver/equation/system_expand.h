// The expansion of a side of a system's equation, for the system's reader: brackets opened, like
// terms collected, fractions with an unknown below the bar kept over their denominators. Throws
// ReadFailure, quoting `text`, for a root, a division by zero, a fraction below a fraction bar
// and a power past the bound.
#pragma once

#include <string_view>

#include "solver/equation/system_fraction.h"

namespace morvela::equation {

Fraction ExpandFraction(const Node& n, std::string_view text);

}  // namespace morvela::equation
