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

// q·i√m: «4i», «2i√5», «i».
Expr Imaginary(const BigInt& q, const BigInt& m) {
    std::vector<Expr> factors;
    if (q != 1) {
        factors.push_back(math::Number(q));
    }
    factors.push_back(math::Letter("i"));
    if (m != 1) {
        factors.push_back(math::Sqrt(math::Number(m)));
    }
    return math::Times(std::move(factors));
}

// (p ± q·i√m)/r: «−1 ± 2i», «(1 ± i√11)/6», «±i».
Expr ImaginaryPair(const Surd& s) {
    Expr magnitude = Imaginary(s.q, s.m);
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
    std::vector<Line> lines{HeadingLine(texts::kComplexRootsHeading)};
    std::vector<Expr> chain{math::Letter(q.letter)};
    if (q.b == 0) {
        // x² = v < 0: x = ±i√(−v), the root of −v = P/Q taken as √(PQ)/Q. No root of a negative
        // number is written.
        const BigRational v = Ratio(-q.c, q.a);
        const Surd root = SimplifyPlusMinus(0, -Num(v) * Den(v), Den(v)).reduced;
        if (root.m != 1) {
            chain.push_back(math::WithSign(
                math::Times(math::Letter("i"), math::Sqrt(math::Number(BigRational(-v)))),
                math::TermSign::PlusMinus));
        }
        const Expr reduced = ImaginaryPair(root);
        if (chain.size() == 1 || !(Print(reduced) == Print(chain.back()))) {
            chain.push_back(reduced);
        }
    } else {
        // √D = i√(−D) first, on its own line: «√D = 4i».
        const SquareSplit split = SplitSquare(-D);
        lines.push_back(StepLine(
            Chain({math::Sqrt(math::Letter("D")), Imaginary(split.outside, split.inside)})));
        const PlusMinusSteps steps = SimplifyPlusMinus(-q.b, -D, 2 * q.a);
        Surd written = steps.simplified;
        written.r = 1;
        Expr numerator = ImaginaryPair(written);
        chain.push_back(
            math::Over(std::move(numerator), math::Times(math::Number(2), math::Number(q.a))));
        if (steps.simplified.r != 1 || steps.cancelled()) {
            chain.push_back(ImaginaryPair(steps.reduced));
        }
    }
    lines.push_back(StepLine(Chain(chain)));
    return lines;
}

}  // namespace morvela::writeup
