// A text of the catalogue (solver/texts.h) with its marks {1}, {2}, … replaced by runs, so that a
// number put into a sentence keeps its drawn fraction or radical: «Парабола касается оси Ox в
// точке ½ …».
#pragma once

#include <initializer_list>
#include <string_view>

#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

Runs FillRuns(std::string_view pattern, std::initializer_list<Runs> pieces);

}  // namespace morvela::writeup
