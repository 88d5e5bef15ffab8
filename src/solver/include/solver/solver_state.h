// The solver's program-wide numbers: the three coefficients as the fields give them now, the
// discriminant of the last complete equation, the verdict of the last input check and the roots
// of the last factorization. All single precision, all 0 at start.
#pragma once

#include <string_view>

namespace morvela {

enum class Field { A, B, C };

struct SolverState {
    float A = 0, B = 0, C = 0;
    float D = 0;
    float InputValid = 0;
    float FactorRoot1 = 0, FactorRoot2 = 0;
};

// The Change of a coefficient field: reads that coefficient again from the field's new text.
void ApplyFieldText(SolverState& state, Field field, std::string_view text);

}  // namespace morvela
