// Exact numbers for the school write-up: integers and fractions of any size (BigInt, BigRational),
// read straight from the coefficient texts, so "0.25" is exactly 1/4 and "1/3" exactly 1/3;
// nothing here ever passes through floating point.
//
// The size cap. Every operation of the write-up is at worst quadratic in the length of its
// numbers (Boost's gcd, division and the square root are), so the write-up works exactly only
// while the integer equation it solves, A·x² + B·x + C = 0 with the common denominator cleared,
// has coefficients of at most kMaxExactDigits digits; its discriminant then has at most twice as
// many, and a whole write-up with every part stays within a few tens of milliseconds (about 20 ms
// for three 1,000-digit coefficients; bench/writeup_bench.cpp). A field text is measured by its
// digits before anything is converted, so a field of a megabyte costs one scan.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "solver/exact/big_number.h"

namespace morvela::writeup {

inline constexpr std::size_t kMaxExactDigits = 1000;
// 10^1000 < 2^3322: a number of at most kMaxExactDigits digits has at most this many bits.
inline constexpr std::size_t kMaxExactBits = 3322;

// Thrown when a number passes the cap; the composer catches it and writes the decimal forms of
// the sheet instead.
struct ExactOverflow {};

inline int Sign(const BigInt& v) {
    return v.sign();
}
inline int Sign(const BigRational& v) {
    return Num(v).sign();
}
inline BigInt Abs(const BigInt& v) {
    return v < 0 ? BigInt(-v) : v;
}

// num/den in lowest terms with a positive denominator; den ≠ 0.
BigRational Ratio(const BigInt& num, const BigInt& den);
BigInt Gcd(const BigInt& a, const BigInt& b);  // of the magnitudes; Gcd(0, 0) is 0
BigInt Lcm(const BigInt& a, const BigInt& b);  // a, b ≠ 0; positive

// Whether a number is within the cap (numerator and denominator of at most kMaxExactBits bits).
bool WithinCap(const BigInt& v);
bool WithinCap(const BigRational& v);

// The exact value of a coefficient text of the form ["-"] decimal ["/" decimal]; none when the
// text is not such a number, has a zero denominator, or either decimal has more than
// kMaxExactDigits digits that carry value (leading zeros of the whole part and trailing zeros of
// the fraction do not count). The digits are counted before any conversion.
std::optional<BigRational> ReadExact(std::string_view text);

// Whether a single-precision value is exactly the rational (so the sheet computed with it).
bool SameAsSingle(const BigRational& r, float f);

}  // namespace morvela::writeup
