// Square roots in exact form: √n = k√m with m free of square factors (as far as the bounded
// factoring below finds them), and the pair of roots (p ± q√m)/r that the quadratic formula
// gives, with its common factors cancelled; and their decimal values, of any size.
#pragma once

#include <cstdint>

#include "solver/writeup/numbers/exact_number.h"

namespace morvela::writeup {

BigInt ISqrt(const BigInt& n);  // ⌊√n⌋ for n >= 0

// n = outside² · inside; n > 0. The work is bounded: n is divided by the primes below
// kSquareSplitPrimeBound, and what is left goes outside whole when it is a perfect square. The
// split is complete (inside free of square factors) whenever the trial division gets past the
// cube root of what is left, so for every n below 2^48 and every n whose part without small
// primes is below that. Otherwise a square factor made of primes above the bound that is not all
// of the rest (p² · q with p, q > 65535) stays under the radical: the result is still equal to
// √n, only less simplified.
struct SquareSplit {
    BigInt outside = 1;
    BigInt inside = 1;
};
inline constexpr unsigned kSquareSplitPrimeBound = 65536;
SquareSplit SplitSquare(const BigInt& n);

// The two numbers (p − q√m)/r and (p + q√m)/r, r > 0, q >= 0. With m = 1 they are rational.
struct Surd {
    BigInt p = 0;
    BigInt q = 0;
    BigInt m = 1;
    BigInt r = 1;

    bool rational() const { return m == 1 || q == 0; }
    bool operator==(const Surd&) const = default;
};

// (P ± √R)/S, R > 0, S ≠ 0, as a pupil simplifies it: √R taken apart into k√m with the sign of
// the denominator made positive, then the common factor of p, q and r cancelled.
struct PlusMinusSteps {
    BigInt P = 0, R = 1, S = 1;  // as written
    Surd simplified;
    Surd reduced;

    bool rootTakenApart() const { return simplified.q != 1 || S < 0; }
    bool cancelled() const { return !(reduced == simplified); }
};
PlusMinusSteps SimplifyPlusMinus(const BigInt& P, const BigInt& R, const BigInt& S);

// The rational roots (p ∓ q)/r of a rational surd; lower <= upper.
BigRational LowerRational(const Surd& s);
BigRational UpperRational(const Surd& s);

// Vieta's sums of the pair: x₁ + x₂ = 2p/r and x₁ · x₂ = (p² − q²m)/r².
BigRational SumOf(const Surd& s);
BigRational ProductOf(const Surd& s);

// A real number as mantissa · 10^exponent with 1 <= |mantissa| < 10, or 0; for values far beyond
// the range of long double.
struct Decimal {
    long double mantissa = 0;
    std::int64_t exponent = 0;
};

// The value of a fraction as long double (±inf or 0 beyond its range; exact for whole numbers
// below 2^64).
long double LongDoubleOf(const BigRational& v);

// Decimal value of (p − q√m)/r (sign −1) or (p + q√m)/r (sign +1), for the "≈" after an exact
// form. The root of larger magnitude is evaluated directly, the other as the exact product over
// it, so that neither loses digits to cancellation.
Decimal Approximate(const Surd& s, int sign);
long double ApproximateLongDouble(const Surd& s, int sign);

// The value as long double; ±inf or 0 beyond its range.
long double ToLongDouble(const Decimal& d);

}  // namespace morvela::writeup
