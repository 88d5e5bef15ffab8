/*
 * Keeps a RadicalSum as a map from square-free radicand to nonzero rational coefficient, with
 * radicand 1 holding the rational part. Of splits a surd's radicand into its square and
 * square-free parts. Add merges one term and drops it once its coefficient cancels, so an empty
 * map means zero. The operators are built on Add, and Value packs a sum of a rational and one root
 * back into a single surd over a common denominator.
 */
#include "radical_sum.h"

#include <boost/multiprecision/integer.hpp>

#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup::system {

RadicalSum::RadicalSum(const BigRational& rational) {
    Add(1, rational);
}

// Zero coefficients never enter and a cancelled term is erased, so no stored coefficient is zero
// and IsZero can just test emptiness.
void RadicalSum::Add(const BigInt& radicand, const BigRational& coefficient) {
    if (coefficient == 0) {
        return;
    }
    auto [at, inserted] = terms_.try_emplace(radicand, coefficient);
    if (!inserted) {
        at->second += coefficient;
        if (at->second == 0) {
            terms_.erase(at);
        }
    }
}

std::optional<RadicalSum> RadicalSum::Of(const ExactValue& value) {
    switch (value.form) {
        case ExactValue::Form::Rational:
            return RadicalSum(value.rational);
        case ExactValue::Form::Surd: {
            // (p + sign · q√m)/r with √m = k√m', m' square-free.
            const Surd& s = value.surd;
            const SquareSplit split = SplitSquare(s.m);
            RadicalSum sum(BigRational(s.p, s.r));
            // The square factor moves into the coefficient: sign · q · k over r, filed under the
            // square-free radicand m'.
            sum.Add(split.inside, BigRational(BigInt(value.sign * s.q * split.outside), s.r));
            return sum;
        }
        case ExactValue::Form::Other:
            break;
    }
    return std::nullopt;
}

std::optional<ExactValue> RadicalSum::Value(bool decimal) const {
    if (terms_.empty()) {
        return RationalValue(0, decimal);
    }
    // std::map keeps keys ascending, so radicand 1, the rational part, is the first entry when
    // present.
    const BigRational rational = terms_.begin()->first == 1 ? terms_.begin()->second : 0;
    const std::size_t roots = terms_.size() - (terms_.begin()->first == 1 ? 1 : 0);
    if (roots == 0) {
        return RationalValue(rational, decimal);
    }
    if (roots > 1) {
        return std::nullopt;
    }
    // With exactly one root it is the last entry. For 1/2 + (1/3)√5: r = lcm(2, 3) = 6, p = 1 · 3
    // = 3, qb = 1 · 2 = 2, giving (3 + 2√5)/6.
    const auto& [m, b] = *terms_.rbegin();
    // a + b√m as (p + sign · q√m)/r over the least common denominator.
    const BigInt r = boost::multiprecision::lcm(Den(rational), Den(b));
    const BigInt p = Num(rational) * (r / Den(rational));
    const BigInt qb = Num(b) * (r / Den(b));
    return SurdValue(Surd{p, qb < 0 ? BigInt(-qb) : qb, m, r}, qb < 0 ? -1 : 1);
}

RadicalSum operator+(const RadicalSum& a, const RadicalSum& b) {
    RadicalSum sum = a;
    for (const auto& [radicand, coefficient] : b.terms_) {
        sum.Add(radicand, coefficient);
    }
    return sum;
}

RadicalSum operator-(const RadicalSum& a, const RadicalSum& b) {
    return a + RadicalSum(-1) * b;
}

RadicalSum operator*(const RadicalSum& a, const RadicalSum& b) {
    RadicalSum product;
    for (const auto& [k, c] : a.terms_) {
        for (const auto& [l, d] : b.terms_) {
            // √k · √l = g · √(k/g · l/g), g = gcd(k, l); the radicand stays square-free.
            const BigInt g = boost::multiprecision::gcd(k, l);
            // For √6 · √10: g = 2, radicand 3 · 5 = 15, coefficient 2, so 2√15. √2 · √2 gives
            // radicand 1, the rational 2, which Add merges into the rational part.
            product.Add((k / g) * (l / g), c * d * g);
        }
    }
    return product;
}

}  // namespace morvela::writeup::system
