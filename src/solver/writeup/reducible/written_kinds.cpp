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

// The bracket or the unknown a factor is a power of, or the factor itself.
const Node& BaseOf(const Node& factor) {
    return factor.kind == NodeKind::Power ? factor.operands[0] : factor;
}

std::optional<Solved> ProductEqualToZero(const Reading& reading, const Context& context) {
    const std::vector<SignedTerm> terms = TermsOf(reading.equation.left);
    if (!IsZeroNumber(reading.equation.right) || terms.size() != 1) {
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

// A term as written, with its sign: «2(x + 2)²», «−(x − 1)²/2».
math::Expr SignedFormula(const SignedTerm& term, std::string_view letter) {
    math::Expr written = SchoolFormula(*term.node, letter);
    return term.negative ? math::Negated(std::move(written)) : written;
}

// k·B^n and numbers on the left, a number on the right: the numbers moved over when there are
// any («(x + 2)² = 9»), both sides divided by k, then the root. The unknown's own power beside a
// number («x² − 9 = 0») is the incomplete quadratic's.
std::optional<Solved> PowerEqualToNumber(const Reading& reading, const Context& context) {
    const Node& right = reading.equation.right;
    if (ContainsUnknown(right)) {
        return std::nullopt;
    }
    const std::vector<SignedTerm> terms = TermsOf(reading.equation.left);
    const SignedTerm* written = nullptr;
    BigRational value = NumberOf(right);
    bool decimal = HasDecimal(right);
    for (const SignedTerm& term : terms) {
        if (!ContainsUnknown(*term.node)) {
            const BigRational number = NumberOf(*term.node);
            value += term.negative ? number : BigRational(-number);
            decimal = decimal || HasDecimal(*term.node);
        } else if (written != nullptr) {
            return std::nullopt;
        } else {
            written = &term;
        }
    }
    const std::optional<Scaled> term =
        written != nullptr ? AsScaled(*written) : std::optional<Scaled>();
    if (!term || term->core == nullptr || term->core->kind != NodeKind::Power ||
        term->coefficient == 0) {
        return std::nullopt;
    }
    const Node& base = term->core->operands[0];
    const int n = term->core->exponent;
    const bool moved = terms.size() > 1;
    if ((base.kind != NodeKind::Group && (moved || base.kind != NodeKind::Unknown)) || n < 2) {
        return std::nullopt;
    }
    algebra::Polynomial inside = PolynomialOf(Inside(base));
    if (inside.Degree() < 1) {
        return std::nullopt;
    }
    decimal = decimal || term->decimal;
    BigRational k = term->coefficient;
    // «9 − (x + 2)² = 0»: the power taken over to the other side rather than the numbers and
    // then the signs changed: «(x + 2)² = 9».
    const bool over = moved && written->negative && k < 0;
    if (over) {
        k = -k;
        value = -value;
    }
    std::vector<Line> lines;
    std::optional<std::string> restated;
    if (k != 1) {
        if (moved) {
            const math::Expr power = over ? SchoolFormula(*written->node, context.letter)
                                          : SignedFormula(*written, context.letter);
            lines.push_back(StepLine(Chain({power, math::Number(value, decimal)})));
        }
        restated = DivisionLead(k, decimal);
    } else if (moved || !OneNumber(right, context.letter)) {
        restated = std::string();
    }
    const ExactValue v = RationalValue(value / k, decimal);
    Solved solved =
        inside.Degree() == 1
            ? SolvePowerOfLinear(SchoolFormula(Inside(base), context.letter), inside[1], inside[0],
                                 n, v, decimal, restated, context)
            : SolvePowerOfExpression(Inside(base), inside, n, v, decimal, restated, context);
    lines.insert(lines.end(), std::make_move_iterator(solved.lines.begin()),
                 std::make_move_iterator(solved.lines.end()));
    solved.lines = std::move(lines);
    return solved;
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

constexpr Kind kWrittenKinds[] = {
    ProductEqualToZero,       PowerEqualToNumber, SolveSumOfSquares,       SolveSubstitution,
    SolveProductSubstitution, SolveCommonBracket, SolveSquaresOnBothSides, DifferenceOfSquares};

}  // namespace

std::optional<Solved> SolveWrittenKind(const Reading& reading, const Context& context) {
    for (Kind kind : kWrittenKinds) {
        if (std::optional<Solved> solved = kind(reading, context)) {
            return solved;
        }
    }
    // «0 = (x² − 3)(x + 1)», «9 = (x + 2)²»: the same equation with its sides swapped.
    const equation::Equation& written = reading.equation;
    if (written.relation != equation::Relation::Equal || ContainsUnknown(written.left) ||
        !ContainsUnknown(written.right)) {
        return std::nullopt;
    }
    // A swap the reader cannot take (its bounds) leaves the equation to the other ways.
    auto read = equation::ReadBuilt({written.right, written.left}, context.letter);
    const auto* swapped = std::get_if<Reading>(&read);
    if (swapped == nullptr) {
        return std::nullopt;
    }
    const Reading& mirrored = *swapped;
    for (Kind kind : kWrittenKinds) {
        if (std::optional<Solved> solved = kind(mirrored, context)) {
            solved->lines.insert(solved->lines.begin(),
                                 StepLine(EquationRunsOf(mirrored.equation, context.letter)));
            return solved;
        }
    }
    return std::nullopt;
}

}  // namespace morvela::writeup::reducible
