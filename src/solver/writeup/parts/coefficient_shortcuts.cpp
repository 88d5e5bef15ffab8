#include "parts.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

// a + b + c = 0 gives the roots 1 and c/a, a − b + c = 0 gives −1 and −c/a: the sum worked out
// with the numbers put in, their brackets kept. The roots are not named here, so that x₁ and x₂
// stay the names of the rest of the page.
namespace morvela::writeup {
namespace {

using math::Expr;

// "a + b + c" or "a − b + c" of letters or of numbers.
Expr CoefficientSum(Expr a, Expr b, Expr c, int sign) {
    Expr first =
        sign > 0 ? math::Plus(std::move(a), std::move(b)) : math::Minus(std::move(a), std::move(b));
    return math::Plus(std::move(first), std::move(c));
}

}  // namespace

std::vector<Line> CoefficientShortcutsPart(const QuadraticFacts& q) {
    if (q.b == 0 || q.c == 0) {
        return {};
    }
    // Both sums are 0 only when b = 0, so at most one applies here.
    for (int sign : {1, -1}) {
        if (q.a + sign * q.b + q.c != 0) {
            continue;
        }
        // The numbers go in as they are: a negative one keeps its brackets («2 + (−3) + 1»).
        Runs runs =
            Chain({CoefficientSum(math::Letter("a"), math::Letter("b"), math::Letter("c"), sign),
                   CoefficientSum(math::Number(q.a), math::Number(q.b), math::Number(q.c), sign),
                   math::Number(0)});
        Append(runs, Txt(texts::Fill(texts::kShortcutsRoots, {sign > 0 ? "1" : "\u22121"})));
        const Expr ratio = math::Over(math::Letter("c"), math::Letter("a"));
        std::vector<Expr> other{sign > 0 ? ratio : math::Negated(ratio)};
        for (Expr& step : FractionSteps(sign * q.c, q.a)) {
            other.push_back(std::move(step));
        }
        Append(runs, Chain(other));
        Append(runs, Txt("."));
        return {HeadingLine(texts::kShortcutsHeading), StepLine(std::move(runs))};
    }
    return {};
}

}  // namespace morvela::writeup
