#include "parts.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"

// For an equation with no real roots, the complex pair: x = (−b ± √D)/(2a) with √D = i√(−D),
// in the simplified form of the real roots.
namespace morvela::writeup {
namespace {

using math::Expr;

// (p ± q·i√m)/r: «−1 ± 2i», «(1 ± i√11)/6», «±i».
Expr ImaginaryPair(const Surd& s) {
    std::vector<Expr> factors;
    if (s.q != 1) {
        factors.push_back(math::Number(s.q));
    }
    factors.push_back(math::Letter("i"));
    if (s.m != 1) {
        factors.push_back(math::Sqrt(math::Number(s.m)));
    }
    Expr magnitude = math::Times(std::move(factors));
    if (s.p == 0) {
        Expr over =
            s.r == 1 ? std::move(magnitude) : math::Over(std::move(magnitude), math::Number(s.r));
        return math::WithSign(std::move(over), math::TermSign::PlusMinus);
    }
    Expr pair = math::PlusMinus(math::Number(s.p), std::move(magnitude));
    return s.r == 1 ? pair : math::Over(std::move(pair), math::Number(s.r));
}

}  // namespace

std::vector<Line> ComplexRootsPart(const QuadraticFacts& q) {
    const BigInt D = q.b * q.b - 4 * q.a * q.c;
    if (D >= 0) {
        return {};
    }
    std::vector<Expr> chain{math::Letter(q.letter)};
    if (q.b == 0) {
        // x² = v < 0: x = ±√v = ±i√(−v), the root of −v = P/Q taken as √(PQ)/Q.
        const BigRational v = Ratio(-q.c, q.a);
        chain.push_back(math::WithSign(math::Sqrt(math::Number(v)), math::TermSign::PlusMinus));
        chain.push_back(ImaginaryPair(SimplifyPlusMinus(0, -Num(v) * Den(v), Den(v)).reduced));
    } else {
        const PlusMinusSteps steps = SimplifyPlusMinus(-q.b, -D, 2 * q.a);
        chain.push_back(
            math::Over(math::PlusMinus(math::Number(BigInt(-q.b)), math::Sqrt(math::Number(D))),
                       math::Times(math::Number(2), math::Number(q.a))));
        chain.push_back(ImaginaryPair(steps.simplified));
        if (steps.cancelled()) {
            chain.push_back(ImaginaryPair(steps.reduced));
        }
    }
    return {HeadingLine(texts::kComplexRootsHeading), StepLine(Chain(chain))};
}

}  // namespace morvela::writeup
