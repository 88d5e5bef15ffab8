// B^n = v, the short way: the root of both sides. For B = p·x + q («x − 2 = ±√3»), then x
// («x = 2 ± √3»), then each root with its value to hundredths where it is irrational; for a B of
// a higher degree («x² + 3x = ±√5»), each B = w solved in turn.
#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"
#include "substitution.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

// The approximation is added only for a value that is not rational. With plusMinus a negative
// value is negated first, so «±» is followed by its magnitude.
Runs WithApproximation(Runs runs, const ExactValue& v, bool plusMinus) {
    if (v.form != ExactValue::Form::Rational) {
        const ExactValue magnitude = plusMinus && SignOf(v) < 0 ? Affine(v, 0, -1) : v;
        Append(runs, Txt(" \u2248 " + std::string(plusMinus ? kPlusMinusSign : "") +
                         ApproximateValueText(magnitude)));
    }
    return runs;
}

// «x₁ = (4 − √6)/2 ≈ 0,78».
Line RootLine(const Context& context, const ExactValue& v) {
    // A single root, its name from the Context and its approximation when irrational.
    return StepLine(
        WithApproximation(Chain({math::Letter(NameOf(context, v)), v.written}), v, false));
}

// The two roots of a pair: «x₁ = −1, x₂ = 5» when rational, a line each otherwise.
void PairLines(const Context& context, const ExactValue& lower, const ExactValue& upper,
               std::vector<Line>& lines) {
    // Both rational: one line with both names; otherwise each root has its own line so each can
    // carry its approximation.
    if (lower.form == ExactValue::Form::Rational && upper.form == ExactValue::Form::Rational) {
        lines.push_back(
            StepLine(Join(Txt(NameOf(context, lower) + " = "), Print(lower.written),
                          Txt(", " + NameOf(context, upper) + " = "), Print(upper.written))));
        return;
    }
    lines.push_back(RootLine(context, lower));
    lines.push_back(RootLine(context, upper));
}

// The square has its own wording; any other even power uses the general one.
std::string_view NoRootsSuffix(int n) {
    return n == 2 ? texts::kNegativeSquareHasNoRoots : texts::kNegativeEvenPowerHasNoRoots;
}

std::string_view NoRootsSentence(int n) {
    return n == 2 ? texts::kNoRootsNegativeSquare : texts::kNoRootsNegativeEvenPower;
}

// «B^n = v» after its lead when restated, with why it has no roots when v < 0 and n is even;
// whether it has none.
bool RestatedPower(const math::Expr& base, int n, const ExactValue& v,
                   const std::optional<std::string>& restated, std::vector<Line>& lines) {
    // A negative value under an even power means no roots; both callers then return with no roots
    // and no further lines. Without a restatement and with roots, nothing is written here.
    const bool negativeEven = n % 2 == 0 && SignOf(v) < 0;
    if (restated) {
        Runs equation = Txt(*restated);
        Append(equation, Chain({math::Power(base, n), v.written}));
        if (negativeEven) {
            Append(equation, Txt(NoRootsSuffix(n)));
        }
        lines.push_back(StepLine(std::move(equation)));
    } else if (negativeEven) {
        lines.push_back(StepLine(Txt(NoRootsSentence(n))));
    }
    return negativeEven;
}

}  // namespace

// Each value of the root of B^n = v is solved in turn as B = value, and the roots are gathered in
// the order of root.values; shortWay marks the page as solved the short way.
Solved SolvePowerOfExpression(const Node& inner, const algebra::Polynomial& e, int n,
                              const ExactValue& v, bool decimal,
                              const std::optional<std::string>& restated, const Context& context) {
    Solved out;
    out.shortWay = true;
    const math::Expr base = SchoolFormula(inner, context.letter);
    if (RestatedPower(base, n, v, restated, out.lines)) {
        return out;
    }
    const PowerRoot root = RootOfPower(n, v, decimal);
    std::vector<math::Expr> chain{base};
    chain.insert(chain.end(), root.steps.begin(), root.steps.end());
    out.lines.push_back(StepLine(Chain(chain)));
    int item = 0;
    for (const ExactValue& value : root.values) {
        if (root.values.size() > 1) {  // «1) x² + 3x = −√5», as the cases after a substitution
            out.lines.push_back(
                StepLine(Join(Txt(texts::Fill(texts::kCaseNumber, {std::to_string(++item)})),
                              Chain({base, value.written}))));
        }
        Solved solved = SolveExpressionEqual(inner, e, value, context);
        for (Line& line : solved.lines) {
            out.lines.push_back(std::move(line));
        }
        for (ExactValue& x : solved.roots) {
            out.roots.push_back(std::move(x));
        }
    }
    return out;
}

