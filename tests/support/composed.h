// The write-up of three typed texts, the way the window gets it: solved first, then composed from
// what the solve returned. None when the texts give no sheet, so nothing is offered to copy.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "solver/solve_command.h"
#include "solver/writeup/compose.h"

namespace morvela::testing {

inline std::optional<writeup::WorkedSolution> ComposedFor(
    const std::array<std::string_view, 3>& texts) {
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, texts);
    if (!outcome.solved) {
        return std::nullopt;
    }
    return writeup::ComposeWorkedSolution(*outcome.solved);
}

}  // namespace morvela::testing
