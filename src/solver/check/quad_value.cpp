/*
 * Exact arithmetic on values p + q√m. Each operation first looks for a radical both operands share
 * through CommonRadical, and gives none when they differ. Made turns any result with q = 0 back
 * into a plain rational with m = 1, so equal numbers also compare equal field by field. Sign and
 * RoundsTo decide by comparing squares, never by rounding.
 */
#include "quad_value.h"

#include "solver/writeup/numbers/surd.h"

namespace morvela::check {
namespace {

int RationalSign(const BigRational& v) {
    return v.sign();
}

// Both values over the same radical; none when each has its own.
std::optional<BigInt> CommonRadical(const QuadValue& a, const QuadValue& b) {
    if (a.IsRational()) {
        return b.IsRational() ? BigInt(1) : b.m;
    }
    if (b.IsRational() || a.m == b.m) {
        return a.m;
    }
    return std::nullopt;
}

// Resets m to 1 when q vanished; without this, 2 + 0√5 would differ from Rational(2) under the
// defaulted ==.
QuadValue Made(BigRational p, BigRational q, const BigInt& m) {
    if (q == 0) {
        return Rational(p);
    }
    return QuadValue{std::move(p), std::move(q), m};
}

}  // namespace

QuadValue Rational(const BigRational& value) {
    return QuadValue{value, 0, 1};
}

QuadValue Negate(const QuadValue& a) {
    return QuadValue{-a.p, -a.q, a.m};
}

std::optional<QuadValue> Add(const QuadValue& a, const QuadValue& b) {
    const auto m = CommonRadical(a, b);
    if (!m) {
        return std::nullopt;
    }
    return Made(a.p + b.p, a.q + b.q, *m);
}

std::optional<QuadValue> Multiply(const QuadValue& a, const QuadValue& b) {
    const auto m = CommonRadical(a, b);
    if (!m) {
        return std::nullopt;
    }
    // (p₁ + q₁√m)(p₂ + q₂√m) = p₁p₂ + q₁q₂m + (p₁q₂ + q₁p₂)√m. E.g. (1 + √2)(1 − √2) = 1 − 2 + 0√2
    // = −1, which Made turns rational.
    return Made(a.p * b.p + a.q * b.q * BigRational(*m), a.p * b.q + a.q * b.p, *m);
}

std::optional<QuadValue> Divide(const QuadValue& a, const QuadValue& b) {
    if (b.IsRational()) {
        if (b.p == 0) {
            return std::nullopt;
        }
        // A rational divisor divides both parts. Only a zero rational divisor gives none.
        return Made(a.p / b.p, a.q / b.p, a.m);
    }
    // a / (p + q√m) = a · (p − q√m) / (p² − q²m); the denominator is not 0 for a square-free m.
    const BigRational norm = b.p * b.p - b.q * b.q * BigRational(b.m);
    // Example: 1/(1 + √2) has norm 1 − 2 = −1 and top 1 − √2, giving −1 + √2.
    const auto top = Multiply(a, QuadValue{b.p, -b.q, b.m});
    if (!top) {
        return std::nullopt;
    }
    return Made(top->p / norm, top->q / norm, top->m);
}

std::optional<QuadValue> SquareRoot(const QuadValue& a) {
    if (!a.IsRational() || a.p < 0) {
        return std::nullopt;
    }
    if (a.p == 0) {
        return Rational(0);
    }
    // √(n/d) = √(n·d)/d, and n·d = s²·m.
    const BigInt n = Num(a.p);
    const BigInt d = Den(a.p);
    // Example: √(3/4) gives n·d = 12 = 2²·3, so 0 + (2/4)√3 = (1/2)√3. For √(9/4), n·d = 36 =
    // 6²·1, so the result is the rational 6/4 = 3/2.
    const writeup::SquareSplit split = writeup::SplitSquare(n * d);
    const BigRational outside(split.outside, d);
    if (split.inside == 1) {
        return Rational(outside);
    }
    return QuadValue{0, outside, split.inside};
}

int Sign(const QuadValue& a) {
    const int sp = RationalSign(a.p);
    const int sq = RationalSign(a.q);
    // With no radical part, or both parts of one sign, p's sign decides, or q's when p is 0.
    if (sq == 0 || sp == sq) {
        return sp == 0 ? sq : sp;
    }
    if (sp == 0) {
        return sq;
    }
    // Opposite signs: the larger of p² and q²m decides.
    const BigRational p2 = a.p * a.p;
    const BigRational q2m = a.q * a.q * BigRational(a.m);
    // Example: 1 − √2 has p² = 1 < q²m = 2, so q's sign −1 wins.
    return p2 > q2m ? sp : sq;
}

bool RoundsTo(const QuadValue& a, const BigRational& shown, unsigned places) {
    // half = 1/(2·10^places). The test is shown − half ≤ a ≤ shown + half, both ends included. For
    // a = (5 − √13)/2 ≈ 0.6972, shown 0.70 and 2 places, a lies within [0.695, 0.705], so it
    // rounds.
    const BigRational half(BigInt(1), PowerOfTen(places) * 2);
    const QuadValue below{a.p - shown + half, a.q, a.m};
    const QuadValue above{a.p - shown - half, a.q, a.m};
    return Sign(below) >= 0 && Sign(above) <= 0;
}

}  // namespace morvela::check
