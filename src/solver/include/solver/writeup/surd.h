// Square roots in exact form: √n = k√m with m free of square factors, and the pair of roots
// (p ± q√m)/r that the quadratic formula gives, with its common factors cancelled.
#pragma once

#include "solver/writeup/exact_number.h"

namespace morvela::writeup {

Int ISqrt(Int n);  // ⌊√n⌋ for n >= 0

// n = outside² · inside with inside free of square factors; n > 0.
struct SquareSplit {
    Int outside = 1;
    Int inside = 1;
};
SquareSplit SplitSquare(Int n);

// The two numbers (p − q√m)/r and (p + q√m)/r, r > 0, q >= 0. With m = 1 they are rational.
struct Surd {
    Int p = 0;
    Int q = 0;
    Int m = 1;
    Int r = 1;
    bool rational() const { return m == 1 || q == 0; }
    bool operator==(const Surd&) const = default;
};

// (P ± √R)/S, R > 0, S ≠ 0, as a pupil simplifies it: √R taken apart into k√m with the sign of
// the denominator made positive, then the common factor of p, q and r cancelled.
struct PlusMinusSteps {
    Int P = 0, R = 1, S = 1;  // as written
    Surd simplified;
    Surd reduced;
    bool rootTakenApart() const { return simplified.q != 1 || S < 0; }
    bool cancelled() const { return !(reduced == simplified); }
};
PlusMinusSteps SimplifyPlusMinus(Int P, Int R, Int S);

// The rational roots (p ∓ q)/r of a rational surd; lower <= upper.
Rational LowerRational(const Surd& s);
Rational UpperRational(const Surd& s);

// Vieta's sums of the pair: x₁ + x₂ = 2p/r and x₁ · x₂ = (p² − q²m)/r².
Rational SumOf(const Surd& s);
Rational ProductOf(const Surd& s);

// Decimal value of (p − q√m)/r (sign −1) or (p + q√m)/r (sign +1), for the "≈" after an exact
// form. The root of larger magnitude is evaluated directly, the other as the exact product over
// it, so that neither loses digits to cancellation.
long double Approximate(const Surd& s, int sign);

}  // namespace morvela::writeup
