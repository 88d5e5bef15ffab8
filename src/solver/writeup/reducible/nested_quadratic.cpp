// E = v for a quadratic E and an irrational v, as a pupil solves a quadratic whose free term is a
// surd: all terms to the left, whole coefficients, D = b² − 4ac worked out to D₀ + D₁√m, and the
// roots (−b ± √D)/(2a) with the square factor of D taken out and the fraction cancelled.
#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::reducible {
namespace {

using math::Expr;

// c₀ + c₁√m as a pupil writes it: «−3 − √5», «8 + 4√5», «2√5».
Expr SurdSum(const BigInt& c0, const BigInt& c1, const BigInt& m) {
    const BigInt magnitude = Abs(c1);
    Expr root = magnitude == 1 ? math::Sqrt(math::Number(m))
                               : math::Times(math::Number(magnitude), math::Sqrt(math::Number(m)));
    if (c0 == 0) {
        return c1 < 0 ? math::Negated(std::move(root)) : root;
    }
    Expr first = c0 < 0 ? math::Negated(math::Number(Abs(c0))) : math::Number(c0);
    return c1 < 0 ? math::Minus(std::move(first), std::move(root))
                  : math::Plus(std::move(first), std::move(root));
}

// The terms of a worked sum, each added or, when negative, subtracted.
Expr WorkedTerms(std::vector<std::pair<BigInt, Expr>> terms) {
    std::vector<Expr> written;
    for (auto& [value, magnitude] : terms) {
        if (value != 0) {
            written.push_back(value < 0 ? math::Negated(std::move(magnitude))
                                        : std::move(magnitude));
        }
    }
    return written.empty() ? math::Number(0) : math::Terms(std::move(written));
}

Expr Between(Expr p, Expr q, int sign) {
    return sign < 0 ? math::Minus(std::move(p), std::move(q))
                    : math::Plus(std::move(p), std::move(q));
}

// (p ± q√(d₀ + d₁√m))/r in its own form: no bar over 1, no «1» before the root, p = 0 left out.
Expr NestedRoot(const BigInt& p, const BigInt& q, const Expr& radical, const BigInt& r, int sign) {
    Expr root = q == 1 ? radical : math::Times(math::Number(q), radical);
    if (p == 0) {  // the sign before the bar: «−√(…)/2»
        Expr over = r == 1 ? std::move(root) : math::Over(std::move(root), math::Number(r));
        return sign < 0 ? math::Negated(std::move(over)) : over;
    }
    Expr top = Between(math::Number(p), std::move(root), sign);
    return r == 1 ? top : math::Over(std::move(top), math::Number(r));
}

Line RootLine(std::string name, std::vector<Expr> chain, const ExactValue& value) {
    chain.insert(chain.begin(), math::Letter(name));
    Runs runs = Chain(chain);
    Append(runs, Txt(" \u2248 " + ApproximateValueText(value)));
    return StepLine(std::move(runs));
}

}  // namespace

