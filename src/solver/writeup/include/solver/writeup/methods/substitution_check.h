// The check by substitution as a pupil writes it: each root put into the equation as written,
// one line per step, the two sides' values last. Used as an optional part by the quadratic's
// page and by the pages of equations that reduce to quadratics, fractional ones included.
#pragma once

#include <string_view>
#include <vector>

#include "solver/equation/expression.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup {

// «Проверка подстановкой:» and each root checked in `written`; nothing unless every root is
// rational and there is one (surds are checked by Vieta's theorem, not by substitution).
std::vector<Line> SubstitutionCheckLines(const std::vector<ExactValue>& roots,
                                         const equation::Equation& written,
                                         std::string_view letter);

}  // namespace morvela::writeup
