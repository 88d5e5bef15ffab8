#include "solver/algebra/real_roots.h"

#include <algorithm>
#include <utility>

namespace morvela::algebra {
namespace {

Polynomial Derivative(const Polynomial& p) {
    std::vector<BigRational> coefficients;
    for (int power = 1; power <= p.Degree(); ++power) {
        coefficients.push_back(Product(p[power], BigRational(power)));
    }
    return Polynomial(std::move(coefficients));
}

// A positive multiple with whole coefficients and no common factor: the same signs everywhere.
Polynomial PositivePrimitive(const Polynomial& p) {
    const Polynomial primitive = p.Primitive();
    return p.Leading().sign() < 0 ? -primitive : primitive;
}

// The sign of p(a/b), b > 0: for whole coefficients that of bⁿ · p(a/b) = Σ cᵢ aⁱ bⁿ⁻ⁱ, worked
// out in whole numbers, without reducing a fraction at every step.
int SignAt(const Polynomial& p, const BigRational& x) {
    const auto& c = p.Coefficients();
    if (!std::all_of(c.begin(), c.end(), [](const BigRational& v) { return IsWhole(v); })) {
        return p.At(x).sign();
    }
    if (c.empty()) {
        return 0;
    }
    const BigInt& a = Num(x);
    const BigInt& b = Den(x);
    BigInt value = Num(c.back());
    BigInt power = 1;
    for (auto it = c.rbegin() + 1; it != c.rend(); ++it) {
        power *= b;
        value = value * a + Num(*it) * power;
    }
    return value.sign();
}

// Every root lies strictly inside (−bound, bound): Cauchy's bound 1 + max |aᵢ/aₙ|, made whole.
BigRational RootBound(const Polynomial& p) {
    BigRational largest = 0;
    for (int power = 0; power < p.Degree(); ++power) {
        BigRational ratio = p[power] / p.Leading();
        if (ratio.sign() < 0) {
            ratio = -ratio;
        }
        largest = std::max(largest, ratio);
    }
    return BigRational(BigInt(Num(largest) / Den(largest) + 2));
}

struct Pending {
    RootInterval interval;
    int roots = 0;  // in the open interval
};

}  // namespace

Polynomial SquareFree(const Polynomial& p) {
    if (p.Degree() < 1) {
        return p.IsZero() ? p : Polynomial::Constant(1);
    }
    const Polynomial common = Gcd(p, Derivative(p));
    return Divide(p, common).quotient.Primitive();
}

Polynomial ComposeLinear(const Polynomial& p, const BigRational& a, const BigRational& b) {
    const Polynomial inner({b, a});
    Polynomial result;
    for (int power = p.Degree(); power >= 0; --power) {
        result = result * inner + Polynomial::Constant(p[power]);
    }
    return result;
}

Polynomial ComposePower(const Polynomial& p, int n) {
    std::vector<BigRational> coefficients(static_cast<std::size_t>(std::max(p.Degree(), 0) * n) +
                                          1);
    for (int power = 0; power <= p.Degree(); ++power) {
        coefficients[static_cast<std::size_t>(power * n)] = p[power];
    }
    return Polynomial(std::move(coefficients));
}

SturmSequence::SturmSequence(const Polynomial& squareFree) {
    chain_.push_back(PositivePrimitive(squareFree));
    Polynomial next = Derivative(squareFree);
    while (!next.IsZero()) {
        chain_.push_back(PositivePrimitive(next));
        next = -Divide(chain_[chain_.size() - 2], chain_.back()).remainder;
    }
}

int SturmSequence::Variations(const BigRational& x) const {
    int variations = 0;
    int last = 0;
    for (const Polynomial& p : chain_) {
        const int sign = SignAt(p, x);
        if (sign != 0) {
            variations += last != 0 && sign != last ? 1 : 0;
            last = sign;
        }
    }
    return variations;
}

int SturmSequence::RootsBetween(const BigRational& a, const BigRational& b) const {
    // Sturm's theorem counts the roots in (a, b]; b is no root.
    return Variations(a) - Variations(b);
}

namespace {

// ⌊v⌋ and ⌈v⌉ of a fraction.
BigInt FloorOf(const BigRational& v) {
    BigInt q = Num(v) / Den(v);  // towards zero
    if (Num(v) < 0 && q * Den(v) != Num(v)) {
        --q;
    }
    return q;
}

BigInt CeilOf(const BigRational& v) {
    return -FloorOf(-v);
}

// The sign of q at k/n, n > 0, for q with whole coefficients: that of n^d · q(k/n), worked out
// by Horner's scheme in whole numbers.
int SignAtFraction(const Polynomial& q, const BigInt& k, const BigInt& n) {
    BigInt sum = 0;
    BigInt nPower = 1;
    for (int i = q.Degree(); i >= 0; --i) {
        sum = sum * k + Num(q[i]) * nPower;
        nPower *= n;
    }
    return sum.sign();
}

}  // namespace

RootInterval Bisected(const Polynomial& squareFree, const RootInterval& interval) {
    if (interval.Exact()) {
        return interval;
    }
    const BigRational middle = (interval.low + interval.high) / 2;
    const int atMiddle = SignAt(squareFree, middle);
    if (atMiddle == 0) {
        return {middle, middle};
    }
    if (atMiddle == SignAt(squareFree, interval.low)) {
        return {middle, interval.high};
    }
    return {interval.low, middle};
}

std::vector<RootInterval> IsolateRealRoots(const Polynomial& p) {
    const Polynomial q = SquareFree(p);
    std::vector<RootInterval> found;
    if (q.Degree() < 1) {
        return found;
    }
    const SturmSequence sturm(q);
    // Sturm's count is of (a, b]: b itself taken off when it is a root.
    auto openCount = [&](const BigRational& a, const BigRational& b) {
        return sturm.RootsBetween(a, b) - (SignAt(q, b) == 0 ? 1 : 0);
    };
    const BigRational bound = RootBound(q);
    std::vector<Pending> pending{{{-bound, bound}, openCount(-bound, bound)}};
    while (!pending.empty()) {
        const Pending next = std::move(pending.back());
        pending.pop_back();
        const BigRational& low = next.interval.low;
        const BigRational& high = next.interval.high;
        if (next.roots == 0) {
            continue;
        }
        if (next.roots == 1 && SignAt(q, low) != 0 && SignAt(q, high) != 0) {
            found.push_back(next.interval);
            continue;
        }
        // Halved; a root found at the middle is a point, and an end that is a root is halved
        // away until the one root left inside is apart from it.
        const BigRational middle = (low + high) / 2;
        if (SignAt(q, middle) == 0) {
            found.push_back({middle, middle});
        }
        pending.push_back({{low, middle}, openCount(low, middle)});
        pending.push_back({{middle, high}, openCount(middle, high)});
    }
    for (RootInterval& in : found) {
        in = ExactIfRational(q, in);
    }
    std::sort(found.begin(), found.end(),
              [](const RootInterval& x, const RootInterval& y) { return x.low < y.low; });
    return found;
}

RootInterval ExactIfRational(const Polynomial& q, RootInterval in) {
    // Such a root is k/n for a whole k, n the leading coefficient, and a nonzero one has |k/n| no
    // more than the lowest nonzero coefficient. The grid points k/n inside the interval, within
    // that bound, are searched by halving the range of k: each point is worked out over the same
    // denominator, so the numbers stay the size of the coefficients however wide the interval.
    if (in.Exact()) {
        return in;
    }
    const BigInt n = Num(q.Leading());
    BigInt bound = 0;
    for (const BigRational& c : q.Coefficients()) {
        if (c != 0) {
            bound = Num(c) < 0 ? BigInt(-Num(c)) : Num(c);
            break;
        }
    }
    BigInt kMin = FloorOf(in.low * n) + 1;
    BigInt kMax = CeilOf(in.high * n) - 1;
    kMin = std::max(kMin, BigInt(-bound * n));
    kMax = std::min(kMax, BigInt(bound * n));
    if (kMin > kMax) {
        return in;
    }
    const int fromLow = SignAt(q, in.low);  // the ends are no roots
    const int atMin = SignAtFraction(q, kMin, n);
    const int atMax = SignAtFraction(q, kMax, n);
    if (atMin == 0) {
        return {BigRational(kMin, n), BigRational(kMin, n)};
    }
    if (atMax == 0) {
        return {BigRational(kMax, n), BigRational(kMax, n)};
    }
    if (atMin != fromLow || atMax == fromLow) {
        return in;  // the root lies before the first grid point or after the last
    }
    BigInt lo = kMin;
    BigInt hi = kMax;
    while (hi - lo > 1) {
        const BigInt mid = (lo + hi) / 2;
        const int sign = SignAtFraction(q, mid, n);
        if (sign == 0) {
            return {BigRational(mid, n), BigRational(mid, n)};
        }
        (sign == fromLow ? lo : hi) = mid;
    }
    return {BigRational(lo, n), BigRational(hi, n)};  // between two neighbouring grid points
}

}  // namespace morvela::algebra
