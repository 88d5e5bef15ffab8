// The solve command: input check, then the one case that fits the coefficients. Returns what the
// window has to change, in order: fields to fill with "0", messages to show, and the new sheet (or
// none, when the check failed or A is 0 and the sheet stays as it was).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/input_check.h"
#include "solver/solution_sheet.h"
#include "solver/solver_state.h"

namespace morvela {

struct SolveOutcome {
    std::array<bool, 3> fillWithZero{};
    std::vector<std::string_view> messages;
    std::optional<SolutionSheet> sheet;
};

SolveOutcome SolveCommand(SolverState& state, const std::array<std::string_view, 3>& texts);

// The four cases; each returns the whole sheet. SolveComplete also stores D.
SolutionSheet SolveComplete(SolverState& state);
SolutionSheet SolveBZero(const SolverState& state);
SolutionSheet SolveCZero(const SolverState& state);
SolutionSheet SolveBCZero(const SolverState& state);

}  // namespace morvela
