/*
 * Writes the school solution of a quadratic with whole coefficients and returns its exact roots.
 * SolveQuadratic picks a route by which of b and c are zero: x = 0 alone, the form without b, the
 * form without c, or the discriminant. Each route appends step lines to the solution's lines and
 * sets roots to one rational or to a pair held as a single surd. When there are no real roots,
 * roots is left as constructed. ValuesOf expands a pair into its lower and upper values.
 * FractionSteps and PlusMinusRootOf are shared with other writers of steps.
 */
#include "solver/writeup/methods/quadratic_solution.h"

#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

using math::Expr;

// «name = first = steps…».
Line RootLine(std::string_view name, std::vector<Expr> steps) {
    // The name goes first so that the chain reads «x₁ = … = …».
    steps.insert(steps.begin(), math::Letter(name));
    return StepLine(Chain(steps));
}

ExactRoots TwoRoots(Surd s) {
    ExactRoots roots;
    roots.kind = ExactRoots::Kind::Two;
    roots.two = std::move(s);
    return roots;
}

ExactRoots OneRoot(BigRational x) {
    ExactRoots roots;
    roots.kind = ExactRoots::Kind::One;
    roots.one = std::move(x);
    return roots;
}

// The pair lower < upper of rationals as a surd with m = 1.
Surd PairOf(const BigRational& lower, const BigRational& upper) {
    // Writes mid and half over the common denominator r. For example, lower −3 and upper 0 give
    // mid −3/2 and half 3/2, so r = 2 and the numerators are −3 and 3.
    const BigRational mid = (lower + upper) / 2;
    const BigRational half = (upper - lower) / 2;
    const BigInt r = Lcm(Den(mid), Den(half));
    return Surd{Num(mid) * (r / Den(mid)), Num(half) * (r / Den(half)), 1, r};
}

std::string_view Verdict(int sign) {
    return sign > 0   ? texts::kExactTwoRoots
           : sign < 0 ? texts::kExactNoRoots
                      : texts::kExactOneRoot;
}

// D = b² − 4ac = B² − 4 · A · C = B² − 4AC worked out = D.
Line DiscriminantLine(const BigInt& A, const BigInt& B, const BigInt& C, const BigInt& D) {
    const Expr formula =
        math::Minus(math::Squared(math::Letter("b")),
                    math::Times({math::Number(4), math::Letter("a"), math::Letter("c")}));
    const Expr put = math::Minus(math::Squared(math::Number(B)),
                                 math::Times({math::Number(4), math::Number(A), math::Number(C)}));
    // For A = 2, B = −3, C = 1 this reads D = b² − 4ac = (−3)² − 4 · 2 · 1 = 9 − 8 = 1.
    return StepLine(Chain(math::Letter("D"), formula, put,
                          math::WorkedSum({BigRational(B * B), BigRational(-4 * A * C)}),
                          math::Number(D)));
}

// «a = 2, b = −3, c = 1».
Line CoefficientsLine(const BigInt& A, const BigInt& B, const BigInt& C) {
    return StepLine(Join(Txt("a = "), Print(math::Number(A)), Txt(", b = "), Print(math::Number(B)),
                         Txt(", c = "), Print(math::Number(C))));
}

