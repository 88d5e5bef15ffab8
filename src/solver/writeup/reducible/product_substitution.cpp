// A product of two brackets that differ only in their free terms, equal to a number:
// «(x² + 2x)(x² + 2x − 2) = 3» → «Пусть x² + 2x = t», «t(t − 2) = 3», the quadratic in t, back
// to x. Four linear brackets are multiplied in pairs first where that makes such two:
// «(x − 2)(x − 1)(x + 3)(x + 4) = 24» → «(x² + 2x − 8)(x² + 2x − 3) = 24».
#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"
#include "substitution.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;

// The positive number before the brackets and the brackets (or x itself) of a product.
struct Brackets {
    BigRational coefficient = 1;
    std::vector<const Node*> factors;
};

std::optional<Brackets> BracketsOf(const SignedTerm& term) {
    Brackets out;
    for (const Node* factor : FactorsOf(*term.node)) {
        if (!ContainsUnknown(*factor)) {
            out.coefficient *= NumberOf(*factor);
        } else if (factor->kind == NodeKind::Group || factor->kind == NodeKind::Unknown) {
            out.factors.push_back(factor);
        } else {
            return std::nullopt;
        }
    }
    if (term.negative || out.coefficient <= 0) {
        return std::nullopt;
    }
    return out;
}

// P without its free term.
Polynomial WithoutFreeTerm(const Polynomial& p) {
    return p - Polynomial::Constant(p[0]);
}

// Two polynomials of degree 2 or more that differ only in their free terms.
bool SameBut(const Polynomial& a, const Polynomial& b) {
    return a.Degree() >= 2 && WithoutFreeTerm(a) == WithoutFreeTerm(b);
}

// The pairing of four linear brackets whose products differ only in their free terms: the
// brackets in the order multiplied; none when no pairing does.
std::optional<std::array<const Node*, 4>> Paired(const std::vector<const Node*>& f) {
    constexpr int kPairings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    for (const auto& order : kPairings) {
        const auto at = [&](int i) { return f[static_cast<std::size_t>(order[i])]; };
        if (SameBut(PolynomialOf(*at(0)) * PolynomialOf(*at(1)),
                    PolynomialOf(*at(2)) * PolynomialOf(*at(3)))) {
            return std::array<const Node*, 4>{at(0), at(1), at(2), at(3)};
        }
    }
    return std::nullopt;
}

// «t + c» for the bracket with the free term c, t alone for c = 0.
Node FactorInT(const BigRational& c) {
    if (c == 0) {
        return UnknownNode();
    }
    return GroupNode(SumNode(
        {{UnknownNode(), false}, {equation::ValueNode(c < 0 ? BigRational(-c) : c), c < 0}}));
}

// k·(E + c₁)(E + c₂) = v by t = E.
std::optional<Solved> ByCommonPart(const BigRational& k, const Polynomial& first,
                                   const Polynomial& second, const BigRational& v,
                                   const Context& context) {
    const Polynomial e = WithoutFreeTerm(first);
    const Node inner = PolynomialNode(e);
    const math::Expr written = SchoolFormula(inner, context.letter);
    const std::string t = SubstitutionLetter(context);
    std::vector<Node> factors;
    if (k != 1) {
        factors.push_back(equation::ValueNode(k));
    }
    factors.push_back(FactorInT(first[0]));
    factors.push_back(FactorInT(second[0]));
    const equation::Equation inT{ProductNode(std::move(factors)), equation::ValueNode(v)};
    auto read = equation::ReadBuilt(inT, t);
    const auto* inTRead = std::get_if<equation::Reading>(&read);
    if (inTRead == nullptr) {
        return std::nullopt;  // past the reader's bounds: left to the other ways
    }
    const equation::Reading& reading = *inTRead;
    Solved out;
    out.shortWay = true;
    out.lines.push_back(LetLine(written, t, false));
    WrittenSteps steps;
    steps.lines.push_back(StepLine(EquationRunsOf(inT, t)));
    OpenBrackets(reading, steps);
    const WholeCoefficients whole = ReduceQuadratic(reading, steps);
    QuadraticSolution solved = SolveQuadraticInNew(whole.a, whole.b, whole.c, t, context);
    for (auto* lines : {&steps.lines, &solved.lines}) {
        for (Line& line : *lines) {
            out.lines.push_back(std::move(line));
        }
    }
    BackSubstitute(
        t, false, solved.roots, written,
        [&](const ExactValue& value) { return SolveExpressionEqual(inner, e, value, context); },
        out);
    return out;
}

math::Expr BracketsFormula(const Polynomial& p, const Context& context) {
    return math::Bracketed(SchoolFormula(PolynomialNode(p), context.letter));
}

}  // namespace

std::optional<Solved> SolveProductSubstitution(const equation::Reading& reading,
                                               const Context& context) {
    const equation::Equation& equation = reading.equation;
    const std::vector<SignedTerm> terms = TermsOf(equation.left);
    if (ContainsUnknown(equation.right) || terms.size() != 1) {
        return std::nullopt;
    }
    const std::optional<Brackets> product = BracketsOf(terms.front());
    if (!product) {
        return std::nullopt;
    }
    const std::vector<const Node*>& f = product->factors;
    const BigRational v = NumberOf(equation.right);
    if (f.size() == 2) {
        const Polynomial first = PolynomialOf(Inside(*f[0]));
        if (first.Degree() < 2) {
            return std::nullopt;  // two linear brackets: the quadratic's own way
        }
        const Polynomial second = PolynomialOf(Inside(*f[1]));
        if (!SameBut(first, second)) {
            return std::nullopt;
        }
        return ByCommonPart(product->coefficient, first, second, v, context);
    }
    if (f.size() != 4 || std::any_of(f.begin(), f.end(), [](const Node* factor) {
            return PolynomialOf(*factor).Degree() != 1;
        })) {
        return std::nullopt;
    }
    const std::optional<std::array<const Node*, 4>> pairs = Paired(f);
    if (!pairs) {
        return std::nullopt;
    }
    const auto& p = *pairs;
    const Polynomial first = PolynomialOf(*p[0]) * PolynomialOf(*p[1]);
    const Polynomial second = PolynomialOf(*p[2]) * PolynomialOf(*p[3]);
    const auto written = [&](int i) { return Print(SchoolFormula(*p[i], context.letter)); };
    Runs runs = FillRuns(texts::kMultiplyInPairs, {written(0), written(1), written(2), written(3)});
    math::Expr multiplied =
        math::Times(BracketsFormula(first, context), BracketsFormula(second, context));
    if (product->coefficient != 1) {
        multiplied = math::Times(math::Number(product->coefficient), std::move(multiplied));
    }
    Append(runs, Chain({multiplied, math::Number(v)}));
    std::optional<Solved> solved = ByCommonPart(product->coefficient, first, second, v, context);
    if (solved) {
        solved->lines.insert(solved->lines.begin(), StepLine(std::move(runs)));
    }
    return solved;
}

}  // namespace morvela::writeup::reducible
