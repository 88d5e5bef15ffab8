// The real numbers that the methods for equations reducing to quadratics find, each in the form a
// pupil writes it: a rational, a quadratic surd (p ± q√m)/r as the quadratic formula gives it, or
// another form built from these with roots («±√((3 + √5)/2)», «∛2», «1 − √(2 + √5)»); each
// carries its exact value (numbers/exact_real.h), by which it is compared and ordered, and its
// value to long double for pictures and «≈»; and the roots of one solution, ascending, each once,
// named as its answer names them. Which method finds which root is the methods' business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/numbers/exact_real.h"
#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup::reducible {

struct ExactValue {
    enum class Form { Rational, Surd, Other };
    Form form = Form::Rational;
    BigRational rational;  // Rational
    Surd surd;             // Surd: the number (p + sign · q√m)/r, never rational
    int sign = 1;
    math::Expr written;  // every form
    ExactReal exact;     // every form
    long double approx = 0;
};

// A rational written as a decimal when `decimal` and it has a finite decimal form.
ExactValue RationalValue(const BigRational& value, bool decimal = false);
// (p + sign · q√m)/r; a rational surd gives a RationalValue.
ExactValue SurdValue(const Surd& s, int sign);
ExactValue OtherValue(math::Expr written, ExactReal exact);

// The quadratic write-up's roots, ascending.
std::vector<ExactValue> ValuesOf(const ExactRoots& roots);

// −1, 0 or 1.
int SignOf(const ExactValue& v);

// (v − shift)/scale, scale ≠ 0: the x with scale · x + shift = v. Worked out and simplified for a
// rational and a surd; another form is written as it stands, «(∛2 − 1)/2».
ExactValue Affine(const ExactValue& v, const BigRational& shift, const BigRational& scale);

// Whether two values are the same number, however differently written: a nested radical may
// equal a surd (√((3 + √5)/2) is (1 + √5)/2).
bool Same(const ExactValue& x, const ExactValue& y);

RealRoot AsRealRoot(const ExactValue& v);

// «1,62», «−0,27»: the value to hundredths, as written after «≈».
std::string ApproximateValueText(const ExactValue& v);

// The roots of a solution: ascending, each once, named x₁ … xₙ (the letter alone for one).
class RootSet {
  public:
    RootSet(const std::vector<ExactValue>& found, std::string_view letter);

    const std::vector<ExactValue>& Values() const { return values_; }
    std::vector<RealRoot> Real() const;
    // The name the answer gives this value; the letter alone for a value not among them.
    std::string NameOf(const ExactValue& v) const;

  private:
    std::vector<ExactValue> values_;
    std::string letter_;
};

}  // namespace morvela::writeup::reducible
