// The kinds a teacher expects solved as they are written, tried in this order: a product equal to
// zero (factor by factor, never multiplied out), a power of x or of a linear bracket equal to a
// number (by its root: «x² = 0,49» → «x = ±0,7»), a quadratic in a repeated expression
// (substitution.cpp), and a product of two brackets that is a difference of squares, written as
// one («(x − 3)(x + 3) = 7» → «x² − 9 = 7»).
#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

using equation::Reading;
using Kind = std::optional<Solved> (*)(const Reading&, const Context&);

bool IsZero(const Node& node) {
    return node.kind == NodeKind::Number && node.number.value == 0;
}

// The bracket or the unknown a factor is a power of, or the factor itself.
const Node& BaseOf(const Node& factor) {
    return factor.kind == NodeKind::Power ? factor.operands[0] : factor;
}

std::optional<Solved> ProductEqualToZero(const Reading& reading, const Context& context) {
    const std::vector<SignedTerm> terms = TermsOf(reading.equation.left);
    if (!IsZero(reading.equation.right) || terms.size() != 1) {
        return std::nullopt;
    }
    std::vector<Factor> factors;
    for (const Node* factor : FactorsOf(*terms.front().node)) {
        if (!ContainsUnknown(*factor)) {
            if (NumberOf(*factor) == 0) {
                return std::nullopt;
            }
            continue;
        }
        const Node& base = BaseOf(*factor);
        if (base.kind != NodeKind::Unknown && base.kind != NodeKind::Group) {
            return std::nullopt;
        }
        const Node& inside = Inside(base);
        algebra::Polynomial polynomial = PolynomialOf(inside);
        if (polynomial.Degree() < 1) {
            return std::nullopt;
        }
        factors.push_back({SchoolFormula(inside, context.letter), std::move(polynomial), &inside});
    }
    if (factors.size() < 2) {
        return std::nullopt;
    }
    Solved solved = SolveProduct(factors, context);
    solved.shortWay = true;
    return solved;
}

// Whether a side is one number as written: «3», «0,49», «3/4», «−2».
bool OneNumber(const Node& side, std::string_view letter) {
    const Node& number = side.kind == NodeKind::Negate ? side.operands[0] : side;
    return FormulaOf(number, letter).kind == math::Expr::Kind::Number;
}

// «Разделим обе части уравнения на 3: », or «Умножим … на 2: » for k = 1/2, «… на −1: ».
std::string DivisionLead(const BigRational& k, bool decimal) {
    const BigRational inverse = 1 / k;
    if (IsWhole(inverse) && !IsWhole(k)) {
        return std::string(texts::kMultiplyBothSidesBy) + SignedIntText(Num(inverse)) + ": ";
    }
    if (k == -1) {
        return std::string(texts::kMultiplyBothSidesBy) + SignedIntText(-1) + ": ";
    }
    return std::string(texts::kDivideBothSidesBy) + NumberText(k, decimal) + ": ";
}

std::optional<Solved> PowerEqualToNumber(const Reading& reading, const Context& context) {
    const Node& right = reading.equation.right;
    const std::vector<SignedTerm> terms = TermsOf(reading.equation.left);
    if (ContainsUnknown(right) || terms.size() != 1) {
        return std::nullopt;
    }
    const std::optional<Scaled> term = AsScaled(terms.front());
    if (!term || term->core == nullptr || term->core->kind != NodeKind::Power ||
        term->coefficient == 0) {
        return std::nullopt;
    }
    const Node& base = term->core->operands[0];
    const int n = term->core->exponent;
    if ((base.kind != NodeKind::Unknown && base.kind != NodeKind::Group) || n < 2) {
        return std::nullopt;
    }
    const algebra::Polynomial linear = PolynomialOf(Inside(base));
    if (linear.Degree() != 1) {
        return std::nullopt;
    }
    const bool decimal = term->decimal || HasDecimal(right);
    const BigRational& k = term->coefficient;
    const BigRational value = NumberOf(right) / k;
    std::optional<std::string> restated;
    if (k != 1) {
        restated = DivisionLead(k, decimal);
    } else if (!OneNumber(right, context.letter)) {
        restated = std::string();
    }
    return SolvePowerOfLinear(SchoolFormula(Inside(base), context.letter), linear[1], linear[0], n,
                              RationalValue(value, decimal), decimal, restated, context);
}

