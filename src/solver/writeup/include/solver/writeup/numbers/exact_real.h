// A real number known exactly, whatever form the page writes it in: a rational, or an irrational
// root of a polynomial with whole coefficients, held with an open interval of rational ends that
// holds no other root of it (algebra/real_roots.h). Quadratic surds, the roots of a surd, nested
// radicals and their shifts are all of this kind. Equality, order and sign are decided exactly:
// two roots are equal when the common divisor of their polynomials has a root where their
// intervals meet, and different ones are told apart by narrowing the intervals, never by a
// tolerance. The written form of a value and its «≈» are the write-up's business.
#pragma once

#include <optional>

#include "solver/algebra/polynomial.h"
#include "solver/algebra/real_roots.h"
#include "solver/exact/big_number.h"
#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup {

class ExactReal {
  public:
    ExactReal() = default;  // 0
    explicit ExactReal(const BigRational& value) : rational_(value) {}
    // (p + sign · q√m)/r.
    static ExactReal FromSurd(const Surd& s, int sign);
    // The one root of p in the open interval (low, high), whose ends are no roots of p.
    static ExactReal RootIn(const algebra::Polynomial& p, const BigRational& low,
                            const BigRational& high);

    bool IsRational() const { return rational_.has_value(); }
    // The value of a rational number.
    const BigRational& Rational() const { return *rational_; }
    int Sign() const;

    ExactReal Negated() const { return Linear(-1, 0); }
    // scale · this + shift, scale ≠ 0.
    ExactReal Linear(const BigRational& scale, const BigRational& shift) const;
    // The real n-th root: of a number ≥ 0, or of any number for an odd n; none for an even n of
    // a negative number.
    std::optional<ExactReal> Root(int n) const;

    // The value to the precision of long double, for pictures and «≈».
    long double Approx() const;

    // −1, 0 or 1 as x is less than, equal to or greater than y.
    friend int Compare(const ExactReal& x, const ExactReal& y);
    friend bool operator==(const ExactReal& x, const ExactReal& y) { return Compare(x, y) == 0; }

  private:
    ExactReal PositiveRoot(int n) const;

    std::optional<BigRational> rational_ = BigRational(0);
    algebra::Polynomial polynomial_;  // square-free and primitive; for an irrational number
    algebra::RootInterval interval_;  // the open interval of the root
};

// ⌊ⁿ√v⌋ for a whole v ≥ 0, n ≥ 1.
BigInt IntegerRoot(const BigInt& v, int n);

}  // namespace morvela::writeup
