#include "solver/solve_command.h"

#include "solver/equation_cases.h"
#include "solver/input_check.h"

namespace morvela {
namespace {

constexpr std::array<Field, 3> kFields = {Field::A, Field::B, Field::C};

// The one case that fits the coefficients, A being non-zero.
SolvedEquation SolveCase(float a, float b, float c) {
    if (b == 0) {
        return c == 0 ? SolveBCZero(a) : SolveBZero(a, c);
    }
    return c == 0 ? SolveCZero(a, b) : SolveComplete(a, b, c);
}

}  // namespace

SolveOutcome SolveCommand(SolverState& state, const std::array<std::string_view, 3>& texts) {
    CheckResult check = CheckInput(texts);
    SolveOutcome outcome;
    outcome.fillWithZero = check.fillWithZero;
    outcome.messages = std::move(check.messages);
    // The fields are read as they stand after the empty ones got their "0", so the coefficients
    // are those of the texts whatever the caller did before.
    std::array<std::string_view, 3> read;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        read[i] = check.fillWithZero[i] ? std::string_view("0") : texts[i];
        ApplyFieldText(state, kFields[i], read[i]);
    }
    state.InputValid = check.passed;
    if (check.passed && state.A != 0) {
        SolvedEquation& solved = outcome.solved.emplace(SolveCase(state.A, state.B, state.C));
        solved.a = state.A;
        solved.b = state.B;
        solved.c = state.C;
        for (std::size_t i = 0; i < read.size(); ++i) {
            solved.texts[i] = read[i];
        }
    }
    return outcome;
}

}  // namespace morvela
