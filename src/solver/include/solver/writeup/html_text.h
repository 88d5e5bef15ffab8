// The worked solution as an HTML document for the clipboard, so that it pastes into a word
// processor with real two-storey fractions and radicals. Fractions and radicals are small tables
// (a cell with a bottom border over the denominator; "√" beside a cell with a top border), since
// word processors import tables far better than inline-block boxes. Styles are inline.
#pragma once

#include <string>

#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

std::string RenderHtml(const WorkedSolution& solution);

}  // namespace morvela::writeup
