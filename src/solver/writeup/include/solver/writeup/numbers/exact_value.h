// A real number the page writes, the one kind of value every method hands on: a root, a zero of
// the interval method, an end of an answer's interval. It is a rational, a quadratic surd
// (p ± q√m)/r as the quadratic formula gives it, or another form built from these with roots
// («±√((3 + √5)/2)», «∛2», «1 − √(2 + √5)»), each in the form a pupil writes it; it carries its
// exact value (exact_real.h), by which it is compared, and its value to long double for pictures
// and «≈». Which method finds which value, and how the answer names them, is the methods'
// business; the quadratic's roots become values in quadratic_solution.h.
#pragma once

#include <string>

#include "solver/exact/big_number.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/numbers/exact_real.h"
#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup {

struct ExactValue {
    enum class Form { Rational, Surd, Other };
    Form form = Form::Rational;
    BigRational rational;  // Rational
    Surd surd;             // Surd: the number (p + sign · q√m)/r, never rational
    int sign = 1;
    math::Expr written;  // every form
    ExactReal exact;     // every form
    long double approx = 0;

    bool IsRational() const { return form == Form::Rational; }
};

// A rational written as a decimal when `decimal` and it has a finite decimal form.
ExactValue RationalValue(const BigRational& value, bool decimal = false);
// (p + sign · q√m)/r; a rational surd gives a RationalValue.
ExactValue SurdValue(const Surd& s, int sign);
ExactValue OtherValue(math::Expr written, ExactReal exact);

int SignOf(const ExactValue& v);

// −1, 0 or 1 as x is less than, equal to or greater than y, exactly, however they are written:
// a nested radical may equal a surd (√((3 + √5)/2) is (1 + √5)/2).
int Compare(const ExactValue& x, const ExactValue& y);
inline bool Same(const ExactValue& x, const ExactValue& y) {
    return Compare(x, y) == 0;
}

// (v − shift)/scale, scale ≠ 0: the x with scale · x + shift = v. Worked out and simplified for a
// rational and a surd; another form is written as it stands, «(∛2 − 1)/2».
ExactValue Affine(const ExactValue& v, const BigRational& shift, const BigRational& scale);

// Its exact form, a rational as a decimal with `decimal`: «−3», «1/2» or «0,5», «1 − √2».
math::Expr ValueExpr(const ExactValue& v, bool decimal);

// «1,62», «−0,27»: the value to hundredths, as written after «≈».
std::string ApproximateValueText(const ExactValue& v);

}  // namespace morvela::writeup
