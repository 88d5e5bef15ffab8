// The solve command: input check, then the one case that fits the coefficients. Returns what the
// window has to change, in order: fields to fill with "0", messages to show, and what was solved
// (none when the check failed or A is 0, and the sheet stays as it was).
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "solver/solved_equation.h"
#include "solver/solver_state.h"

namespace morvela {

struct SolveOutcome {
    std::array<bool, 3> fillWithZero{};
    std::vector<std::string_view> messages;
    std::optional<SolvedEquation> solved;
};

SolveOutcome SolveCommand(SolverState& state, const std::array<std::string_view, 3>& texts);

}  // namespace morvela
