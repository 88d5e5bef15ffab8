// The four cases of the solve command, each for coefficients that fit it (a non-zero): the kind,
// the verdict, the roots and the whole sheet. The coefficients and their texts are the caller's.
#pragma once

#include "solver/solved_equation.h"

namespace morvela {

SolvedEquation SolveComplete(float a, float b, float c);
SolvedEquation SolveBZero(float a, float c);
SolvedEquation SolveCZero(float a, float b);
SolvedEquation SolveBCZero(float a);

}  // namespace morvela
