// An inequality above the second degree that is not written as factors, «x³ − 9x ≤ 0»,
// «x⁴ − 10x² + 9 ≥ 0»: brought to P ∨ 0 with whole coefficients as an equation is, the zeros of P
// found by the equations' own methods (a common factor, a substitution, grouping, a root among the
// divisors), then the interval method. The sign on each interval is that of P at a rational point
// inside it, worked out exactly, so a zero P keeps its sign through is one of even multiplicity.
// A P that none of the methods reduces is refused, quoting its highest power.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// reading.degree is Higher and reading.factored is empty.
std::variant<std::vector<Line>, equation::ReadError> PolynomialInequalityLines(
    const equation::Reading& reading, std::string_view text);

}  // namespace morvela::writeup
