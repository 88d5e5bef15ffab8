// The sheet's lines as runs, in the reading order of solver/solution_rows.h: the parts of a line
// that the sheet shows, a blank between two of them, captions copied as they are (blanks
// included). The write-up starts with them and the screen reader speaks them.
#pragma once

#include <vector>

#include "solver/solution_sheet.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

// One line of the sheet; empty when the sheet shows none of its parts.
Runs SheetLineRuns(const SolutionSheet& sheet, const SheetLine& line);

// Every line the sheet shows, the restated equation with the role of the page's heading.
std::vector<Line> SheetLines(const SolutionSheet& sheet);

}  // namespace morvela::writeup
