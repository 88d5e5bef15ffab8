// y^n = v: the real y, and how a pupil writes them: «±3», «±√5», «±√(3/2) = ±√6/2», «∛2»,
// «±∜9 = ±√3», «±√((3 + √5)/2)».
#include "solve.h"
#include "solver/writeup/numbers/exact_number.h"

namespace morvela::writeup::reducible {
namespace {

// The root of a surd is isolated by bisection, whose work grows fast with the surd's length: a
// surd longer than this (some 150 digits in all, far beyond a pupil's) is refused as numbers too
// large rather than worked on for seconds.
constexpr std::size_t kMaxRootOfSurdBits = 512;

std::size_t SurdBits(const Surd& s) {
    return Bits(s.p) + Bits(s.q) + Bits(s.m) + Bits(s.r);
}

// The n-th root of v >= 0 when it is rational.
std::optional<BigRational> RationalRoot(const BigRational& v, int n) {
    const BigInt top = IntegerRoot(Num(v), n);
    const BigInt bottom = IntegerRoot(Den(v), n);
    const auto power = static_cast<unsigned>(n);
    if (boost::multiprecision::pow(top, power) != Num(v) ||
        boost::multiprecision::pow(bottom, power) != Den(v)) {
        return std::nullopt;
    }
    return BigRational(top, bottom);
}

math::Expr PlusMinus(math::Expr e) {
    return math::WithSign(std::move(e), math::TermSign::PlusMinus);
}

// ±w for w > 0 of another form.
PowerRoot Pair(math::Expr w, const ExactReal& value) {
    PowerRoot out;
    out.values = {OtherValue(math::Negated(w), value.Negated()), OtherValue(w, value)};
    out.steps = {PlusMinus(std::move(w))};
    return out;
}

// The even root of a positive rational: ±w, ±√v through PlusMinusRootOf, ±∜v = ±√w for a square
// v = w², or the root sign over v.
PowerRoot EvenRootOfRational(int n, const BigRational& v, bool decimal) {
    PowerRoot out;
    if (const auto w = RationalRoot(v, n)) {
        out.values = {RationalValue(-*w, decimal), RationalValue(*w, decimal)};
        out.steps = {PlusMinus(math::Number(*w, decimal))};
        return out;
    }
    if (n == 2) {
        PlusMinusRoot taken = PlusMinusRootOf(v);
        out.values = {SurdValue(taken.root, -1), SurdValue(taken.root, 1)};
        out.steps = std::move(taken.steps);
        return out;
    }
    if (n % 2 == 0) {
        if (const auto w = RationalRoot(v, 2)) {
            // ⁿ√v = ⁿᐟ²√w: the root of half the index of the square root of v.
            PowerRoot inner = EvenRootOfRational(n / 2, *w, decimal);
            inner.steps.insert(inner.steps.begin(),
                               PlusMinus(math::NthRoot(math::Number(v, decimal), n)));
            return inner;
        }
    }
    return Pair(math::NthRoot(math::Number(v, decimal), n), *ExactReal(v).Root(n));
}

// The odd root of a rational: itself when rational, the root sign over |v| with the sign before.
PowerRoot OddRootOfRational(int n, const BigRational& v, bool decimal) {
    PowerRoot out;
    const BigRational magnitude = v.sign() < 0 ? BigRational(-v) : v;
    if (const auto w = RationalRoot(magnitude, n)) {
        const BigRational root = v.sign() < 0 ? BigRational(-*w) : *w;
        out.values = {RationalValue(root, decimal)};
        out.steps = {math::Number(root, decimal)};
        return out;
    }
    math::Expr root = math::NthRoot(math::Number(magnitude, decimal), n);
    if (v.sign() < 0) {
        root = math::Negated(std::move(root));
    }
    out.values = {OtherValue(root, *ExactReal(v).Root(n))};
    out.steps = {std::move(root)};
    return out;
}

}  // namespace

PowerRoot RootOfPower(int n, const ExactValue& v, bool decimal) {
    const int sign = SignOf(v);
    if (n == 1) {
        return {{v}, {v.written}};
    }
    if (sign == 0) {
        return {{RationalValue(0)}, {math::Number(0)}};
    }
    if (n % 2 == 0 && sign < 0) {
        return {};
    }
    if (v.form == ExactValue::Form::Rational) {
        return n % 2 == 0 ? EvenRootOfRational(n, v.rational, decimal)
                          : OddRootOfRational(n, v.rational, decimal);
    }
    if (v.form == ExactValue::Form::Surd && SurdBits(v.surd) > kMaxRootOfSurdBits) {
        throw NotReducible{NotReducible::Reason::NumbersTooLarge};
    }
    // An irrational radicand: the root sign over it, its sign before an odd root.
    const ExactValue magnitude = sign < 0 ? Affine(v, 0, -1) : v;
    math::Expr root = math::NthRoot(magnitude.written, n);
    if (n % 2 == 0) {
        return Pair(std::move(root), *magnitude.exact.Root(n));
    }
    if (sign < 0) {
        root = math::Negated(std::move(root));
    }
    PowerRoot out;
    out.values = {OtherValue(root, *v.exact.Root(n))};
    out.steps = {std::move(root)};
    return out;
}

}  // namespace morvela::writeup::reducible
