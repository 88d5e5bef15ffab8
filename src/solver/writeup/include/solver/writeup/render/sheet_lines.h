// The main window's sheet lines as runs, in the reading order of solver/solution_rows.h: the parts
// of a line that the sheet shows, a blank between two of them, captions copied as they are
// (blanks included), for the screen reader to speak. The written solution never copies them.
#pragma once

#include "solver/solution_sheet.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// One line of the sheet; empty when the sheet shows none of its parts.
Runs SheetLineRuns(const SolutionSheet& sheet, const SheetLine& line);

}  // namespace morvela::writeup
