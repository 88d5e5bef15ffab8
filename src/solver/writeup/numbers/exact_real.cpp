#include "solver/writeup/numbers/exact_real.h"

#include <algorithm>

namespace morvela::writeup {
namespace {

using algebra::Polynomial;
using algebra::RootInterval;

bool Inside(const BigRational& x, const RootInterval& in) {
    return in.low < x && x < in.high;
}

// The interval narrowed until x lies outside it (x is not the root it holds).
RootInterval Apart(const Polynomial& p, RootInterval in, const BigRational& x) {
    while (Inside(x, in)) {
        in = algebra::Bisected(p, in);
    }
    return in;
}

// Rational bounds of the n-th root of a > 0, to `bits` binary places.
// ⌊a · 2^(n·bits)⌋: the n-th root of it, over 2^bits, is a's n-th root to `bits` binary places.
BigInt ScaledWhole(const BigRational& a, int n, unsigned bits) {
    const BigRational scaled = a * BigRational(BigInt(1) << (static_cast<unsigned>(n) * bits));
    return Num(scaled) / Den(scaled);
}
BigRational RootBelow(const BigRational& a, int n, unsigned bits) {
    return BigRational(IntegerRoot(ScaledWhole(a, n, bits), n), BigInt(1) << bits);
}
BigRational RootAbove(const BigRational& a, int n, unsigned bits) {
    return BigRational(IntegerRoot(ScaledWhole(a, n, bits) + 1, n) + 1, BigInt(1) << bits);
}

}  // namespace

BigInt IntegerRoot(const BigInt& v, int n) {
    if (v < 2) {
        return v;
    }
    BigInt low = 1;
    BigInt high = BigInt(1) << (Bits(v) / static_cast<std::size_t>(n) + 1);
    while (low < high) {
        const BigInt middle = (low + high + 1) / 2;
        if (boost::multiprecision::pow(middle, static_cast<unsigned>(n)) <= v) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

ExactReal ExactReal::FromSurd(const Surd& s, int sign) {
    if (s.rational()) {
        return ExactReal(sign < 0 ? LowerRational(s) : UpperRational(s));
    }
    // A root of (r·x − p)² − q²m, p/r ± q√m/r with q√m/r < q(⌊√m⌋ + 1)/r: the other root lies
    // on the other side of p/r.
    ExactReal v;
    v.rational_.reset();
    v.polynomial_ = Polynomial({s.p * s.p - s.q * s.q * s.m, -2 * s.p * s.r, s.r * s.r});
    const BigRational centre(s.p, s.r);
    const BigRational reach(s.q * (ISqrt(s.m) + 1), s.r);
    v.interval_ =
        sign < 0 ? RootInterval{centre - reach, centre} : RootInterval{centre, centre + reach};
    return v;
}

ExactReal ExactReal::RootIn(const Polynomial& p, const BigRational& low, const BigRational& high) {
    const Polynomial q = algebra::SquareFree(p);
    const RootInterval in = algebra::ExactIfRational(q, {low, high});
    if (in.Exact()) {
        return ExactReal(in.low);
    }
    ExactReal v;
    v.rational_.reset();
    v.polynomial_ = q;
    v.interval_ = in;
    return v;
}

int ExactReal::Sign() const {
    if (rational_) {
        return rational_->sign();
    }
    const RootInterval in = Apart(polynomial_, interval_, 0);
    return in.low >= 0 ? 1 : -1;
}

ExactReal ExactReal::Linear(const BigRational& scale, const BigRational& shift) const {
    if (rational_) {
        return ExactReal(*rational_ * scale + shift);
    }
    // y = scale·x + shift is a root of p((y − shift)/scale).
    ExactReal v;
    v.rational_.reset();
    v.polynomial_ = algebra::ComposeLinear(polynomial_, 1 / scale, -shift / scale).Primitive();
    BigRational low = interval_.low * scale + shift;
    BigRational high = interval_.high * scale + shift;
    if (scale < 0) {
        std::swap(low, high);
    }
    v.interval_ = {low, high};
    return v;
}

std::optional<ExactReal> ExactReal::Root(int n) const {
    const int sign = Sign();
    if (n == 1 || sign == 0) {
        return *this;
    }
    if (sign < 0) {
        if (n % 2 == 0) {
            return std::nullopt;
        }
        return Negated().PositiveRoot(n).Negated();
    }
    return PositiveRoot(n);
}

ExactReal ExactReal::PositiveRoot(int n) const {
    if (rational_) {
        // The one positive root of xⁿ − a lies below max(a, 1) + 1.
        Polynomial p = Polynomial::Term(1, n) - Polynomial::Constant(*rational_);
        return RootIn(p, 0, std::max(*rational_, BigRational(1)) + 1);
    }
    // y = ⁿ√x is a root of p(yⁿ); bounds of the roots of the interval's ends hold it, and once x's
    // interval is narrow enough, no other root of p(yⁿ).
    const Polynomial composed = algebra::SquareFree(algebra::ComposePower(polynomial_, n));
    const algebra::SturmSequence sturm(composed);
    RootInterval in = Apart(polynomial_, interval_, 0);
    for (unsigned bits = 32;; bits += 32) {
        const BigRational low = RootBelow(in.low, n, bits);
        const BigRational high = RootAbove(in.high, n, bits);
        if (composed.At(low).sign() != 0 && composed.At(high).sign() != 0 &&
            sturm.RootsBetween(low, high) == 1) {
            return RootIn(composed, low, high);
        }
        for (int i = 0; i < 8; ++i) {
            in = algebra::Bisected(polynomial_, in);
        }
    }
}

long double ExactReal::Approx() const {
    if (rational_) {
        return LongDoubleOf(*rational_);
    }
    // Narrowed to well within the precision of long double, then its middle: the width against
    // the end nearer to 0, which is not 0 itself once narrowed enough.
    RootInterval in = Apart(polynomial_, interval_, 0);
    auto nearer = [&] { return in.low.sign() > 0 ? in.low : BigRational(-in.high); };
    const BigRational steps(BigInt(1) << 72);
    while (nearer().sign() == 0 || (in.high - in.low) * steps > nearer()) {
        in = algebra::Bisected(polynomial_, in);
    }
    return LongDoubleOf((in.low + in.high) / 2);
}

int Compare(const ExactReal& x, const ExactReal& y) {
    if (x.rational_ && y.rational_) {
        return *x.rational_ < *y.rational_ ? -1 : *x.rational_ > *y.rational_ ? 1 : 0;
    }
    if (x.rational_) {
        return -Compare(y, x);
    }
    if (y.rational_) {
        const RootInterval in = Apart(x.polynomial_, x.interval_, *y.rational_);
        return in.low >= *y.rational_ ? 1 : -1;
    }
    RootInterval a = x.interval_;
    RootInterval b = y.interval_;
    // Apart already, as most pairs of roots are: no common divisor to work out.
    if (a.high <= b.low || b.high <= a.low) {
        return a.high <= b.low ? -1 : 1;
    }
    // Equal exactly when their common divisor has a root where the intervals meet; its ends are
    // ends of the two intervals, no roots of either polynomial.
    const BigRational low = std::max(a.low, b.low);
    const BigRational high = std::min(a.high, b.high);
    if (low < high) {
        const Polynomial common = algebra::Gcd(x.polynomial_, y.polynomial_);
        if (common.Degree() > 0 && algebra::SturmSequence(common).RootsBetween(low, high) > 0) {
            return 0;
        }
    }
    while (a.high > b.low && b.high > a.low) {
        a = algebra::Bisected(x.polynomial_, a);
        b = algebra::Bisected(y.polynomial_, b);
    }
    return a.high <= b.low ? -1 : 1;
}

}  // namespace morvela::writeup
