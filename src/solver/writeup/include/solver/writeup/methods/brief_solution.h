// An equation that is not quadratic once collected, solved briefly the way a linear equation is
// solved at school: the terms with the unknown to the left and the numbers to the right, like
// terms collected, then x = d : b. When the unknown cancels, the collected 0 · x = d (or the
// numbers alone, c₁ = c₂) shows why it holds for every x or for none. The answer line comes last.
#pragma once

#include <optional>

#include "solver/equation/reader.h"
#include "solver/exact/big_number.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup {

// Continues the opening steps; reading.degree must not be Two.
void SolveBriefly(const equation::Reading& reading, WrittenSteps& steps);

// The same without the answer line, for an equation that is a part of a larger one: the root of
// a linear equation, written as its last step wrote it, or none when the equation holds for no x or
// for every x (degree AllZero, which the caller reads from the reading).
std::optional<ExactValue> SolveBrieflySteps(const equation::Reading& reading, WrittenSteps& steps);

// The collected b·x = d (or b·x < d, …, with the reading's sign): b is 0 when the unknown
// cancelled or was never there (then d is the right side's number less the left side's);
// whether each was written with a decimal.
struct LinearSides {
    BigRational b;
    bool bDecimal = false;
    BigRational d;
    bool dDecimal = false;
};

// The steps of SolveBriefly up to the collected b·x = d: the unknowns to the left and the
// numbers to the right, then like terms collected, each where it applies. A linear inequality
// goes on from here in its own way.
LinearSides CollectLinear(const equation::Reading& reading, WrittenSteps& steps);

}  // namespace morvela::writeup
