// How many distinct real roots a polynomial with rational coefficients has, by Sturm's theorem:
// exact, for checking that an answer lists every root, not only that its roots are roots.
#pragma once

#include <vector>

#include "solver/algebra/polynomial.h"

namespace morvela::testing {

inline algebra::Polynomial Derivative(const algebra::Polynomial& p) {
    std::vector<BigRational> coefficients;
    for (int power = 1; power <= p.Degree(); ++power) {
        coefficients.push_back(p[power] * power);
    }
    return algebra::Polynomial(std::move(coefficients));
}

// The sign changes of the chain at −∞ (from) or +∞: the leading coefficients' signs, those of odd
// degree turned at −∞.
inline int SignChanges(const std::vector<algebra::Polynomial>& chain, bool minusInfinity) {
    int changes = 0;
    int last = 0;
    for (const algebra::Polynomial& p : chain) {
        int sign = p.Leading().sign();
        if (minusInfinity && p.Degree() % 2 == 1) {
            sign = -sign;
        }
        if (sign != 0 && last != 0 && sign != last) {
            ++changes;
        }
        if (sign != 0) {
            last = sign;
        }
    }
    return changes;
}

// The distinct real roots of p ≠ 0.
inline int DistinctRealRoots(const algebra::Polynomial& p) {
    if (p.Degree() < 1) {
        return 0;
    }
    const algebra::Polynomial squareFree =
        algebra::Divide(p, algebra::Gcd(p, Derivative(p))).quotient;
    std::vector<algebra::Polynomial> chain{squareFree, Derivative(squareFree)};
    while (chain.back().Degree() > 0) {
        const algebra::Polynomial rest =
            -algebra::Divide(chain[chain.size() - 2], chain.back()).remainder;
        if (rest.IsZero()) {
            break;
        }
        chain.push_back(rest);
    }
    return SignChanges(chain, true) - SignChanges(chain, false);
}

}  // namespace morvela::testing
