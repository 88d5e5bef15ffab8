// The value of a product read as factors (the reader's Factored) at one value of the unknown:
// the reader's tests and its fuzz target check it against the side as written.
#pragma once

#include <optional>

#include "solver/equation/reader.h"
#include "solver/exact/big_number.h"
#include "support/monomial_sum.h"

namespace morvela::testing {

// number · each factor to its power, a divisor dividing; none where a divisor is 0.
inline std::optional<BigRational> FactoredValue(const equation::Factored& factored,
                                                const BigRational& x) {
    BigRational value = factored.number;
    for (const equation::Factor& factor : factored.factors) {
        const BigRational base = MonomialSum(factor.terms, x);
        BigRational raised = 1;
        for (int i = 0; i < factor.power; ++i) {
            raised *= base;
        }
        if (factor.divisor) {
            if (raised == 0) {
                return std::nullopt;
            }
            value /= raised;
        } else {
            value *= raised;
        }
    }
    return value;
}

}  // namespace morvela::testing
