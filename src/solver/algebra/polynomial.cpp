/*
 * Polynomials are kept as exact rational coefficients from the free term up, and the constructor
 * always trims zeros off the top, so the last entry is nonzero and the empty vector is the zero
 * polynomial. Degree, Leading and the defaulted equality all rely on that form. Each operation
 * builds a fresh coefficient vector and passes it back through the constructor. Divide is long
 * division built from Term and the product. Gcd runs Euclid's algorithm on Divide's remainders,
 * Multiplicity divides repeatedly by Linear, and RationalRoots keeps the exact points that
 * IsolateRealRoots returns.
 */
#include "solver/algebra/polynomial.h"

#include "solver/algebra/real_roots.h"

#include <algorithm>
#include <boost/multiprecision/integer.hpp>
#include <cstdint>

namespace morvela::algebra {

Polynomial::Polynomial(std::vector<BigRational> coefficients)
    : coefficients_(std::move(coefficients)) {
    // For example {1, 2, 0} becomes {1, 2}, of degree 1, and {0, 0} becomes empty, the zero
    // polynomial, so that equal polynomials compare equal.
    Trim();
}

Polynomial Polynomial::Constant(const BigRational& value) {
    return Polynomial({value});
}

Polynomial Polynomial::Term(const BigRational& value, int power) {
    // There are power + 1 zero slots with value at the top, so power must be at least 0: Term(3,
    // 2) is {0, 0, 3}, and a zero value trims down to the zero polynomial.
    std::vector<BigRational> coefficients(static_cast<std::size_t>(power) + 1);
    coefficients.back() = value;
    return Polynomial(std::move(coefficients));
}

Polynomial Polynomial::Linear(const BigRational& root) {
    return Polynomial({-root, 1});
}

void Polynomial::Trim() {
    while (!coefficients_.empty() && coefficients_.back().sign() == 0) {
        coefficients_.pop_back();
    }
}

BigRational Polynomial::operator[](int power) const {
    // Powers outside 0..Degree, negative ones included, read as 0, so the sum can index both
    // operands up to the longer one's length.
    return power >= 0 && power <= Degree() ? coefficients_[static_cast<std::size_t>(power)]
                                           : BigRational(0);
}

BigRational Polynomial::Leading() const {
    return IsZero() ? BigRational(0) : coefficients_.back();
}

BigRational Polynomial::At(const BigRational& x) const {
    // Horner's scheme, on the whole-number fast path where it can.
    BigRational value = 0;
    for (auto it = coefficients_.rbegin(); it != coefficients_.rend(); ++it) {
        // Horner's scheme works down from the top coefficient: 2x² + 3x + 1 at x = 2 goes 0 → 2 →
        // 2·2 + 3 = 7 → 7·2 + 1 = 15.
        value = Sum(Product(value, x), *it);
    }
    return value;
}

long double Polynomial::At(long double x) const {
    long double value = 0;
    for (auto it = coefficients_.rbegin(); it != coefficients_.rend(); ++it) {
        // This is the same scheme in floating point; each coefficient is converted first, so the
        // result is rounded.
        value = value * x + it->convert_to<long double>();
    }
    return value;
}

Polynomial Polynomial::operator-() const {
    return Scaled(-1);
}

Polynomial operator+(const Polynomial& p, const Polynomial& q) {
    // The result is as long as the longer operand; a top that cancels is trimmed by the
    // constructor, so (x² + 1) + (−x²) gives 1.
    std::vector<BigRational> sum(std::max(p.coefficients_.size(), q.coefficients_.size()));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = Sum(p[static_cast<int>(i)], q[static_cast<int>(i)]);
    }
    return Polynomial(std::move(sum));
}

Polynomial operator-(const Polynomial& p, const Polynomial& q) {
    return p + (-q);
}

Polynomial operator*(const Polynomial& p, const Polynomial& q) {
    // With an empty operand, the size sum − 1 below would wrap around in std::size_t.
    if (p.IsZero() || q.IsZero()) {
        return {};
    }
    std::vector<BigRational> product(p.coefficients_.size() + q.coefficients_.size() - 1);
    for (std::size_t i = 0; i < p.coefficients_.size(); ++i) {
        for (std::size_t j = 0; j < q.coefficients_.size(); ++j) {
            // The coefficient of x^(i+j) collects every pair of coefficients whose powers add up
            // to i + j.
            product[i + j] = Sum(product[i + j], Product(p.coefficients_[i], q.coefficients_[j]));
        }
    }
    return Polynomial(std::move(product));
}

