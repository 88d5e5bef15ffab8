// Between the exact numbers of the equation and the rounded ones that place things on the grid:
// conversions that stay right for numerators and denominators of any length, and the rational
// square root that tells whether a root can be written exactly.
#pragma once

#include <optional>

#include "solver/exact/big_number.h"

namespace morvela::graph {

// log₂|v| to within one; v ≠ 0.
long long MagnitudeBits(const BigRational& v);

// v to the precision of a long double; v must lie within the long double range, which the view
// makes sure of by refusing coefficients beyond kMaxCoefficientBits.
long double Rounded(const BigRational& v);

// Coefficients up to 2^±3000 (about 10^±900): with them the largest rounded intermediate, a
// squared half-width of 2^12000 or so, stays well inside the long double range of 2^±16382.
inline constexpr long long kMaxCoefficientBits = 3000;
// For degree 3 and more, up to 2^±1000 (about 10^±300): a value of degree 8 at a turning point
// 10^300 from the origin stays within the range too.
inline constexpr long long kMaxPolynomialBits = 1000;

// √v when it is rational, for v >= 0.
std::optional<BigRational> RationalSqrt(const BigRational& v);

}  // namespace morvela::graph
