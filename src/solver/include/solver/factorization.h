// The factorization line a·x² + b·x + c = a(x - x1)(x - x2) for the dialog, composed from the
// coefficients as the fields hold them now. Where no true factorization exists (the last check
// failed, A is 0, D is negative) the line is one Russian sentence saying so.
#pragma once

#include <string>
#include <string_view>

#include "solver/solver_state.h"

namespace morvela {

inline constexpr std::string_view kFactorCheckFailed = "Данные не прошли проверку: разложения нет.";
inline constexpr std::string_view kFactorAZero = "При A = 0 трёхчлен не квадратный.";
inline constexpr std::string_view kFactorNoRoots = "При D < 0 трёхчлен не раскладывается.";

// Sets FactorRoot1 and FactorRoot2 when it factors.
std::string FactorizationText(SolverState& state);

}  // namespace morvela
