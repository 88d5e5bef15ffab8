#include "solver/writeup/numbers/exact_value.h"

#include <cmath>
#include <cstdint>

#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"

namespace morvela::writeup {
namespace {

Decimal DecimalOf(long double v) {
    if (v == 0 || !std::isfinite(v)) {
        return {v, 0};
    }
    const long double exponent = std::floor(std::log10(std::fabs(v)));
    long double mantissa = v / std::pow(10.0L, exponent);
    auto whole = static_cast<std::int64_t>(exponent);
    if (std::fabs(mantissa) >= 10) {
        mantissa /= 10;
        ++whole;
    }
    return {mantissa, whole};
}

// The sign of u + w√m, m > 0.
int SignOf(const BigInt& u, const BigInt& w, const BigInt& m) {
    const int su = u.sign();
    const int sw = w.sign();
    if (sw == 0 || su == sw) {
        return su != 0 ? su : sw;
    }
    if (su == 0) {
        return sw;
    }
    const BigInt uu = u * u;
    const BigInt ww = w * w * m;
    return uu > ww ? su : uu < ww ? sw : 0;
}

// A rational or a surd as (P + Q√M)/R with whole P, Q, M and R > 0; Q = 0 for a rational.
struct Parts {
    BigInt P, Q, M, R;
};

Parts PartsOf(const ExactValue& x) {
    if (x.IsRational()) {
        return {Num(x.rational), 0, 1, Den(x.rational)};
    }
    return {x.surd.p, x.sign * x.surd.q, x.surd.m, x.surd.r};
}

// x against a surd y = (P₂ + Q₂√M₂)/R₂, a root of g(t) = (R₂t − P₂)² − Q₂²M₂, whose roots lie
// either side of v = P₂/R₂: g(x) < 0 puts x between them, g(x) > 0 outside, on v's side. Exact in
// closed form, quicker than narrowing intervals for the values the quadratic's formula gives.
int CompareWithSurd(const Parts& x, const Parts& y) {
    const BigInt A = y.R * x.P - y.P * x.R;
    const BigInt B = y.R * x.Q;
    // R₁² · g(x) = A² + B²M₁ − Q₂²M₂R₁² + 2AB√M₁.
    const int g = SignOf(A * A + B * B * x.M - y.Q * y.Q * y.M * x.R * x.R, 2 * A * B, x.M);
    // x − v = (A + B√M₁)/(R₁R₂).
    const int side = SignOf(A, B, x.M);
    const bool yUpper = y.Q > 0;
    if (g < 0) {
        return yUpper ? -1 : 1;
    }
    if (g > 0) {
        return side;
    }
    // x is a root of g: the lower one left of v, the upper one right of it.
    const bool xUpper = side > 0;
    return xUpper == yUpper ? 0 : xUpper ? 1 : -1;
}

}  // namespace

ExactValue RationalValue(const BigRational& value, bool decimal) {
    ExactValue v;
    v.rational = value;
    v.written = math::Number(value, decimal);
    v.exact = ExactReal(value);
    v.approx = LongDoubleOf(value);
    return v;
}

ExactValue SurdValue(const Surd& s, int sign) {
    if (s.rational()) {
        return RationalValue(sign < 0 ? LowerRational(s) : UpperRational(s));
    }
    ExactValue v;
    v.form = ExactValue::Form::Surd;
    v.surd = s;
    v.sign = sign;
    v.written = SurdExpr(s, sign);
    v.exact = ExactReal::FromSurd(s, sign);
    v.approx = ApproximateLongDouble(s, sign);
    return v;
}

ExactValue OtherValue(math::Expr written, ExactReal exact) {
    ExactValue v;
    v.form = ExactValue::Form::Other;
    v.written = std::move(written);
    v.approx = exact.Approx();
    v.exact = std::move(exact);
    return v;
}

int SignOf(const ExactValue& v) {
    switch (v.form) {
        case ExactValue::Form::Rational:
            return v.rational.sign();
        case ExactValue::Form::Surd:
            return SignOf(v.surd.p, v.sign * v.surd.q, v.surd.m);
        case ExactValue::Form::Other:
            break;
    }
    return v.exact.Sign();
}

int Compare(const ExactValue& x, const ExactValue& y) {
    using Form = ExactValue::Form;
    if (x.form == Form::Rational && y.form == Form::Rational) {
        return x.rational < y.rational ? -1 : x.rational > y.rational ? 1 : 0;
    }
    if (x.form == Form::Other || y.form == Form::Other) {
        return Compare(x.exact, y.exact);
    }
    if (y.form == Form::Surd) {
        return CompareWithSurd(PartsOf(x), PartsOf(y));
    }
    return -CompareWithSurd(PartsOf(y), PartsOf(x));
}

ExactValue Affine(const ExactValue& v, const BigRational& shift, const BigRational& scale) {
    switch (v.form) {
        case ExactValue::Form::Rational:
            return RationalValue((v.rational - shift) / scale);
        case ExactValue::Form::Surd: {
            // ((p + sign·q√m)/r − a/b) · d/c over whole numbers, then reduced.
            const Surd& s = v.surd;
            const BigInt a = Num(shift);
            const BigInt b = Den(shift);
            const BigInt c = Num(scale);
            const BigInt d = Den(scale);
            BigInt p = (s.p * b - a * s.r) * d;
            BigInt q = s.q * b * d;
            BigInt r = s.r * b * c;
            int sign = v.sign;
            if (r < 0) {
                p = -p;
                r = -r;
                sign = -sign;
            }
            const BigInt g = Gcd(Gcd(p, q), r);
            return SurdValue(Surd{p / g, q / g, s.m, r / g}, sign);
        }
        case ExactValue::Form::Other:
            break;
    }
    math::Expr moved = v.written;
    if (shift.sign() > 0) {
        moved = math::Minus(std::move(moved), math::Number(shift));
    } else if (shift.sign() < 0) {
        moved = math::Plus(std::move(moved), math::Number(-shift));
    }
    if (scale == -1) {
        moved = math::Negated(math::Bracketed(std::move(moved)));
    } else if (scale != 1) {
        moved = math::Over(std::move(moved), math::Number(scale));
    }
    return OtherValue(std::move(moved), v.exact.Linear(1 / scale, -shift / scale));
}

math::Expr ValueExpr(const ExactValue& v, bool decimal) {
    return v.IsRational() ? math::Number(v.rational, decimal) : v.written;
}

std::string ApproximateValueText(const ExactValue& v) {
    if (v.form == ExactValue::Form::Surd) {
        return ApproximateText(Approximate(v.surd, v.sign));
    }
    return ApproximateText(DecimalOf(v.approx));
}

}  // namespace morvela::writeup
