// A product equal to zero, factor by factor: «Произведение равно нулю, …», «F₁ = 0 или F₂ = 0»,
// the linear factors' roots together on one line when every factor is linear, otherwise each
// factor solved in turn by the write-up of its degree.
#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

ExactValue LinearRoot(const Factor& factor) {
    const algebra::Polynomial& p = factor.polynomial;
    const bool decimal = factor.node != nullptr && HasDecimal(*factor.node);
    return RationalValue(-p[0] / p[1], decimal);
}

// F = 0 solved from its first line on: the pupil's factor read again and solved as written, or
// the polynomial the write-up found.
Solved SolveFactor(const Factor& factor, const Context& context) {
    if (factor.node == nullptr) {
        return SolveWholePolynomial(factor.polynomial, context);
    }
    equation::Equation zero{SchoolNode(*factor.node), equation::ValueNode(0)};
    return SolveReading(ReadAgain(zero, context), context);
}

// «x = 0» for the factor x itself: its equation is its root.
bool IsUnknownAlone(const Factor& factor) {
    return factor.written.kind == math::Expr::Kind::Letter;
}

}  // namespace

Solved SolveProduct(const std::vector<Factor>& factors, const Context& context) {
    Solved out;
    out.lines.push_back(StepLine(Txt(texts::kProductIsZero)));
    Runs either;
    bool allLinear = true;
    int nonlinear = 0;
    for (const Factor& factor : factors) {
        if (!either.empty()) {
            Append(either, Txt(texts::kOr));
        }
        Append(either, Chain({factor.written, math::Number(0)}));
        allLinear = allLinear && factor.polynomial.Degree() == 1;
        nonlinear += factor.polynomial.Degree() != 1 ? 1 : 0;
    }
    out.lines.push_back(StepLine(std::move(either)));
    if (allLinear) {
        // The roots together, ascending, each once: «x₁ = −1, x₂ = 0».
        for (const Factor& factor : factors) {
            out.roots.push_back(LinearRoot(factor));
        }
        Runs roots;
        const RootSet distinct = RootSet::Ascending(out.roots, context.letter);
        for (const ExactValue& root : distinct.Values()) {
            Append(roots, Txt((roots.empty() ? "" : ", ") + NameOf(context, root) + " = "));
            Append(roots, Print(root.written));
        }
        if (!std::all_of(factors.begin(), factors.end(), IsUnknownAlone)) {
            out.lines.push_back(StepLine(std::move(roots)));
        }
        return out;
    }
    for (const Factor& factor : factors) {
        if (factor.polynomial.Degree() == 1) {
            const ExactValue root = LinearRoot(factor);
            if (!IsUnknownAlone(factor)) {
                out.lines.push_back(
                    StepLine(Chain({math::Letter(NameOf(context, root)), root.written})));
            }
            out.roots.push_back(root);
            continue;
        }
        if (nonlinear > 1) {
            out.lines.push_back(StepLine(Chain({factor.written, math::Number(0)})));
        }
        Solved solved = SolveFactor(factor, context);
        for (Line& line : solved.lines) {
            out.lines.push_back(std::move(line));
        }
        for (ExactValue& root : solved.roots) {
            out.roots.push_back(std::move(root));
        }
    }
    return out;
}

}  // namespace morvela::writeup::reducible
