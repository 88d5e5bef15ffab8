// The worked solution of the last solve, written out as a pupil copies it into an exercise book:
// the sheet's lines in reading order, then the roots in exact form, the second way for an even b,
// Vieta's check and the answer line.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

// texts: the fields A, B and C of the last solve that showed a sheet, as they were typed (an empty
// field counts as the "0" the solve wrote into it). None when these texts give no sheet (the input
// check fails or A is 0), so that nothing is offered to copy or print.
std::optional<WorkedSolution> ComposeWorkedSolution(const std::array<std::string_view, 3>& texts);

}  // namespace morvela::writeup
