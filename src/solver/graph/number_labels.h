// How numbers are written on the graph, with the decimal comma of Russian schools and the minus
// sign «−» (U+2212): the values of the ticks and of the scale, which are always exact, and those
// of the marked points, which are rounded after «≈» when they have too many digits to be written
// out.
#pragma once

#include <string>

#include "solver/exact/big_number.h"

namespace morvela::graph {

enum class NumberForm {
    Decimal,  // "−1,5", "2000", "0,005"
    Power,    // "2·10⁵", "−1,5·10⁻⁷", "10⁸"
};

// The form for numbers up to `largest` · 10^exponent in size, steps of 10^exponent: decimals for
// what has at most five digits before the comma and three after it.
NumberForm FormFor(long long largest, int exponent);

// n · 10^exponent, exactly.
std::string ExactText(long long n, int exponent, NumberForm form);

// A point's coordinate: exact when it has at most three decimals or three significant digits
// ("−4,25", "0,0012", "2,5·10⁸"), otherwise rounded after «≈»: to hundredths from 0,01 to 99999
// ("≈0,33", "≈−4,33"), to three significant digits beyond ("≈1,23·10⁸", "≈4,57·10⁻³").
std::string ValueText(const BigRational& v);
// A point «(x; y)» in one form: both exact, or, when either must be rounded, the pair rounded
// after one «≈»: «≈(1; −4,33)».
std::string PointText(const BigRational& x, const BigRational& y);
// The same of two values as ValueText or ApproximateText wrote them.
std::string PairText(std::string x, std::string y);
std::string ApproximateText(long double v);  // the same rounding for a value known only so

}  // namespace morvela::graph
