// An even power of a linear expression compared with 0, «(x − 5)² > 0», «(x + 1)² < 0»,
// «0 ≤ (2x − 1)⁴», answered the short way, without opening the brackets: the power is never
// negative and is 0 only at one point, which decides every sign of inequality in a line or two.
#pragma once

#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// Whether the inequality is of that kind: no other factor, no number in front but 1, the factor
// of the first degree, the power even.
bool SolvedBySquareSign(const equation::Reading& reading);

// The lines after the heading, the answer included, for an inequality of that kind.
std::vector<Line> SquareSignLines(const equation::Reading& reading);

}  // namespace morvela::writeup
