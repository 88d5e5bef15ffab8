// The equation of the main window's three coefficient fields as if the pupil had typed it: the
// reading (reader.h) of a·x² + b·x + c = 0 with the coefficients exactly as the texts say, those
// typed with a decimal point written as decimals, and its tree for the check by substitution; and
// the same tree as the line a pupil would type for it, for the notebook's equation line.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "solver/equation/reader.h"

namespace morvela::writeup {

// None when a text is not an exact number within the cap of exact_number.h, or a is 0.
std::optional<equation::Reading> FieldsReading(const std::array<std::string, 3>& texts);

// FieldsReading's equation as the reader's standard notation (EquationText), which reads back to
// the same coefficients: «2x² + 3x - 5 = 0», «-1/2 · x² + x + 0,5 = 0»; empty when there is none.
std::string FieldsEquationText(const std::array<std::string, 3>& texts);

}  // namespace morvela::writeup
