// What the solver keeps between commands: the three coefficients as the fields gave them at the
// last solve, and whether that solve's input check passed. The factorization reads both.
#pragma once

#include <string_view>

namespace morvela {

enum class Field { A, B, C };

struct SolverState {
    float A = 0, B = 0, C = 0;
    bool InputValid = false;
};

// Reads one coefficient again from its field's text.
void ApplyFieldText(SolverState& state, Field field, std::string_view text);

}  // namespace morvela
