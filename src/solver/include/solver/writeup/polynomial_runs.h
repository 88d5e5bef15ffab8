// Exact numbers and polynomials of an equation typed as text, as runs of the write-up: a number
// that is not whole drawn as a fraction over a bar (a coefficient with the unknown in its
// numerator: x/2, 3x²/2), a number the pupil wrote with a decimal comma kept as a decimal, the
// signs between terms as a pupil writes them. The unknown is written x; which equations a step
// writes is the reduction's business.
#pragma once

#include <span>
#include <string>

#include "solver/equation/polynomial.h"
#include "solver/exact/big_number.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

// "3", "-3,5" when `decimal` and the value has a finite decimal form, otherwise "-" 7/2 with the
// minus before the bar.
Runs NumberRuns(const BigRational& value, bool decimal = false);

// "x² + 3x - x - 3" in the order given, zero coefficients written ("0x"); "0" for no terms.
Runs MonomialRuns(std::span<const equation::Monomial> terms);

// "left = right", each side as MonomialRuns writes it.
Runs EquationRuns(std::span<const equation::Monomial> left,
                  std::span<const equation::Monomial> right);

}  // namespace morvela::writeup
