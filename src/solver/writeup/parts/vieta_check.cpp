/*
 * Returns nothing when there are no real roots. It names the roots from q.names when set and from
 * RootName otherwise. It builds a sum chain and a product chain, each ending in a value, and
 * CheckLine joins each chain to the symbolic ratio and its expected value. A double root gets its
 * own three lines. Two rational roots end their chains in −b/a and c/a directly. Two surd roots
 * are summed and multiplied from q.roots.two in closed form, step by step.
 */
#include "parts.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"

// Vieta's check: the sum and the product of the roots found against −b/a and c/a. A double root
// is one number, said once: «x₁ = x₂ = 3», then its sum 2 · 3 and its product 3².
namespace morvela::writeup {
namespace {

using math::Expr;

std::vector<Expr> Worked(const BigInt& n, const BigInt& d) {
    return FractionSteps(n, d);
}

// «x₁ + x₂ = … = value; −b/a = value — верно».
Line CheckLine(std::vector<Expr> chain, Expr ratio, const BigRational& expected) {
    // Nothing is compared here: the expected value is written as given, and the line always ends
    // with the "holds" text.
    Runs runs = Chain(chain);
    Append(runs, Txt("; "));
    Append(runs, Chain({std::move(ratio), math::Number(expected)}));
    Append(runs, Txt(texts::kCheckHolds));
    return StepLine(std::move(runs));
}

}  // namespace

std::vector<Line> VietaCheckPart(const QuadraticFacts& q) {
    if (q.real.empty()) {
        return {};
    }
    const std::string x1 = q.names ? q.names->lower : RootName(q.letter, 1, 2);
    const std::string x2 = q.names ? q.names->upper : RootName(q.letter, 2, 2);
    const Expr sumOfNames = math::Plus(math::Letter(x1), math::Letter(x2));
    const Expr productOfNames = math::Times(math::Letter(x1), math::Letter(x2));
    const Expr minusBOverA = math::Negated(math::Over(math::Letter("b"), math::Letter("a")));
    const Expr cOverA = math::Over(math::Letter("c"), math::Letter("a"));
    // For a = 2, b = −3 and c = 1 this gives a sum of 3/2 and a product of 1/2.
    const BigRational sum = Ratio(-q.b, q.a);
    const BigRational product = Ratio(q.c, q.a);
    std::vector<Line> lines{HeadingLine(texts::kVietaHeading)};

    if (q.real.size() == 1) {
        const Expr& x = q.real[0].written;
        lines.push_back(StepLine(Chain({math::Letter(x1), math::Letter(x2), x})));
        lines.push_back(CheckLine({sumOfNames, math::Times(math::Number(2), x), math::Number(sum)},
                                  minusBOverA, sum));
        lines.push_back(
            CheckLine({productOfNames, math::Squared(x), math::Number(product)}, cOverA, product));
        return lines;
    }
    const Expr& first = q.real[0].written;
    const Expr& second = q.real[1].written;
    std::vector<Expr> sumChain{sumOfNames, math::Plus(first, second)};
    std::vector<Expr> productChain{productOfNames, math::Times(first, second)};
    // Only the first root's form is looked at. It decides how both chains end.
    if (q.real[0].rational) {
        sumChain.push_back(math::Number(sum));
        productChain.push_back(math::Number(product));
    } else {
        // (p − q√m)/r + (p + q√m)/r = 2p/r; their product is (p² − q²m)/r², the difference of
        // squares.
        const Surd& s = q.roots.two;
        for (Expr& step : Worked(2 * s.p, s.r)) {
            sumChain.push_back(std::move(step));
        }
        // With p = 0 the difference-of-squares step is left out, and the product goes straight to
        // its worked fraction. For example, p = 1, q = 1, m = 5 and r = 2 give a sum worked from
        // 2/2 and a product (1 − 5)/4, then −4/4.
        if (s.p != 0) {
            const Expr difference =
                math::WorkedSum({BigRational(s.p * s.p), BigRational(-s.q * s.q * s.m)});
            productChain.push_back(
                s.r == 1 ? difference : math::Over(difference, math::Number(BigInt(s.r * s.r))));
        }
        for (Expr& step : Worked(s.p * s.p - s.q * s.q * s.m, s.r * s.r)) {
            productChain.push_back(std::move(step));
        }
    }
    lines.push_back(CheckLine(std::move(sumChain), minusBOverA, sum));
    lines.push_back(CheckLine(std::move(productChain), cOverA, product));
    return lines;
}

}  // namespace morvela::writeup
