/*
 * Parses a field's text with ReadCoefficient and stores the float in the member of that field: A,
 * B or C.
 */
#include "solver/solver_state.h"

#include "solver/coefficient.h"

namespace morvela {

void ApplyFieldText(SolverState& state, Field field, std::string_view text) {
    float value = ReadCoefficient(text);
    switch (field) {
        case Field::A:
            state.A = value;
            break;
        case Field::B:
            state.B = value;
            break;
        case Field::C:
            state.C = value;
            break;
    }
}

}  // namespace morvela
