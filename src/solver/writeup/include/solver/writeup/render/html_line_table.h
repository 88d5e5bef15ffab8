// One written line that holds fractions or radicals, as a single HTML table whose cells are the
// pieces of the line. Word processors import a table as a block, so a table per piece breaks the
// line apart; one table per line keeps it on one row. A fraction is two stacked cells, its bar the
// border between them, and the text around it spans both rows, centred on the bar. A radical is
// the sign in a cell beside its radicand, whose cells carry the bar as a top border. What does not
// fit this grid is written on one line as the plain text has it ("(1/2)/3" has the numerator
// "1/2"), but for a one-row radical beside a fraction: a one-row table in a cell of its own.
// The document around the lines is html_text's.
#pragma once

#include <string>
#include <string_view>

#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// &, <, > and the double quote, as the entities HTML reads them from.
std::string EscapedHtml(std::string_view text);

// cellStyle: CSS added to every cell (the line's bold, italic or underline).
std::string LineTableHtml(const Runs& runs, std::string_view cellStyle);

}  // namespace morvela::writeup
