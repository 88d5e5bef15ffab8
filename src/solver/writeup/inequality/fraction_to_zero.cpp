/*
 * Brings a fractional inequality the reader did not factor to one fraction against zero, over the
 * product of the denominators the pupil wrote, and hands the rebuilt inequality to the interval
 * method. ProductOfDenominators gathers those denominators. FractionToZeroLines checks that the
 * reduced left side fits over their product, writes the move of everything to the left and the
 * step to the common denominator, and reads the result again so that IntervalMethodLines gets a
 * factored reading. Any failed check gives no lines, and the caller refuses the task.
 */
#include "solver/writeup/inequality/fraction_to_zero.h"

#include "reducible/tree.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/interval_method.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"

namespace morvela::writeup {
namespace {

using algebra::Polynomial;
using algebra::RationalFunction;
using equation::Node;
using equation::NodeKind;

// «1 − 2x», not «−2x + 1»: a numerator of the first degree starts with its positive term, as a
// pupil writes it.
Node NumeratorNode(const Polynomial& p) {
    // Only a first-degree numerator with a negative term in x and a positive constant is turned: 1
    // − 2x has p[1] = −2 and p[0] = 1, so it is written as a difference; −2x − 1 or 2x + 1 stay as
    // PolynomialNode writes them.
    if (p.Degree() == 1 && p[1] < 0 && p[0] > 0) {
        return equation::Operation(NodeKind::Subtract,
                                   {reducible::PolynomialNode(Polynomial::Constant(p[0])),
                                    reducible::PolynomialNode(Polynomial::Term(-p[1], 1))});
    }
    return reducible::PolynomialNode(p);
}

// The distinct denominators the pupil wrote, each monic, and their product.
Polynomial ProductOfDenominators(const equation::Reading& reading, std::vector<Polynomial>& each) {
    Polynomial product = Polynomial::Constant(1);
    for (const equation::WrittenDenominator& d : reading.denominators) {
        const Polynomial p = reducible::PolynomialOf(d.written);
        // A constant denominator adds no zero and is skipped, so a text with only numbers under
        // its bars gives a product of 1.
        if (p.Degree() < 1) {
            continue;
        }
        const Polynomial monic = RationalFunction(Polynomial::Constant(1), p).Denominator();
        // Denominators that are equal once made monic, as 2x − 4 and x − 2, go into the product
        // once.
        if (std::find(each.begin(), each.end(), monic) == each.end()) {
            each.push_back(monic);
            product = product * monic;
        }
    }
    return product;
}

Line StepWith(std::string_view lead, const equation::Equation& equation, std::string_view letter) {
    return StepLine(Join(Txt(lead), EquationRunsOf(equation, letter)));
}

}  // namespace

std::optional<std::vector<Line>> FractionToZeroLines(const equation::Reading& reading) {
    const equation::Equation& written = reading.equation;
    const std::string_view letter = reading.unknown;
    std::vector<Polynomial> denominators;
    const Polynomial common = ProductOfDenominators(reading, denominators);
    const RationalFunction left =
        reducible::ValueOf(written.left) - reducible::ValueOf(written.right);
    // Over the product of the pupil's denominators, so that none of their zeros is lost to a
    // factor that cancels.
    const auto widened = algebra::Divide(common, left.Denominator());
    // The reduced left side's denominator must divide the product exactly; a constant product
    // means no unknown stands under any bar.
    if (widened.remainder != Polynomial() || common.Degree() < 1) {
        return std::nullopt;
    }
    // Example: the pupil writes (x + 1)/((x − 1)(x + 1)); the value reduces to 1/(x − 1), the
    // quotient is x + 1, and the numerator x + 1 over (x − 1)(x + 1) keeps x = −1 out.
    const Polynomial numerator = left.Numerator() * widened.quotient;

    std::vector<Line> lines;
    if (!reducible::IsZeroNumber(written.right)) {
        // A term moved changes its sign («− 1», «+ 1» for a «−1»); a sum goes over in brackets
        // («− (x + 1)»).
        const Node left = reducible::SchoolNode(written.left);
        const Node rightSide = reducible::SchoolNode(written.right);
        const std::vector<reducible::SignedTerm> right = reducible::TermsOf(rightSide);
        const Node moved =
            right.size() == 1
                ? reducible::SumNode({{left, false}, {*right[0].node, !right[0].negative}})
                : reducible::SumNode({{left, false}, {reducible::AsFactor(rightSide), true}});
        lines.push_back(StepWith(texts::kMoveAllLeft,
                                 {moved, equation::ValueNode(0), true, written.relation}, letter));
    }
    std::vector<Node> factors;
    for (const Polynomial& d : denominators) {
        factors.push_back(reducible::AsFactor(reducible::PolynomialNode(d)));
    }
    Node fraction;
    fraction.kind = NodeKind::Divide;
    fraction.operands = {reducible::AsFactor(NumeratorNode(numerator)),
                         reducible::AsFactor(reducible::ProductNode(std::move(factors)))};
    const equation::Equation over{fraction, equation::ValueNode(0), true, written.relation};
    lines.push_back(StepWith(texts::kToCommonDenominator, over, letter));

    // The built fraction is read again so that the interval method works on a factored reading;
    // one that does not read as a factored fraction gives no lines.
    auto read = equation::ReadBuilt(over, letter);
    const auto* built = std::get_if<equation::Reading>(&read);
    if (built == nullptr || !built->factored || built->degree != equation::Degree::Fraction) {
        return std::nullopt;
    }
    for (Line& line : IntervalMethodLines(*built)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace morvela::writeup
