// The pupil's letter for the unknown. The write-up writes x wherever it means the unknown (x₁, x²,
// «x — любое число», the sheet's «x =»), and no Latin x anywhere else, so a pupil who wrote t
// gets t₁, t², «t — любое число» on every line, and nothing else changes.
#pragma once

#include <span>
#include <string_view>

#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

// Every Latin x in the lines' text, fractions and radicals included, written as `letter`.
void WriteUnknownAs(std::span<Line> lines, std::string_view letter);

}  // namespace morvela::writeup
