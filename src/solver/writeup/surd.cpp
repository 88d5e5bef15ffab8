#include "solver/writeup/surd.h"

#include <cmath>

namespace morvela::writeup {

Int ISqrt(Int n) {
    Int lo = 0, hi = 3037000499;  // ⌊√(2^63 − 1)⌋
    while (lo < hi) {
        Int mid = lo + (hi - lo + 1) / 2;
        if (static_cast<Wide>(mid) * mid <= n) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

SquareSplit SplitSquare(Int n) {
    SquareSplit split;
    // Trial division up to the cube root of what is left: the rest then has at most two prime
    // factors, so it is a prime, the square of one, or two distinct ones.
    for (Int d = 2; static_cast<Wide>(d) * d * d <= n; d += d == 2 ? 1 : 2) {
        int power = 0;
        while (n % d == 0) {
            n /= d;
            ++power;
        }
        for (int i = 0; i < power / 2; ++i) {
            split.outside *= d;
        }
        if (power % 2 == 1) {
            split.inside *= d;
        }
    }
    Int s = ISqrt(n);
    if (n > 1 && s * s == n) {
        split.outside *= s;
    } else {
        split.inside *= n;
    }
    return split;
}

PlusMinusSteps SimplifyPlusMinus(Int P, Int R, Int S) {
    PlusMinusSteps steps{P, R, S, {}, {}};
    SquareSplit root = SplitSquare(R);
    // (P ± k√m)/S with S < 0 is the same pair as (−P ± k√m)/(−S).
    Surd s{S < 0 ? -P : P, root.outside, root.inside, S < 0 ? -S : S};
    steps.simplified = s;
    Int g = Gcd(Gcd(s.p, s.q), s.r);
    steps.reduced = Surd{s.p / g, s.q / g, s.m, s.r / g};
    return steps;
}

Rational LowerRational(const Surd& s) {
    return Rational::Of(CheckedSub(s.p, CheckedMul(s.q, ISqrt(s.m))), s.r);
}

Rational UpperRational(const Surd& s) {
    return Rational::Of(CheckedAdd(s.p, CheckedMul(s.q, ISqrt(s.m))), s.r);
}

Rational SumOf(const Surd& s) {
    return Rational::Of(CheckedMul(2, s.p), s.r);
}

Rational ProductOf(const Surd& s) {
    Int qq = CheckedMul(CheckedMul(s.q, s.q), s.m);
    return Rational::Of(CheckedSub(CheckedMul(s.p, s.p), qq), CheckedMul(s.r, s.r));
}

long double Approximate(const Surd& s, int sign) {
    long double root = s.q * std::sqrt(static_cast<long double>(s.m));
    int larger = s.p < 0 ? -1 : 1;  // the sign that adds magnitudes
    long double big = (s.p + larger * root) / s.r;
    if (sign == larger || big == 0) {
        return big;
    }
    Rational product = ProductOf(s);
    return static_cast<long double>(product.num()) / product.den() / big;
}

}  // namespace morvela::writeup