// The roots (−b ∓ √D)/(2a) for D > 0, each worked out in its own line.
ExactRoots TwoRootsByFormula(std::vector<Line>& lines, const BigInt& A, const BigInt& B,
                             const BigInt& D, const TwoRootNames& names) {
    // S = 2A is the denominator that SimplifyPlusMinus reduces against. simplified is the form
    // before any cancelling and reduced is the form after it.
    const BigInt S = 2 * A;
    const PlusMinusSteps steps = SimplifyPlusMinus(-B, D, S);
    const Expr denominator = math::Times(math::Number(2), math::Number(A));
    // The minus root is written first under the lower name, then the plus root under the upper
    // name.
    for (int sign : {-1, 1}) {
        const std::string& name = sign < 0 ? names.lower : names.upper;
        const auto between = [sign](Expr p, Expr q) {
            return sign < 0 ? math::Minus(std::move(p), std::move(q))
                            : math::Plus(std::move(p), std::move(q));
        };
        // For A = 2, B = −3, D = 1, with k = 1, the minus root reads «x₁ = (3 − 1)/(2 · 2) = 2/4 =
        // 1/2», and FractionSteps supplies the last two steps.
        if (steps.simplified.rational()) {
            // √D is whole: the numerator is worked out, then the fraction cancelled.
            const BigInt& k = steps.simplified.q;
            std::vector<Expr> chain{
                math::Over(between(math::Number(-B), math::Number(k)), denominator)};
            for (Expr& step : FractionSteps(sign < 0 ? BigInt(-B - k) : BigInt(-B + k), S)) {
                chain.push_back(std::move(step));
            }
            lines.push_back(RootLine(name, std::move(chain)));
            continue;
        }
        // The name is put in the chain directly here, because this line also ends with «≈» and an
        // approximate value.
        std::vector<Expr> chain{
            math::Letter(name),
            math::Over(between(math::Number(-B), math::Sqrt(math::Number(D))), denominator),
            SurdExpr(steps.simplified, sign,
                     steps.cancelled() ? SurdOrder::AsComputed : SurdOrder::PositiveFirst)};
        // The cancelled form is added only when cancelling changed the surd. The unchanged form
        // was written with the positive part first.
        if (steps.cancelled()) {
            chain.push_back(SurdExpr(steps.reduced, sign));
        }
        Runs runs = Chain(chain);
        Append(runs, Txt(" \u2248 " + ApproximateText(Approximate(steps.reduced, sign))));
        lines.push_back(StepLine(std::move(runs)));
    }
    return TwoRoots(steps.reduced);
}

QuadraticSolution Complete(const BigInt& A, const BigInt& B, const BigInt& C,
                           std::string_view letter, const TwoRootNames& names) {
    QuadraticSolution out;
    // D is computed on BigInt, so large coefficients cannot overflow it.
    const BigInt D = B * B - 4 * A * C;
    out.lines.push_back(CoefficientsLine(A, B, C));
    out.lines.push_back(DiscriminantLine(A, B, C, D));
    out.lines.push_back(StepLine(Txt(Verdict(D.sign()))));
    // For D < 0 only the verdict is written and roots is not set here.
    if (D > 0) {
        out.roots = TwoRootsByFormula(out.lines, A, B, D, names);
    } else if (D == 0) {
        std::vector<Expr> chain{math::Negated(
            math::Over(math::Letter("b"), math::Times(math::Number(2), math::Letter("a"))))};
        for (Expr& step : FractionSteps(-B, 2 * A)) {
            chain.push_back(std::move(step));
        }
        out.lines.push_back(RootLine(letter, std::move(chain)));
        // For A = 2, B = −4, C = 2, D is 0 and the line reads «x = −b/(2a) = 4/4 = 1».
        out.roots = OneRoot(Ratio(-B, 2 * A));
    }
    return out;
}

Expr X(std::string_view letter) {
    return math::Letter(letter);
}

// A·x² + C = 0: x² = −C/A, then ±√ of it, or no roots for a negative square.
QuadraticSolution WithoutB(const BigInt& A, const BigInt& C, std::string_view letter) {
    QuadraticSolution out;
    const Expr square = math::Squared(X(letter));
    // For A = 1 the first line would already be x² = −C, so it goes straight there. For example,
    // 2x² − 8 = 0 writes «2x² = 8», then «x² = 4».
    if (A != 1) {
        out.lines.push_back(StepLine(Chain({math::Monomial(A, 2, letter), math::Number(-C)})));
    }
    const BigRational q = Ratio(-C, A);
    Runs equals = Chain({square, math::Number(q)});
    // A negative square is stated as having no roots, and roots is left unset.
    if (q.sign() < 0) {
        Append(equals, Txt(texts::kNegativeSquareHasNoRoots));
        out.lines.push_back(StepLine(std::move(equals)));
        return out;
    }
    out.lines.push_back(StepLine(std::move(equals)));
    PlusMinusRoot taken = PlusMinusRootOf(q);
    out.lines.push_back(RootLine(letter, std::move(taken.steps)));
    out.roots = TwoRoots(taken.root);
    return out;
}

