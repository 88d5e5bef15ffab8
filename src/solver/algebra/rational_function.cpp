/*
 * Quotients of polynomials are kept canonical by the two-argument constructor: it cancels the Gcd
 * of numerator and denominator, then scales both so the denominator is monic. The arithmetic
 * operators build their results through that constructor, so the defaulted equality compares
 * values. The one-argument constructors and negation already yield this form and skip the work.
 */
#include "solver/algebra/rational_function.h"

#include <utility>

namespace morvela::algebra {

RationalFunction::RationalFunction(Polynomial numerator, Polynomial denominator) {
    if (denominator.IsZero()) {
        throw std::domain_error("a quotient by zero");
    }
    if (numerator.IsZero()) {
        // Defaults remain, zero over 1, so a zero compares equal whatever denominator was given.
        return;
    }
    // A constant denominator shares no nonconstant factor. For (x² − 1)/(x − 1), the Gcd is x − 1
    // and the result is (x + 1)/1.
    if (denominator.Degree() > 0) {
        const Polynomial common = Gcd(numerator, denominator);
        if (common.Degree() > 0) {
            numerator = Divide(numerator, common).quotient;
            denominator = Divide(denominator, common).quotient;
        }
    }
    const BigRational lead = denominator.Leading();
    // Both parts are scaled by 1/lead, so x/(2x + 2) becomes (x/2)/(x + 1).
    numerator_ = lead == 1 ? std::move(numerator) : numerator.Scaled(1 / lead);
    denominator_ = lead == 1 ? std::move(denominator) : denominator.Scaled(1 / lead);
}

RationalFunction::RationalFunction(Polynomial polynomial) : numerator_(std::move(polynomial)) {}

RationalFunction::RationalFunction(const BigRational& value)
    : numerator_(Polynomial::Constant(value)) {}

RationalFunction RationalFunction::X() {
    return RationalFunction(Polynomial::Term(1, 1));
}

RationalFunction RationalFunction::operator-() const {
    RationalFunction negated = *this;
    // Negating only the numerator keeps lowest terms and the monic denominator.
    negated.numerator_ = -numerator_;
    return negated;
}

RationalFunction operator+(const RationalFunction& p, const RationalFunction& q) {
    // For equal denominators the numerators are added; the sum may still share a factor, as x/(x +
    // 1) + 1/(x + 1) reduces to 1.
    if (p.denominator_ == q.denominator_) {
        return p.IsPolynomial() ? RationalFunction(p.numerator_ + q.numerator_)
                                : RationalFunction(p.numerator_ + q.numerator_, p.denominator_);
    }
    // This is cross-multiplication; the constructor then cancels any factor the two denominators
    // share.
    return RationalFunction(p.numerator_ * q.denominator_ + q.numerator_ * p.denominator_,
                            p.denominator_ * q.denominator_);
}

RationalFunction operator-(const RationalFunction& p, const RationalFunction& q) {
    return p + (-q);
}

RationalFunction operator*(const RationalFunction& p, const RationalFunction& q) {
    // A product of two polynomials has denominator 1 and needs no cancelling.
    if (p.IsPolynomial() && q.IsPolynomial()) {
        return RationalFunction(p.numerator_ * q.numerator_);
    }
    return RationalFunction(p.numerator_ * q.numerator_, p.denominator_ * q.denominator_);
}

RationalFunction operator/(const RationalFunction& p, const RationalFunction& q) {
    // A zero q has a zero numerator, so the denominator here is zero and the constructor throws.
    return RationalFunction(p.numerator_ * q.denominator_, p.denominator_ * q.numerator_);
}

}  // namespace morvela::algebra
