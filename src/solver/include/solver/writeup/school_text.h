// How exact numbers are written in the lines the write-up adds: integers, fractions over a bar,
// k√m, decimals with the decimal comma of Russian schools ("-2,5", "0,8685171").
#pragma once

#include <string>
#include <string_view>

#include "solver/writeup/exact_number.h"
#include "solver/writeup/surd.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

Runs Txt(std::string_view text);
Runs IntRuns(const BigInt& v);
Runs ParenthesizedIfNegative(const BigInt& v);  // "(-4)" for −4, "4" for 4

// "3", "-" 5/2 (the minus stands before the bar).
Runs RationalRuns(const BigRational& v);

// n/d made to have a positive denominator, then "= " and the reduced value when cancelling changes
// it: 6/4 → "6/4 = 3/2", -10/4 → "-10/4 = -5/2", 4/4 → "4/4 = 1", -3/2 → "-3/2". d ≠ 0.
Runs FractionChain(BigInt n, BigInt d);

// One or both numbers of a surd: sign −1 for (p − q√m)/r, +1 for (p + q√m)/r, 0 for the pair
// written with "±".
Runs SurdRuns(const Surd& s, int sign);
// The complex pair (p ± q√m·i)/r: "-1 ± 2i", "(1 ± √11·i)/6", "±i".
Runs ImaginarySurdRuns(const Surd& s);

// ±√v of a v >= 0 as a pupil takes it: "±√(3/2) = ±√6/2", or "±√4 = ±2"; the last form as a
// surd, and nothing more where √v is already simplest.
struct PlusMinusRoot {
    Runs runs;
    Surd root;
};
PlusMinusRoot PlusMinusRootOf(const BigRational& v);

// What decides the parentheses around a number written by SurdRuns inside a sum or a product:
// a bare "p - q√m" without a bar, and a number that begins with a minus.
bool SurdIsBareSum(const Surd& s, int sign);
bool SurdStartsWithMinus(const Surd& s, int sign);

// The value as the answer line writes it: a decimal with a comma when it has at most four
// digits after it ("-2,5", "0,125"), otherwise the fraction ("1/3").
Runs AnswerRuns(const BigRational& v);
// Whether AnswerRuns writes the value as a decimal: not whole, at most four places.
bool HasShortDecimal(const BigRational& v);

// A decimal value after "≈": 7 significant digits, comma, exponent as "· 10⁻⁸".
std::string ApproximateText(const Decimal& v);

// The sheet's own number text (" .5", "-1.5", "1.234568E+07") in the school form ("0,5", "-1,5",
// "1,234568 · 10⁷").
std::string SchoolDecimal(std::string_view sheetText);

// a·x² + b·x + c with integer coefficients, zero terms left out: "10x² + x - 20", "4x + 6";
// "0" when all are 0.
std::string IntegerPolynomial(const BigInt& a, const BigInt& b, const BigInt& c);
// a·x² + b·x + c with rational coefficients, a fraction's numerator holding the power of x:
// "x²/2 + 3x/4 - 1/3", "-x + 5". "0" when all are 0.
Runs PolynomialRuns(const BigRational& a, const BigRational& b, const BigRational& c);
// The same "= 0": "10x² + x - 20 = 0".
std::string IntegerEquation(const BigInt& a, const BigInt& b, const BigInt& c);

}  // namespace morvela::writeup