// The root of both sides gives the values of B = p·x + q; each is taken back to x through q and p.
Solved SolvePowerOfLinear(const math::Expr& base, const BigRational& p, const BigRational& q, int n,
                          const ExactValue& v, bool decimal,
                          const std::optional<std::string>& restated, const Context& context) {
    Solved out;
    out.shortWay = true;
    if (RestatedPower(base, n, v, restated, out.lines)) {
        return out;
    }
    const PowerRoot root = RootOfPower(n, v, decimal);
    const bool bare = p == 1 && q == 0;  // B is the unknown itself
    const bool pair = root.values.size() == 2;
    // For n = 1 there is no root to take, so no root chain is written.
    if (n > 1) {
        std::vector<math::Expr> chain{base};
        chain.insert(chain.end(), root.steps.begin(), root.steps.end());
        Runs runs = Chain(chain);
        // When B is the unknown itself, the root chain is the answer line and carries the
        // approximation, «±» before it for a pair.
        out.lines.push_back(StepLine(
            bare ? WithApproximation(std::move(runs), root.values.back(), pair) : std::move(runs)));
    }
    if (bare) {
        out.roots = root.values;
        return out;
    }
    if (!pair) {
        // A single value of B becomes the one root for x; a rational result is rewritten as a
        // decimal when the equation was.
        ExactValue x = Affine(root.values.front(), q, p);
        if (x.form == ExactValue::Form::Rational && decimal) {
            x = RationalValue(x.rational, true);
        }
        out.lines.push_back(StepLine(
            WithApproximation(Chain({math::Letter(NameOf(context, x)), x.written}), x, false)));
        out.roots = {std::move(x)};
        return out;
    }
    // p·x = −q ± w first where p ≠ 1 («2x = 1 ± 3»), then x: the pair itself when rational,
    // (−q ± w)/p simplified when not.
    const ExactValue& w = root.values.back();
    // The right side of p·x = …: «±w» alone when q = 0, else «−q ± w».
    const math::Expr shifted = q == 0 ? math::WithSign(w.written, math::TermSign::PlusMinus)
                                      : math::PlusMinus(math::Number(-q, decimal), w.written);
    // The p·x line is needed only when p ≠ 1 and q ≠ 0; for p = 2, q = −1, w = 3 it reads «2x = 1
    // ± 3».
    if (p != 1 && q != 0) {
        out.lines.push_back(
            StepLine(Chain({math::Monomial(p, 1, context.letter, decimal), shifted})));
    }
    ExactValue lower = Affine(root.values.front(), q, p);
    ExactValue upper = Affine(w, q, p);
    if (p.sign() < 0) {  // −w/p above w/p
        std::swap(lower, upper);
    }
    const bool rational = lower.form == ExactValue::Form::Rational;
    // An irrational pair, or p = 1, gets the combined «x = …» line. A rational pair with p ≠ 1
    // skips it: in the example above the roots −1 and 2 go straight to the pair line.
    if (!rational || p == 1) {
        // (−q ± w)/p with p > 0: the same pair as (q ± w)/(−p).
        const BigRational top = p.sign() < 0 ? q : BigRational(-q);
        const BigRational bottom = p.sign() < 0 ? BigRational(-p) : p;
        math::Expr both =
            top == 0 ? math::WithSign(
                           bottom == 1 ? w.written : math::Over(w.written, math::Number(bottom)),
                           math::TermSign::PlusMinus)
                     : math::PlusMinus(math::Number(top, decimal), w.written);
        if (top != 0 && bottom != 1) {
            both = math::Over(std::move(both), math::Number(bottom, decimal));
        }
        std::vector<math::Expr> chain{Unknown(context), std::move(both)};
        // The upper root's own simplified form is appended only when it prints differently from
        // the ± form.
        if (upper.form == ExactValue::Form::Surd) {
            math::Expr simplified = SurdExpr(upper.surd, 0);
            if (Print(simplified) != Print(chain.back())) {
                chain.push_back(std::move(simplified));
            }
        }
        if (!(rational && p == 1 && q == 0)) {
            out.lines.push_back(StepLine(Chain(chain)));
        }
    }
    // Rational roots become decimals only after the combined line is written, so that line keeps
    // the forms of w.
    if (decimal) {
        for (ExactValue* x : {&lower, &upper}) {
            if (x->form == ExactValue::Form::Rational) {
                *x = RationalValue(x->rational, true);
            }
        }
    }
    PairLines(context, lower, upper, out.lines);
    // Roots are returned lower first, matching the order of the pair line.
    out.roots = {lower, upper};
    return out;
}

}  // namespace morvela::writeup::reducible
