#include "solver/solve_command.h"

namespace morvela {
namespace {

constexpr std::array<Field, 3> kFields = {Field::A, Field::B, Field::C};

// The one case that fits the coefficients, A being non-zero.
SolutionSheet SolveCase(SolverState& state) {
    if (state.B == 0) {
        return state.C == 0 ? SolveBCZero(state) : SolveBZero(state);
    }
    return state.C == 0 ? SolveCZero(state) : SolveComplete(state);
}

}  // namespace

SolveOutcome SolveCommand(SolverState& state, const std::array<std::string_view, 3>& texts) {
    CheckResult check = CheckInput(texts);
    SolveOutcome outcome;
    outcome.fillWithZero = check.fillWithZero;
    outcome.messages = std::move(check.messages);
    // The fields are read again as they stand after the empty ones got their "0", so the
    // coefficients are those of the texts whatever the caller did before.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ApplyFieldText(state, kFields[i], check.fillWithZero[i] ? "0" : texts[i]);
    }
    state.InputValid = check.passed ? 1.0f : 0.0f;
    if (check.passed && state.A != 0) {
        outcome.sheet.emplace(SolveCase(state));
    }
    return outcome;
}

}  // namespace morvela
