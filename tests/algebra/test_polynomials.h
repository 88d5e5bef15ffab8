// Polynomials for the algebra tests: one from whole coefficients, lowest power first, and a random
// one of a given degree with small fractional coefficients.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "solver/algebra/polynomial.h"

namespace morvela::algebra::testing {

inline Polynomial P(std::initializer_list<long long> coefficients) {
    std::vector<BigRational> values;
    for (long long v : coefficients) {
        values.emplace_back(v);
    }
    return Polynomial(std::move(values));
}

// Coefficients n/d with |n| ≤ bound and 1 ≤ d ≤ bound + 1; the leading one never 0.
inline Polynomial RandomPolynomial(std::mt19937& random, int degree, int bound) {
    std::uniform_int_distribution<int> pick(-bound, bound);
    std::vector<BigRational> values;
    for (int i = 0; i <= degree; ++i) {
        values.emplace_back(pick(random), std::abs(pick(random)) + 1);
    }
    if (values.back().sign() == 0) {
        values.back() = 1;  // of the degree asked for
    }
    return Polynomial(std::move(values));
}

}  // namespace morvela::algebra::testing
