// Quotients of exact polynomials in one unknown, kept in lowest terms: what a side of a
// fractional equation, or one of its terms, is worth once its fractions are worked out. The
// arithmetic of the school's «приведём к общему знаменателю» is here; which denominators a pupil
// wrote, and so which values are excluded, is the reader's and the write-up's business, since
// lowest terms forget a factor that cancels.
#pragma once

#include <stdexcept>

#include "solver/algebra/polynomial.h"

namespace morvela::algebra {

class RationalFunction {
  public:
    RationalFunction() = default;
    // numerator / denominator brought to lowest terms, the denominator monic; throws
    // std::domain_error for a zero denominator.
    RationalFunction(Polynomial numerator, Polynomial denominator);
    explicit RationalFunction(Polynomial polynomial);
    explicit RationalFunction(const BigRational& value);
    // The unknown itself.
    static RationalFunction X();

    const Polynomial& Numerator() const { return numerator_; }
    const Polynomial& Denominator() const { return denominator_; }
    bool IsPolynomial() const { return denominator_.Degree() == 0; }

    RationalFunction operator-() const;
    friend RationalFunction operator+(const RationalFunction& p, const RationalFunction& q);
    friend RationalFunction operator-(const RationalFunction& p, const RationalFunction& q);
    friend RationalFunction operator*(const RationalFunction& p, const RationalFunction& q);
    // Throws std::domain_error when q is zero.
    friend RationalFunction operator/(const RationalFunction& p, const RationalFunction& q);

    friend bool operator==(const RationalFunction&, const RationalFunction&) = default;

  private:
    Polynomial numerator_;
    Polynomial denominator_ = Polynomial::Constant(1);
};

}  // namespace morvela::algebra