Polynomial Polynomial::Scaled(const BigRational& factor) const {
    std::vector<BigRational> scaled = coefficients_;
    for (BigRational& v : scaled) {
        v = Product(v, factor);
    }
    return Polynomial(std::move(scaled));
}

Polynomial Polynomial::Power(int exponent) const {
    Polynomial result = Constant(1);
    // The loop does exponent multiplications, so an exponent of 0 or less gives 1.
    for (int i = 0; i < exponent; ++i) {
        result = result * *this;
    }
    return result;
}

Polynomial Polynomial::Monic() const {
    return IsZero() ? *this : Scaled(1 / Leading());
}

Polynomial Polynomial::Primitive() const {
    if (IsZero()) {
        return *this;
    }
    // Take the least common multiple of the denominators, then the gcd of the scaled numerators.
    // For 1/3 + x/2 the lcm is 6, the scaled numerators are 2 and 3 with gcd 1, and the factor 6
    // gives 2 + 3x.
    BigInt denominators = 1;
    for (const BigRational& v : coefficients_) {
        denominators = boost::multiprecision::lcm(denominators, Den(v));
    }
    // The gcd starts from 0 because gcd(0, v) = |v|.
    BigInt common = 0;
    for (const BigRational& v : coefficients_) {
        common = boost::multiprecision::gcd(common, BigInt(Num(v) * (denominators / Den(v))));
    }
    // Made as a fraction, not divided: Boost 1.81 gives 1 for a whole rational divided by a
    // cpp_int (1/2 comes out as 1).
    const BigRational factor(denominators, common);
    // The factor is negated for a negative leading coefficient: for −2x + 4 the gcd is 2, and the
    // factor −1/2 gives x − 2.
    return Scaled(Leading().sign() < 0 ? BigRational(-factor) : factor);
}

Division Divide(const Polynomial& p, const Polynomial& d) {
    Division out{{}, p};
    if (p.Degree() < d.Degree()) {
        return out;
    }
    std::vector<BigRational> quotient(static_cast<std::size_t>(p.Degree() - d.Degree()) + 1);
    const BigRational lead = d.Leading();
    // Each pass cancels the remainder's top term. For (x² − 1)/(x − 1), shift 1 and factor 1 leave
    // x − 1, then shift 0 and factor 1 leave 0, so the quotient is x + 1.
    while (!out.remainder.IsZero() && out.remainder.Degree() >= d.Degree()) {
        const int shift = out.remainder.Degree() - d.Degree();
        const BigRational factor = out.remainder.Leading() / lead;
        quotient[static_cast<std::size_t>(shift)] = factor;
        out.remainder = out.remainder - Polynomial::Term(factor, shift) * d;
    }
    out.quotient = Polynomial(std::move(quotient));
    return out;
}

Polynomial Gcd(Polynomial p, Polynomial q) {
    // Euclid's step is gcd(p, q) = gcd(q, p mod q), repeated until the remainder is zero; Monic
    // then fixes the scale, so when q starts at zero the result is p made monic.
    while (!q.IsZero()) {
        Polynomial r = Divide(p, q).remainder;
        p = std::move(q);
        q = std::move(r);
    }
    return p.Monic();
}

std::vector<BigRational> RationalRoots(const Polynomial& p) {
    std::vector<BigRational> roots;
    // The intervals come back ascending, so keeping only the exact points leaves the rational
    // roots in order; a constant or zero p gives no intervals at all.
    for (const RootInterval& in : IsolateRealRoots(p)) {
        if (in.Exact()) {
            roots.push_back(in.low);
        }
    }
    return roots;
}

int Multiplicity(const Polynomial& p, const BigRational& root) {
    int count = 0;
    Polynomial rest = p;
    const Polynomial factor = Polynomial::Linear(root);
    // The zero check ends the loop, since zero vanishes everywhere. For (x − 1)²(x + 2) and root
    // 1, two divisions succeed and the count is 2.
    while (!rest.IsZero() && rest.At(root).sign() == 0) {
        rest = Divide(rest, factor).quotient;
        ++count;
    }
    return count;
}

}  // namespace morvela::algebra
