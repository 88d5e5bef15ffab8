// Two kinds made of squares, as written. Squares on both sides, «x⁴ = (2x − 3)²»: moved to the
// left and factored as a difference of squares, «(x² − (2x − 3))(x² + (2x − 3)) = 0». A sum of
// squares equal to zero, «(x² − 4)² + (x² + x − 2)² = 0»: each bracket is zero at once, so the
// simpler equation is solved and its roots put into the other.
#include <algorithm>

#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;

// A of a side that is A² as written: (A)² or x^2k; none for anything else.
std::optional<Node> SquaredOf(const Node& side) {
    if (side.kind != NodeKind::Power || side.exponent % 2 != 0) {
        return std::nullopt;
    }
    const Node& base = side.operands[0];
    if (base.kind == NodeKind::Unknown) {
        return PowerNode(base, side.exponent / 2);
    }
    if (base.kind == NodeKind::Group && side.exponent == 2) {
        return Inside(base);
    }
    return std::nullopt;
}

Node ZeroNode() {
    return equation::ValueNode(0);
}

Line EquationLine(std::string_view lead, const equation::Equation& equation,
                  const Context& context) {
    Runs runs = Txt(lead);
    Append(runs, EquationRunsOf(equation, context.letter));
    return StepLine(std::move(runs));
}

bool OneTerm(const Polynomial& p) {
    return std::count_if(p.Coefficients().begin(), p.Coefficients().end(),
                         [](const BigRational& k) { return k != 0; }) == 1;
}

// A collected bracket: highest power first, but «2 − x» rather than «−x + 2».
Node CollectedNode(const Polynomial& p) {
    if (p.Leading() > 0 || p[0] <= 0) {
        return PolynomialNode(p);
    }
    std::vector<std::pair<Node, bool>> terms;
    for (int power = 0; power <= p.Degree(); ++power) {
        const BigRational& k = p[power];
        if (k != 0) {
            terms.emplace_back(MonomialNode(k < 0 ? BigRational(-k) : k, power), k < 0);
        }
    }
    return SumNode(std::move(terms));
}

// Lines and roots of `from` put after `out`'s.
void AppendSolved(Solved& out, Solved from) {
    for (Line& line : from.lines) {
        out.lines.push_back(std::move(line));
    }
    for (ExactValue& root : from.roots) {
        out.roots.push_back(std::move(root));
    }
}

// The inside of every bracket of a sum of squares, a positive number times (E)² each.
std::optional<std::vector<const Node*>> SquaredBrackets(const Node& side) {
    std::vector<const Node*> out;
    for (const SignedTerm& term : TermsOf(side)) {
        const std::optional<Scaled> scaled = AsScaled(term);
        if (!scaled || scaled->core == nullptr || scaled->coefficient <= 0) {
            return std::nullopt;
        }
        const Node& core = *scaled->core;
        if (core.kind != NodeKind::Power || core.exponent != 2 ||
            core.operands[0].kind != NodeKind::Group) {
            return std::nullopt;
        }
        out.push_back(&Inside(core.operands[0]));
    }
    if (out.size() < 2) {
        return std::nullopt;
    }
    return out;
}

// Which equation a pupil solves first: the lower degree, then the fewer terms.
std::pair<int, int> Effort(const Polynomial& p) {
    int terms = 0;
    for (const BigRational& k : p.Coefficients()) {
        terms += k != 0 ? 1 : 0;
    }
    return {p.Degree(), terms};
}

// «При x = 2: 2² + 2 − 2 = 4 ≠ 0 — не подходит», or «… = 0 — верно»; whether it holds.
bool CheckLine(const Node& e, const BigRational& x, const Context& context, Solved& out) {
    const math::Expr value = math::Number(x);
    const BigRational worth = PolynomialOf(e).At(x);
    Runs runs = Txt(texts::kSubstitutionAt);
    Append(runs, Chain({Unknown(context), value}));
    Append(runs, Txt(": "));
    Append(runs, Chain({FormulaOf(e, context.letter, &value), math::Number(worth)}));
    Append(runs, Txt(worth == 0 ? texts::kCheckHolds : texts::kCheckFails));
    out.lines.push_back(StepLine(std::move(runs)));
    return worth == 0;
}

// E = 0 with names of its own, its roots not all the answer's: a linear E's root at once, as
// the product writes a linear factor's.
Solved SolveSimpler(const equation::Equation& zero, const Polynomial& e, const Context& context) {
    if (e.Degree() == 1) {
        const ExactValue root = RationalValue(-e[0] / e[1], HasDecimal(zero.left));
        return {{StepLine(Chain({Unknown(context), root.written}))}, {root}};
    }
    Namer namer;
    const Context own{context.letter, &namer};
    Solved solved = SolveReading(ReadAgain(zero, own), own);
    namer.Name(solved.lines, solved.roots, context.letter);
    return solved;
}

