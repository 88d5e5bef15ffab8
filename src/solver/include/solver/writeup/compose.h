// The worked solution of a solve, written out as a pupil copies it into an exercise book: the
// sheet's lines in reading order, then the roots in exact form, the second way for an even b,
// Vieta's check and the answer line. Everything the solve decided (the kind of equation, the
// verdict, the roots) is taken from its result; the exact forms are worked out here from the
// texts it was solved from.
#pragma once

#include "solver/solved_equation.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

WorkedSolution ComposeWorkedSolution(const SolvedEquation& solved);

}  // namespace morvela::writeup
