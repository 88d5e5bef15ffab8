// An inequality that collects to degree 1 or 0, solved briefly: the unknowns to the left and the
// numbers to the right as a linear equation is solved (brief_solution.h), then both sides divided
// by the coefficient of the unknown, the sign turning when it is negative; without the unknown,
// whether the inequality of numbers holds. The answer in interval notation; the graph of the
// pupil's own line after it, with the solution's part of Ox.
#pragma once

#include "solver/equation/reader.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

// Continues the opening steps; reading.degree is One, Zero or AllZero.
void SolveLinearInequality(const equation::Reading& reading, const WriteupOptions& options,
                           WrittenSteps& steps);

}  // namespace morvela::writeup