// A·x² + B·x = 0: x(Ax + B) = 0, x = 0 or Ax + B = 0.
QuadraticSolution WithoutC(const BigInt& A, const BigInt& B, std::string_view letter,
                           const TwoRootNames& names) {
    QuadraticSolution out;
    const Expr linear = math::Plus(math::Monomial(A, 1, letter), math::Monomial(B, 0, letter));
    out.lines.push_back(
        StepLine(Chain({math::Times(X(letter), math::Bracketed(linear)), math::Number(0)})));
    Runs either = Chain({X(letter), math::Number(0)});
    Append(either, Txt(texts::kOr));
    Append(either, Chain({linear, math::Number(0)}));
    out.lines.push_back(StepLine(std::move(either)));
    const BigRational other = Ratio(-B, A);
    // The root 0 and −B/A are ordered by size. For example, 2x² + 6x = 0 gives x₁ = −3 and x₂ = 0.
    const BigRational lower = other.sign() < 0 ? other : BigRational(0);
    const BigRational upper = other.sign() < 0 ? BigRational(0) : other;
    out.lines.push_back(
        StepLine(Join(Txt(names.lower + " = "), Print(math::Number(lower)),
                      Txt(", " + names.upper + " = "), Print(math::Number(upper)))));
    out.roots = TwoRoots(PairOf(lower, upper));
    return out;
}

}  // namespace

// A negative denominator moves its sign onto the numerator. A zero numerator or a denominator of 1
// gives one number, and a fraction already in lowest terms gives one step. Otherwise the written
// fraction comes first, then its reduced value. For example, (6, −4) gives «−6/4», then «−3/2».
std::vector<Expr> FractionSteps(BigInt n, BigInt d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (n == 0 || d == 1) {
        return {math::Number(n)};
    }
    const BigRational reduced = Ratio(n, d);
    if (Num(reduced) == n) {
        return {math::Number(reduced)};
    }
    Expr written = math::Over(math::Number(Abs(n)), math::Number(d));
    if (n < 0) {
        written = math::Negated(std::move(written));
    }
    return {std::move(written), math::Number(reduced)};
}

PlusMinusRoot PlusMinusRootOf(const BigRational& v) {
    // ±√(P/Q) = ±√(PQ)/Q, then taken apart and cancelled.
    const Surd root = SimplifyPlusMinus(0, Num(v) * Den(v), Den(v)).reduced;
    PlusMinusRoot out{{}, root};
    const Expr taken = SurdExpr(root, 0);
    // The «±√v» step is skipped when the root is rational, or when it is simply √v for a whole v.
    // This way «±√2» is not written twice.
    if (!root.rational() && !(IsWhole(v) && root == Surd{0, 1, Num(v), 1})) {
        out.steps.push_back(math::WithSign(math::Sqrt(math::Number(v)), math::TermSign::PlusMinus));
    }
    out.steps.push_back(taken);
    return out;
}

TwoRootNames DefaultNames(std::string_view letter) {
    return {RootName(letter, 1, 2), RootName(letter, 2, 2)};
}

QuadraticSolution SolveQuadratic(const BigInt& a, const BigInt& b, const BigInt& c,
                                 std::string_view letter) {
    return SolveQuadratic(a, b, c, letter, DefaultNames(letter));
}

QuadraticSolution SolveQuadratic(const BigInt& a, const BigInt& b, const BigInt& c,
                                 std::string_view letter, const TwoRootNames& names) {
    if (b == 0) {
        // With b = 0 and c = 0 the equation is a·x² = 0, which has the single root 0.
        if (c == 0) {
            QuadraticSolution out;
            out.lines.push_back(StepLine(Chain({X(letter), math::Number(0)})));
            out.roots = OneRoot(0);
            return out;
        }
        return WithoutB(a, c, letter);
    }
    if (c == 0) {
        return WithoutC(a, b, letter, names);
    }
    return Complete(a, b, c, letter, names);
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
    // The lower root comes first, then the upper.
    return {SurdValue(roots.two, -1), SurdValue(roots.two, 1)};
}

}  // namespace morvela::writeup
