// A text of the catalogue (solver/texts.h) with its marks {1}, {2}, … replaced by runs, so that a
// number put into a sentence keeps its drawn fraction or radical: «Парабола касается оси Ox в
// точке ½ …».
#pragma once

#include <initializer_list>
#include <string_view>

#include "solver/exact/big_number.h"
#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

Runs FillRuns(std::string_view pattern, std::initializer_list<Runs> pieces);

// «Разделим обе части неравенства на 2: », or «Умножим … на 3 …» for 1/3, the sign turned (and
// `relation` with it) when the number is negative: both sides freed of a number in front.
Runs ScaleInequalityLead(const BigRational& number, bool decimal, Relation& relation);

}  // namespace morvela::writeup
