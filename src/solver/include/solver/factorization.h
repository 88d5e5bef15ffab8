// The factorization line a·x² + b·x + c = a(x - x1)(x - x2) for the dialog, composed from the
// coefficients as the last solve read them. Where no true factorization exists (the last check
// failed, A is 0, D is negative) the line is one of the sentences of solver/texts.h.
#pragma once

#include <string>

#include "solver/solver_state.h"

namespace morvela {

std::string FactorizationText(const SolverState& state);

}  // namespace morvela
