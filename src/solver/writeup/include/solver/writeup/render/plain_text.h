// Lines of runs as plain Unicode text, in one of two styles.
//
// Written, as the copied write-up has it: a fraction on one line as numerator/denominator, with
// parentheses where a part is more than one number ("(-3 + 7)/4", "(2 ± 2√13)/6", "6/(-2)"), a
// radical as "√13" or "√(5/3)"; the captions' blanks are kept ("x = (-3 + 7)/4 =  1").
//
// Spoken, as the screen reader says it: blanks that only align columns are dropped, a fraction is
// "(-3 + 7) / 4", a radical "√(5 + 1)", and the signs that speech engines spell out character by
// character are written as the signs they stand for ("×" for " * ", "±" for "+/-").
#pragma once

#include <string>

#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

enum class TextStyle { Written, Spoken };

std::string LinearText(const Runs& runs, TextStyle style = TextStyle::Written);
std::string RenderPlainText(const WorkedSolution& solution);  // every line ends with "\n"

}  // namespace morvela::writeup
