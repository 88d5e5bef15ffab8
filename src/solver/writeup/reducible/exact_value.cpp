/*
 * Builds and compares exact real values in three forms: a rational, a surd p + sign·q√m over r,
 * and an other form carried only by its ExactReal, each with its written expression and a long
 * double approximation. RationalValue, SurdValue and OtherValue construct them, and SurdValue
 * falls back to a rational when the surd has no root part. SignOf, Affine and Same work on a
 * surd's whole numbers directly and turn to ExactReal only for the other form. RootSet drops
 * values that are Same and orders the rest by exact comparison, and NameOf numbers them in that
 * order.
 */
#include "solver/writeup/reducible/exact_value.h"

#include <algorithm>
#include <cmath>

#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"

namespace morvela::writeup::reducible {
namespace {

// Splits v into a mantissa and a power of ten: for 345, log10 gives about 2.54, so the exponent is
// 2 and the mantissa 3.45. Zero and non-finite values come back with exponent 0, because log10 has
// no finite value there.
Decimal DecimalOf(long double v) {
    if (v == 0 || !std::isfinite(v)) {
        return {v, 0};
    }
    const long double exponent = std::floor(std::log10(std::fabs(v)));
    long double mantissa = v / std::pow(10.0L, exponent);
    auto whole = static_cast<std::int64_t>(exponent);
    // Rounding in log10 or pow can leave the mantissa at 10. Moving one factor of ten into the
    // exponent keeps the mantissa below 10.
    if (std::fabs(mantissa) >= 10) {
        mantissa /= 10;
        ++whole;
    }
    return {mantissa, whole};
}

// The denominator r is not read here, so Affine keeps r positive. Example: p = 1, q = 1, m = 2,
// sign −1 differ in sign, and 1 − 2 = −1 gives −1, since 1 − √2 < 0.
int SurdSign(const Surd& s, int sign) {
    // p + sign · q√m against 0: compare p² with q²m where the two parts differ in sign.
    const int p = s.p.sign();
    if (s.q == 0) {
        return p;
    }
    if (p == 0 || p == sign) {
        return sign;
    }
    const BigInt difference = s.p * s.p - s.q * s.q * s.m;
    return difference.sign() * p;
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

// A surd that is rational becomes the lower or upper rational by sign, so a value in Form::Surd is
// always irrational.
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

std::vector<ExactValue> ValuesOf(const ExactRoots& roots) {
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            return {};
        case ExactRoots::Kind::One:
            return {RationalValue(roots.one)};
        case ExactRoots::Kind::Two:
            break;
    }
    return {SurdValue(roots.two, -1), SurdValue(roots.two, 1)};
}

int SignOf(const ExactValue& v) {
    switch (v.form) {
        case ExactValue::Form::Rational:
            return v.rational.sign();
        case ExactValue::Form::Surd:
            return SurdSign(v.surd, v.sign);
        case ExactValue::Form::Other:
            break;
    }
    return v.exact.Sign();
}

ExactValue Affine(const ExactValue& v, const BigRational& shift, const BigRational& scale) {
    switch (v.form) {
        case ExactValue::Form::Rational:
            return RationalValue((v.rational - shift) / scale);
        case ExactValue::Form::Surd: {
            // ((p + sign·q√m)/r − a/b) · d/c over whole numbers, then reduced.
            const Surd& s = v.surd;
            const BigInt& a = Num(shift);
            const BigInt& b = Den(shift);
            const BigInt& c = Num(scale);
            const BigInt& d = Den(scale);
            // Expanding ((p + σq√m)/r − a/b)·d/c gives ((pb − ar) + σqb√m)·d over rbc. A negative
            // rbc is made positive by moving its sign onto p and σ, because SurdSign ignores r.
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
    // The other form has no parts to rework, so the expression is written by hand, and the exact
    // value takes the same map x/scale − shift/scale. A scale of −1 is shown as a negated bracket
    // rather than as a division.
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

// A pair of the same form compares field by field. A pair that includes the other form compares by
// exact value.
bool Same(const ExactValue& x, const ExactValue& y) {
    using Form = ExactValue::Form;
    if (x.form == Form::Rational && y.form == Form::Rational) {
        return x.rational == y.rational;
    }
    if (x.form == Form::Surd && y.form == Form::Surd) {
        return x.sign == y.sign && x.surd == y.surd;
    }
    if (x.form != Form::Other && y.form != Form::Other) {
        return false;  // a rational is never an irrational surd
    }
    return x.exact == y.exact;
}

RealRoot AsRealRoot(const ExactValue& v) {
    if (v.form == ExactValue::Form::Rational) {
        return {v.rational, math::Number(v.rational), v.approx};
    }
    return {std::nullopt, v.written, v.approx};
}

std::string ApproximateValueText(const ExactValue& v) {
    if (v.form == ExactValue::Form::Surd) {
        return ApproximateText(Approximate(v.surd, v.sign));
    }
    return ApproximateText(DecimalOf(v.approx));
}

// The first of any values that are Same is kept. Sorting by Compare on the exact values puts the
// roots in ascending order for naming.
RootSet::RootSet(const std::vector<ExactValue>& found, std::string_view letter) : letter_(letter) {
    for (const ExactValue& v : found) {
        if (std::none_of(values_.begin(), values_.end(),
                         [&](const ExactValue& w) { return Same(v, w); })) {
            values_.push_back(v);
        }
    }
    std::sort(values_.begin(), values_.end(), [](const ExactValue& x, const ExactValue& y) {
        return Compare(x.exact, y.exact) < 0;
    });
}

std::vector<RealRoot> RootSet::Real() const {
    std::vector<RealRoot> real;
    for (const ExactValue& v : values_) {
        real.push_back(AsRealRoot(v));
    }
    return real;
}

// A root is named by its place in the sorted set and by the set's size. A value not in the set
// gets the bare letter.
std::string RootSet::NameOf(const ExactValue& v) const {
    const auto count = static_cast<int>(values_.size());
    for (int i = 0; i < count; ++i) {
        if (Same(values_[static_cast<std::size_t>(i)], v)) {
            return RootName(letter_, i + 1, count);
        }
    }
    return letter_;
}

}  // namespace morvela::writeup::reducible
