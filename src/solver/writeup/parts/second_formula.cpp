/*
 * Returns no lines when b is 0, c is 0 or b is odd. Otherwise it writes a heading, the line for k,
 * and D₁ worked out through WorkedSum of k² and −ac. Then it writes either a no-roots text, one
 * root written as −k/a, or two root lines from SecondFormulaRoot that share one SimplifyPlusMinus
 * result. For example, x² + 6x + 5 gives k = 3 and D₁ = 9 − 5 = 4, so x₁ is written from −3 − 2
 * and x₂ from −3 + 2, with no bar because a = 1.
 */
#include "parts.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"

// The second formula of the roots, for an even b: k = b/2, D₁ = k² − ac, x = (−k ± √D₁)/a.
namespace morvela::writeup {
namespace {

using math::Expr;

// D with a subscript one, used both as the letter in the formulas and at the head of the no-roots
// text.
const std::string kD1 = "D\u2081";

// The numbers put into (−k ∓ √D₁)/a: without the bar when a = 1.
Expr OverA(Expr numerator, const Expr& a, bool aIsOne) {
    return aIsOne ? numerator : math::Over(std::move(numerator), a);
}

// «x₁ = (−k − √D₁)/a = …» (sign −1) or «x₂ = (−k + √D₁)/a = …» (sign 1), for D₁ > 0.
Line SecondFormulaRoot(const QuadraticFacts& q, const BigInt& k, const BigInt& d1,
                       const PlusMinusSteps& steps, int sign) {
    // Minus for x₁ and Plus for x₂, so one body writes both roots and their order matches the
    // names chosen from the sign.
    const auto between = [sign](Expr p, Expr r) {
        return sign < 0 ? math::Minus(std::move(p), std::move(r))
                        : math::Plus(std::move(p), std::move(r));
    };
    const bool aIsOne = q.a == 1;
    std::vector<Expr> chain{
        math::Letter(RootName(q.letter, sign < 0 ? 1 : 2, 2)),
        math::Over(between(math::Negated(math::Letter("k")), math::Sqrt(math::Letter(kD1))),
                   math::Letter("a"))};
    // The rational case takes the whole root from steps.simplified.q, works out the numerator −k ∓
    // root in BigInt, and hands it with a to FractionSteps for the final value.
    if (steps.simplified.rational()) {
        const BigInt& root = steps.simplified.q;
        chain.push_back(
            OverA(between(math::Number(-k), math::Number(root)), math::Number(q.a), aIsOne));
        for (Expr& step : FractionSteps(sign < 0 ? BigInt(-k - root) : BigInt(-k + root), q.a)) {
            chain.push_back(std::move(step));
        }
        return StepLine(Chain(chain));
    }
    chain.push_back(
        OverA(between(math::Number(-k), math::Sqrt(math::Number(d1))), math::Number(q.a), aIsOne));
    // The simplified surd is written only when the root was taken apart. Its order is AsComputed
    // when a reduced form follows and PositiveFirst otherwise.
    if (steps.rootTakenApart()) {
        chain.push_back(
            SurdExpr(steps.simplified, sign,
                     steps.cancelled() ? SurdOrder::AsComputed : SurdOrder::PositiveFirst));
    }
    if (steps.cancelled()) {
        chain.push_back(SurdExpr(steps.reduced, sign));
    }
    return StepLine(Chain(chain));
}

}  // namespace

std::vector<Line> SecondFormulaPart(const QuadraticFacts& q) {
    if (q.b == 0 || q.c == 0 || q.b % 2 != 0) {
        return {};
    }
    const BigInt k = q.b / 2;
    // D₁ = k² − ac. For k = 3, a = 1 and c = 5 this is 9 − 5 = 4, written as the sum 9 + (−5)
    // worked out.
    const BigInt d1 = k * k - q.a * q.c;
    std::vector<Line> lines{HeadingLine(texts::kSecondWayHeading)};
    lines.push_back(StepLine(Chain(
        {math::Letter("k"), math::Over(math::Letter("b"), math::Number(2)), math::Number(k)})));
    lines.push_back(StepLine(
        Chain({math::Letter(kD1),
               math::Minus(math::Squared(math::Letter("k")),
                           math::Times(math::Letter("a"), math::Letter("c"))),
               math::Minus(math::Squared(math::Number(k)),
                           math::Times(math::Number(q.a), math::Number(q.c))),
               math::WorkedSum({BigRational(k * k), BigRational(-q.a * q.c)}), math::Number(d1)})));
    if (d1 < 0) {
        lines.push_back(StepLine(Txt(kD1 + std::string(texts::kNoRootsAfterD1))));
        return lines;
    }
    // With D₁ = 0 there is one root −k/a, and no ±√D₁ step is written.
    if (d1 == 0) {
        std::vector<Expr> chain{math::Letter(q.letter),
                                math::Negated(math::Over(math::Letter("k"), math::Letter("a")))};
        for (Expr& step : FractionSteps(-k, q.a)) {
            chain.push_back(std::move(step));
        }
        lines.push_back(StepLine(Chain(chain)));
        return lines;
    }
    // The ± simplification is computed once, and both root lines read from it. Signs −1 then 1 put
    // x₁ before x₂.
    const PlusMinusSteps steps = SimplifyPlusMinus(-k, d1, q.a);
    for (int sign : {-1, 1}) {
        lines.push_back(SecondFormulaRoot(q, k, d1, steps, sign));
    }
    return lines;
}

}  // namespace morvela::writeup
