// The same bracket a factor of every term on both sides: «(x + 1)²(x − 4) = 6(x + 1)». Everything
// is moved to the left and the bracket taken out, never divided by (that would lose its root):
// «(x + 1)²(x − 4) − 6(x + 1) = 0», «(x + 1)((x + 1)(x − 4) − 6) = 0», then the product.
#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;

// The bracket a factor is, or is a power of; none for anything else.
const Node* BracketOf(const Node& factor) {
    const Node& base = factor.kind == NodeKind::Power ? factor.operands[0] : factor;
    return base.kind == NodeKind::Group ? &base : nullptr;
}

// The brackets of a term whose inside has the unknown, each once.
std::vector<const Node*> BracketsIn(const SignedTerm& term) {
    std::vector<const Node*> out;
    for (const Node* factor : FactorsOf(*term.node)) {
        const Node* bracket = BracketOf(*factor);
        if (bracket != nullptr && PolynomialOf(Inside(*bracket)).Degree() >= 1) {
            out.push_back(bracket);
        }
    }
    return out;
}

// The term with one factor `common` taken out: a power lowered by one, the bracket dropped.
Node WithoutFactor(const SignedTerm& term, const Polynomial& common) {
    std::vector<Node> rest;
    bool taken = false;
    for (const Node* factor : FactorsOf(*term.node)) {
        const Node* bracket = BracketOf(*factor);
        if (taken || bracket == nullptr || PolynomialOf(Inside(*bracket)) != common) {
            rest.push_back(*factor);
            continue;
        }
        taken = true;
        if (factor->kind == NodeKind::Power) {
            rest.push_back(PowerNode(*bracket, factor->exponent - 1));
        }
    }
    if (rest.size() == 1 && rest.front().kind == NodeKind::Group) {
        return Inside(rest.front());  // «x − 4 − 6», not «(x − 4) − 6»
    }
    return ProductNode(std::move(rest));
}

}  // namespace

std::optional<Solved> SolveCommonBracket(const equation::Reading& reading, const Context& context) {
    std::vector<SignedTerm> terms = TermsOf(reading.equation.left);
    const bool moved = !IsZeroNumber(reading.equation.right);
    if (moved) {
        for (SignedTerm term : TermsOf(reading.equation.right)) {
            term.negative = !term.negative;
            terms.push_back(term);
        }
    }
    // Every term must have a bracket at all before any is worked out («… = 12» has none).
    const auto hasBracket = [](const SignedTerm& term) {
        const std::vector<const Node*> factors = FactorsOf(*term.node);
        return std::any_of(factors.begin(), factors.end(),
                           [](const Node* factor) { return BracketOf(*factor) != nullptr; });
    };
    if (terms.size() < 2 || !std::all_of(terms.begin(), terms.end(), hasBracket)) {
        return std::nullopt;
    }
    // A bracket of the first term that every other term has too.
    const Node* common = nullptr;
    Polynomial polynomial;
    for (const Node* bracket : BracketsIn(terms.front())) {
        const Polynomial p = PolynomialOf(Inside(*bracket));
        const bool everywhere = std::all_of(terms.begin() + 1, terms.end(), [&](const auto& term) {
            const std::vector<const Node*> others = BracketsIn(term);
            return std::any_of(others.begin(), others.end(), [&](const Node* other) {
                return PolynomialOf(Inside(*other)) == p;
            });
        });
        if (everywhere) {
            common = bracket;
            polynomial = p;
            break;
        }
    }
    if (common == nullptr) {
        return std::nullopt;
    }
    std::vector<std::pair<Node, bool>> left;
    std::vector<std::pair<Node, bool>> rests;
    for (const SignedTerm& term : terms) {
        left.emplace_back(*term.node, term.negative);
        rests.emplace_back(WithoutFactor(term, polynomial), term.negative);
    }
    const Node rest = SumNode(std::move(rests));
    const Polynomial restPolynomial = PolynomialOf(rest);
    if (restPolynomial.Degree() < 1) {
        return std::nullopt;
    }
    Solved out;
    if (moved) {
        Runs runs = Txt(texts::kMoveAllLeft);
        Append(runs,
               EquationRunsOf({SumNode(std::move(left)), equation::ValueNode(0)}, context.letter));
        out.lines.push_back(StepLine(std::move(runs)));
    }
    Runs taken = Txt(texts::kTakeOutCommonFactor);
    Append(taken,
           EquationRunsOf({ProductNode({*common, rest}), equation::ValueNode(0)}, context.letter));
    out.lines.push_back(StepLine(std::move(taken)));
    const Node& inside = Inside(*common);
    Solved product = SolveProduct({{SchoolFormula(inside, context.letter), polynomial, &inside},
                                   {FormulaOf(rest, context.letter), restPolynomial, &rest}},
                                  context);
    for (Line& line : product.lines) {
        out.lines.push_back(std::move(line));
    }
    out.roots = std::move(product.roots);
    out.shortWay = true;
    return out;
}

}  // namespace morvela::writeup::reducible
