// A list of monomials as the reader gives it, added up at one value of the unknown: the reader's
// property test and its fuzz target check each side's monomials against the side as written.
#pragma once

#include <vector>

#include "solver/equation/polynomial.h"
#include "solver/exact/big_number.h"

namespace morvela::testing {

inline BigRational MonomialSum(const std::vector<equation::Monomial>& terms, const BigRational& x) {
    BigRational sum = 0;
    for (const equation::Monomial& m : terms) {
        BigRational term = m.coefficient;
        for (int i = 0; i < m.power; ++i) {
            term *= x;
        }
        sum += term;
    }
    return sum;
}

}  // namespace morvela::testing
