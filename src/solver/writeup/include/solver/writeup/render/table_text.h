// A table of the write-up (the Horner scheme) in text: the copied plain text's aligned rows, the
// screen reader's row by row, an HTML table; and the table's line, its text form as its runs.
#pragma once

#include <string>

#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/render/plain_text.h"

namespace morvela::writeup {

// Written: the cells right-aligned in columns joined by « | » (the entries' columns all of one
// width), a row a text line, the rows joined by "\n": «   |  1 |  2 | −5 | −6» over
// «−1 |  1 |  1 | −6 |  0». Spoken: a row's heading, a colon and its cells, the rows joined by
// «; »: «1, 2, −5, −6; −1: 1, 1, −6, 0».
std::string TableText(const Table& table, TextStyle style);

// A ruled HTML table, its cells' numbers at the right.
std::string TableHtml(const Table& table);

// The Table line: the cells, and their written text as the runs.
Line TableLine(Table table);

}  // namespace morvela::writeup
