// The sheet's captions as lines of the write-up, in the order a reader takes them from the
// window: top to bottom, and left to right within a row (left-hand side, fraction or radical,
// what follows it). Captions are copied as they are, blanks included.
#pragma once

#include <vector>

#include "solver/solution_sheet.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

std::vector<Line> SheetLines(const SolutionSheet& sheet);

}  // namespace morvela::writeup
