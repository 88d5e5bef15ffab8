// Numbers of the form p + q√m (p, q rational, m a whole number without square factors): what a
// pupil's chains of equal expressions are worth, «(5 − √13)/2», «2√5», «−3/4». Sums, products and
// quotients stay in this form while the radicals agree; a square root of a rational is taken
// apart. Equality and sign are exact. Which expression gives which value is value_expr.h's job.
#pragma once

#include <optional>

#include "solver/exact/big_number.h"

namespace morvela::check {

struct QuadValue {
    BigRational p;
    BigRational q;  // 0 for a rational
    BigInt m = 1;   // > 1 without square factors when q ≠ 0

    bool IsRational() const { return q == 0; }
    friend bool operator==(const QuadValue&, const QuadValue&) = default;
};

QuadValue Rational(const BigRational& value);
QuadValue Negate(const QuadValue& a);
// None when the two radicals differ (√2 + √3), or for a division by zero.
std::optional<QuadValue> Add(const QuadValue& a, const QuadValue& b);
std::optional<QuadValue> Multiply(const QuadValue& a, const QuadValue& b);
std::optional<QuadValue> Divide(const QuadValue& a, const QuadValue& b);
// √a for a rational a ≥ 0; none otherwise.
std::optional<QuadValue> SquareRoot(const QuadValue& a);
int Sign(const QuadValue& a);
// Whether |a − shown| is at most half a unit of the last of `places` decimal places: «≈ 3,24».
bool RoundsTo(const QuadValue& a, const BigRational& shown, unsigned places);

}  // namespace morvela::check