Solved SolveQuadraticWithSurd(const math::Expr& written, const algebra::Polynomial& e,
                              const ExactValue& v, const Context& context) {
    if (v.form != ExactValue::Form::Surd) {
        throw NotReducible{};
    }
    // L · (E − v) = A·x² + B·x + C₀ + C₁√m with whole A > 0, B, C₀, C₁.
    const Surd& s = v.surd;
    BigInt lcm = s.r;
    for (const BigRational& k : e.Coefficients()) {
        lcm = Lcm(lcm, Den(k));
    }
    const BigInt L = e[2] < 0 ? BigInt(-lcm) : lcm;
    const BigInt A = Num(e[2] * L);
    const BigInt B = Num(e[1] * L);
    const BigInt C0 = Num(e[0] * L) - s.p * (L / s.r);
    const BigInt C1 = -v.sign * s.q * (L / s.r);
    const BigInt& m = s.m;
    const std::string_view x = context.letter;

    Solved out;
    Runs moved = Txt(texts::kMoveAllLeft);
    // v brought over with its sign changed: «− (3 + √5)/2», «+ (7 − √89)/2», «− 1 − √5».
    const Expr left =
        s.p < 0 ? math::Plus(written, Affine(v, 0, -1).written) : math::Minus(written, v.written);
    Append(moved, Chain({left, math::Number(0)}));
    out.lines.push_back(StepLine(std::move(moved)));
    const Expr c = SurdSum(C0, C1, m);
    Expr whole = math::Monomial(A, 2, x);
    if (B != 0) {
        whole = math::Plus(std::move(whole), math::Monomial(B, 1, x));
    }
    whole = math::Plus(std::move(whole), c);
    if (L != 1) {
        Runs runs = Txt(std::string(texts::kMultiplyBothSidesBy) + SignedIntText(L) + ": ");
        Append(runs, Chain({whole, math::Number(0)}));
        out.lines.push_back(StepLine(std::move(runs)));
    }
    out.lines.push_back(StepLine(Join(Txt("a = "), Print(math::Number(A)), Txt(", b = "),
                                      Print(math::Number(B)), Txt(", c = "), Print(c))));

    // D = B² − 4A(C₀ + C₁√m) = D₀ + D₁√m.
    const BigInt D0 = B * B - 4 * A * C0;
    const BigInt D1 = -4 * A * C1;
    const Expr formula =
        math::Minus(math::Squared(math::Letter("b")),
                    math::Times({math::Number(4), math::Letter("a"), math::Letter("c")}));
    const Expr put = math::Minus(math::Squared(math::Number(B)),
                                 math::Times({math::Number(4), math::Number(A), c}));
    const BigInt fourAC0 = -4 * A * C0;
    const Expr worked = WorkedTerms({{B * B, math::Number(B * B)},
                                     {fourAC0, math::Number(Abs(fourAC0))},
                                     {D1, SurdSum(0, Abs(D1), m)}});
    const Expr result = SurdSum(D0, D1, m);
    std::vector<Expr> chain{math::Letter("D"), formula, put, worked};
    // B² and −4AC₀ are added up only when both are there; otherwise the worked terms are the
    // result.
    if (B != 0 && C0 != 0) {
        chain.push_back(result);
    }
    out.lines.push_back(StepLine(Chain(chain)));
    const int sign = SignOf(SurdValue(Surd{D0, Abs(D1), m, 1}, D1 < 0 ? -1 : 1));
    out.lines.push_back(StepLine(Txt(sign > 0 ? texts::kExactTwoRoots : texts::kExactNoRoots)));
    if (sign < 0) {
        return out;
    }

    // √D = g√(D₀/g² + D₁/g²·√m), then the common factor k of B, g and 2A cancelled.
    const BigInt g = SplitSquare(Gcd(D0, D1)).outside;
    const BigInt d0 = D0 / (g * g);
    const BigInt d1 = D1 / (g * g);
    const BigInt k = Gcd(Gcd(B, g), 2 * A);
    // √(d₁√m) alone is ∜(d₁²·m), which a pupil writes rather than a root under a root.
    const Expr radical =
        d0 == 0 ? math::NthRoot(math::Number(d1 * d1 * m), 4) : math::Sqrt(SurdSum(d0, d1, m));
    // √(d₀ + d₁√m), then (−B ± g·√(…))/(2A).
    const ExactReal root = *ExactReal::FromSurd(Surd{d0, Abs(d1), m, 1}, d1 < 0 ? -1 : 1).Root(2);
    for (const int between : {-1, 1}) {
        const Expr last = NestedRoot(-B / k, g / k, radical, 2 * A / k, between);
        const ExactValue value =
            OtherValue(last, root.Linear(BigRational(between * g, 2 * A), BigRational(-B, 2 * A)));
        std::vector<Expr> steps{math::Over(Between(math::Number(-B), math::Sqrt(result), between),
                                           math::Times(math::Number(2), math::Number(A)))};
        if (g != 1) {
            steps.push_back(NestedRoot(-B, g, radical, 2 * A, between));
        }
        // The denominator worked out too: «(−3 − √(9 − 4√5))/(2 · 1) = (−3 − √(9 − 4√5))/2».
        if (k != 1 || g == 1) {
            steps.push_back(last);
        }
        out.lines.push_back(RootLine(NameOf(context, value), std::move(steps), value));
        out.roots.push_back(value);
    }
    return out;
}

}  // namespace morvela::writeup::reducible
