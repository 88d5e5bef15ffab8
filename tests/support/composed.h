// The write-up of three typed texts, the way the main window gets it: solved first (only a solve
// that gives a sheet offers something to copy), then composed from the texts it solved, as the
// window's copy has it (the model solution without the graph). None when the texts give no sheet.
#pragma once

#include <array>
#include <optional>
#include <string>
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
    writeup::WriteupOptions options;
    options.graph = false;
    return writeup::ComposeFieldsSolution(outcome.solved->texts, options);
}

}  // namespace morvela::testing