// (a + b)(a − b) as a² − b² for a term that is a product of two linear brackets of that form:
// the terms that replace it, with their signs, or none.
std::optional<std::vector<std::pair<Node, bool>>> AsDifferenceOfSquares(const SignedTerm& term) {
    const std::vector<const Node*> factors = FactorsOf(*term.node);
    if (factors.size() != 2 || factors[0]->kind != NodeKind::Group ||
        factors[1]->kind != NodeKind::Group) {
        return std::nullopt;
    }
    const std::optional<LinearForm> a = LinearOf(*factors[0]);
    const std::optional<LinearForm> b = LinearOf(*factors[1]);
    if (!a || !b || a->p == 0 || b->p == 0 || a->q == 0) {
        return std::nullopt;
    }
    const bool negative = term.negative;
    std::vector<std::pair<Node, bool>> replaced;
    if (a->p == b->p && a->q == -b->q) {  // (kx + c)(kx − c) = k²x² − c²
        replaced.emplace_back(MonomialNode(a->p * a->p, 2), negative);
        replaced.emplace_back(MonomialNode(a->q * a->q, 0), !negative);
    } else if (a->q == b->q && a->p == -b->p) {  // (c + kx)(c − kx) = c² − k²x²
        replaced.emplace_back(MonomialNode(a->q * a->q, 0), negative);
        replaced.emplace_back(MonomialNode(a->p * a->p, 2), !negative);
    } else {
        return std::nullopt;
    }
    return replaced;
}

// A side with each term in school notation, but for the difference of squares; none when no
// term is one (found before anything is built: every typed quadratic is looked at).
std::optional<Node> SideWithDifference(const Node& side) {
    const std::vector<SignedTerm> written = TermsOf(side);
    std::optional<std::vector<std::pair<Node, bool>>> replaced;
    std::size_t at = 0;
    while (at < written.size() && !(replaced = AsDifferenceOfSquares(written[at]))) {
        ++at;
    }
    if (!replaced) {
        return std::nullopt;
    }
    std::vector<std::pair<Node, bool>> terms;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (i != at) {
            terms.emplace_back(SchoolNode(*written[i].node), written[i].negative);
            continue;
        }
        for (auto& piece : *replaced) {
            terms.push_back(std::move(piece));
        }
    }
    return SumNode(std::move(terms));
}

// A side term by term, each in school notation.
Node SchoolSide(const Node& side) {
    std::vector<std::pair<Node, bool>> terms;
    for (const SignedTerm& term : TermsOf(side)) {
        terms.emplace_back(SchoolNode(*term.node), term.negative);
    }
    return SumNode(std::move(terms));
}

std::optional<Solved> DifferenceOfSquares(const Reading& reading, const Context& context) {
    equation::Equation replaced;
    if (auto left = SideWithDifference(reading.equation.left)) {
        replaced.left = std::move(*left);
        replaced.right = SchoolSide(reading.equation.right);
    } else if (auto right = SideWithDifference(reading.equation.right)) {
        replaced.left = SchoolSide(reading.equation.left);
        replaced.right = std::move(*right);
    } else {
        return std::nullopt;
    }
    const equation::Reading again = ReadAgain(replaced, context);
    Solved out;
    Runs runs = Txt(texts::kDifferenceOfSquares);
    Append(runs, EquationRunsOf(again.equation, context.letter));
    out.lines.push_back(StepLine(std::move(runs)));
    Solved rest = SolveReading(again, context);
    for (Line& line : rest.lines) {
        out.lines.push_back(std::move(line));
    }
    out.roots = std::move(rest.roots);
    out.everyValue = rest.everyValue;
    out.shortWay = true;
    return out;
}

constexpr Kind kWrittenKinds[] = {ProductEqualToZero, PowerEqualToNumber, SolveSubstitution,
                                  DifferenceOfSquares};

}  // namespace

std::optional<Solved> SolveWrittenKind(const Reading& reading, const Context& context) {
    for (Kind kind : kWrittenKinds) {
        if (std::optional<Solved> solved = kind(reading, context)) {
            return solved;
        }
    }
    return std::nullopt;
}

}  // namespace morvela::writeup::reducible
