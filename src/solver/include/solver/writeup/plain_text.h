// The worked solution as plain Unicode text, one line per line: a fraction is written on one line
// as numerator/denominator, with parentheses where a part is more than one number ("(-3 + 7)/4",
// "(2 ± 2√13)/6", "6/(-2)"), a radical as "√13" or "√(5/3)".
#pragma once

#include <string>

#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

std::string LinearText(const Runs& runs);
std::string RenderPlainText(const WorkedSolution& solution);  // every line ends with "\n"

}  // namespace morvela::writeup