// The sum of squares' page: every bracket equal to zero, the one at `simplest` solved, its roots
// put into the others in turn.
Solved CheckedInOthers(const std::vector<const Node*>& brackets, std::size_t simplest,
                       Solved solved, const Context& context) {
    const equation::Equation firstZero{SchoolNode(*brackets[simplest]), ZeroNode()};
    const RootSet found(solved.roots, context.letter);
    Solved out;
    out.shortWay = true;
    out.lines.push_back(StepLine(Txt(texts::kSumOfSquaresIsZero)));
    Runs all;
    for (const Node* e : brackets) {
        if (!all.empty()) {
            Append(all, Txt(texts::kAnd));
        }
        Append(all, Chain({SchoolFormula(*e, context.letter), math::Number(0)}));
    }
    out.lines.push_back(StepLine(std::move(all)));
    out.lines.push_back(StepLine(EquationRunsOf(firstZero, context.letter)));
    for (Line& line : solved.lines) {
        out.lines.push_back(std::move(line));
    }
    std::vector<ExactValue> left = found.Values();
    for (std::size_t i = 0; i < brackets.size() && !left.empty(); ++i) {
        if (i == simplest) {
            continue;
        }
        const Node& other = *brackets[i];
        const equation::Equation otherZero{SchoolNode(other), ZeroNode()};
        out.lines.push_back(
            StepLine(FillRuns(left.size() == 1 ? texts::kPutRootInto : texts::kPutRootsInto,
                              {EquationRunsOf(otherZero, context.letter)})));
        std::vector<ExactValue> kept;
        for (const ExactValue& root : left) {
            if (CheckLine(other, root.rational, context, out)) {
                kept.push_back(root);
            }
        }
        left = std::move(kept);
    }
    out.roots = std::move(left);
    return out;
}

}  // namespace

std::optional<Solved> SolveSquaresOnBothSides(const equation::Reading& reading,
                                              const Context& context) {
    const std::optional<Node> a = SquaredOf(reading.equation.left);
    const std::optional<Node> b = SquaredOf(reading.equation.right);
    if (!a || !b || !ContainsUnknown(*a) || !ContainsUnknown(*b)) {
        return std::nullopt;
    }
    // x⁴ = x² is the common factor's: a bracket on one side at least.
    if (reading.equation.left.operands[0].kind != NodeKind::Group &&
        reading.equation.right.operands[0].kind != NodeKind::Group) {
        return std::nullopt;
    }
    Node minus = SumNode({{*a, false}, {*b, true}});
    Node plus = SumNode({{*a, false}, {*b, false}});
    const Polynomial pMinus = PolynomialOf(minus);
    const Polynomial pPlus = PolynomialOf(plus);
    if (pMinus.Degree() < 1 || pPlus.Degree() < 1) {
        return std::nullopt;
    }
    Solved out;
    out.shortWay = true;
    const equation::Equation moved{
        SumNode({{reading.equation.left, false}, {reading.equation.right, true}}), ZeroNode()};
    out.lines.push_back(EquationLine(texts::kMoveAllLeft, moved, context));
    const equation::Equation factored{ProductNode({AsFactor(minus), AsFactor(plus)}), ZeroNode()};
    out.lines.push_back(EquationLine(texts::kDifferenceOfSquares, factored, context));
    // Each bracket collected before it is solved: «(x² − 2x + 3)(x² + 2x − 3) = 0»,
    // «3x(2 − x) = 0» with a single term first.
    const bool swap = OneTerm(pPlus) && !OneTerm(pMinus);
    const Node first = CollectedNode(swap ? pPlus : pMinus);
    const Node second = CollectedNode(swap ? pMinus : pPlus);
    const equation::Equation collected{ProductNode({AsFactor(first), AsFactor(second)}),
                                       ZeroNode()};
    out.lines.push_back(EquationLine(texts::kCollectLikeTerms, collected, context));
    AppendSolved(
        out, SolveProduct({{SchoolFormula(first, context.letter), PolynomialOf(first), &first},
                           {SchoolFormula(second, context.letter), PolynomialOf(second), &second}},
                          context));
    return out;
}

std::optional<Solved> SolveSumOfSquares(const equation::Reading& reading, const Context& context) {
    const Node& right = reading.equation.right;
    if (ContainsUnknown(right) || NumberOf(right) != 0) {
        return std::nullopt;
    }
    const std::optional<std::vector<const Node*>> brackets = SquaredBrackets(reading.equation.left);
    if (!brackets) {
        return std::nullopt;
    }
    std::vector<Polynomial> polynomials;
    std::vector<std::size_t> order;  // the brackets from the simplest
    for (const Node* e : *brackets) {
        polynomials.push_back(PolynomialOf(*e));
        if (polynomials.back().Degree() < 1) {
            return std::nullopt;
        }
        order.push_back(order.size());
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return Effort(polynomials[i]) < Effort(polynomials[j]);
    });
    // The simplest equation whose roots are rational: an irrational root is not put in by hand.
    for (const std::size_t simplest : order) {
        const equation::Equation firstZero{SchoolNode(*(*brackets)[simplest]), ZeroNode()};
        Solved solved = SolveSimpler(firstZero, polynomials[simplest], context);
        if (std::all_of(solved.roots.begin(), solved.roots.end(),
                        [](const ExactValue& v) { return v.form == ExactValue::Form::Rational; })) {
            return CheckedInOthers(*brackets, simplest, std::move(solved), context);
        }
    }
    return std::nullopt;
}

}  // namespace morvela::writeup::reducible
