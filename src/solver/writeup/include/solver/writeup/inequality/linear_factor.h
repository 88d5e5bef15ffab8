// x − x₀ as a factor: «x − 2», «x + 3», «x», «x − (3 − √5)/2», «x + √2», «x + (1 + √5)/2»:
// never a minus before a negative number or a numerator that starts with one. For a quadratic
// written as a(x − x₁)(x − x₂).
#pragma once

#include <string_view>

#include "solver/writeup/model/formula.h"
#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup {

math::Expr LinearFactorAt(std::string_view letter, const ExactValue& zero, bool decimals);

}  // namespace morvela::writeup
