#include "common_denominator.h"

#include <algorithm>

#include "denominator_factors.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;

// A term of a side as the common denominator sees it: numerator over denominator, the numerator
// a tree to be multiplied (the pupil's, or worked out for a fraction inside a fraction), the
// denominator 1 for a term without one.
struct Term {
    bool negative = false;
    const Node* written = nullptr;
    Node numerator;
    Polynomial denominator = Polynomial::Constant(1);
    const Node* writtenDenominator = nullptr;  // as the pupil wrote it, for a plain fraction
    bool worked = false;  // a nested fraction brought to one: written in «Упростим дробь»
};

// N · k · x^a · (f₁)^a₁ … as the tree of a term of the multiplied equation, and whether it is
// subtracted: a numerator c·xⁿ is merged with the number and the power of x («2 · x» is «2x»).
std::pair<Node, bool> Multiplied(const Term& term, const BigRational& k,
                                 const std::vector<Polynomial>& bases,
                                 const std::vector<int>& powers) {
    std::size_t xIndex = bases.size();
    for (std::size_t i = 0; i < bases.size(); ++i) {
        if (IsX(bases[i])) {
            xIndex = i;
        }
    }
    const int xPower = xIndex < powers.size() ? powers[xIndex] : 0;
    std::vector<Node> factors;
    bool negative = term.negative;
    if (const auto monomial = AsMonomial(term.numerator)) {
        const BigRational c = monomial->coefficient * k;
        if (c == 0) {
            return {equation::ValueNode(0), false};
        }
        negative = negative != (c < 0);
        const int power = monomial->power + xPower;
        const BigRational magnitude = c < 0 ? BigRational(-c) : c;
        if (magnitude != 1 || power > 0) {
            factors.push_back(MonomialNode(magnitude, power, monomial->decimal));
        }
    } else {
        negative = negative != (k < 0);
        const BigRational magnitude = k < 0 ? BigRational(-k) : k;
        if (magnitude != 1) {
            factors.push_back(equation::ValueNode(magnitude));
        }
        if (xPower > 0) {
            factors.push_back(PowerNode(UnknownNode(), xPower));
        }
        factors.push_back(AsFactor(term.numerator));
    }
    for (std::size_t i = 0; i < powers.size(); ++i) {
        if (powers[i] > 0 && i != xIndex) {
            factors.push_back(PowerNode(GroupNode(PolynomialNode(bases[i])), powers[i]));
        }
    }
    return {ProductNode(std::move(factors)), negative};
}

// A nested fraction (or a product or power of fractions) as one fraction with whole
// coefficients.
std::pair<Polynomial, Polynomial> OneFraction(const Node& node) {
    const algebra::RationalFunction value = ValueOf(node);
    BigInt scale = 1;
    for (const Polynomial* p : {&value.Numerator(), &value.Denominator()}) {
        for (const BigRational& k : p->Coefficients()) {
            scale = Lcm(scale, Den(k));
        }
    }
    BigInt common = 0;
    for (const Polynomial* p : {&value.Numerator(), &value.Denominator()}) {
        for (const BigRational& k : p->Coefficients()) {
            common = Gcd(common, Num(k * scale));
        }
    }
    const BigRational factor(scale, common);
    return {value.Numerator().Scaled(factor), value.Denominator().Scaled(factor)};
}

// A term without a denominator in school notation, a bracket and the base of a power included:
// «(1x + 4)²» is «(x + 4)²».
Node SchoolTerm(const Node& node) {
    if (node.kind == NodeKind::Group) {
        return GroupNode(SchoolNode(Inside(node)));
    }
    if (node.kind == NodeKind::Power && node.operands[0].kind == NodeKind::Group) {
        return PowerNode(GroupNode(SchoolNode(Inside(node.operands[0]))), node.exponent);
    }
    return SchoolNode(node);
}

Term TermOf(const SignedTerm& signedTerm) {
    const Node& node = *signedTerm.node;
    Term term{signedTerm.negative,     &node,   SchoolTerm(node),
              Polynomial::Constant(1), nullptr, false};
    const bool quotient = node.kind == NodeKind::Divide;
    if (!HasFraction(node) && !quotient) {
        return term;  // no denominator
    }
    if (quotient && !HasFraction(node.operands[0]) && !HasFraction(node.operands[1])) {
        term.numerator = SchoolNode(Inside(node.operands[0]));
        term.denominator = PolynomialOf(node.operands[1]);
        term.writtenDenominator = &Inside(node.operands[1]);
        return term;
    }
    auto [numerator, denominator] = OneFraction(node);
    term.numerator = PolynomialNode(numerator);
    term.denominator = std::move(denominator);
    term.worked = true;
    return term;
}

BigRational RationalLcm(const BigRational& a, const BigRational& b) {
    return BigRational(Lcm(Num(a), Num(b)), Gcd(Den(a), Den(b)));
}

// The terms of both sides, left first.
using Sides = std::vector<std::vector<Term>>;

Sides TermsOfSides(const equation::Equation& equation) {
    Sides sides(2);
    for (const SignedTerm& t : TermsOf(equation.left)) {
        sides[0].push_back(TermOf(t));
    }
    for (const SignedTerm& t : TermsOf(equation.right)) {
        sides[1].push_back(TermOf(t));
    }
    return sides;
}

// Every denominator taken apart, in the order of the terms, and the least common multiple of
// them: its number and the power of each base.
struct Denominators {
    std::vector<Polynomial> bases;
    std::vector<Factored> factored;
    BigRational number = 1;
    std::vector<int> common;
};

void JoinWith(Runs& runs, Runs piece) {
    if (!runs.empty()) {
        Append(runs, Txt("; "));
    }
    Append(runs, std::move(piece));
}

// «Упростим дробь: …» for a fraction brought to one, «Разложим знаменатели на множители: …» for a
// denominator taken apart (each once).
std::vector<Line> TakeApart(const Sides& sides, std::string_view letter, Denominators& out) {
    Runs simplified;
    Runs takenApart;
    std::vector<Runs> apart;
    for (const std::vector<Term>& side : sides) {
        for (const Term& term : side) {
            if (term.worked) {
                JoinWith(simplified, Chain({SchoolFormula(*term.written, letter),
                                            math::Over(FormulaOf(term.numerator, letter),
                                                       Formula(term.denominator, letter))}));
            }
            Factored f = FactorDenominator(term.denominator, out.bases);
            out.number =
                RationalLcm(out.number, f.content < 0 ? BigRational(-f.content) : f.content);
            out.common.resize(std::max(out.common.size(), f.powers.size()));
            for (std::size_t i = 0; i < f.powers.size(); ++i) {
                out.common[i] = std::max(out.common[i], f.powers[i]);
            }
            if (term.denominator.Degree() > 0 && !OneFactor(f)) {
                const math::Expr written = term.writtenDenominator != nullptr
                                               ? SchoolFormula(*term.writtenDenominator, letter)
                                               : Formula(term.denominator, letter);
                const math::Expr product = ProductFormula(f.content, out.bases, f.powers, letter);
                Runs equality = Chain({written, product});
                if (Print(written) != Print(product) &&
                    std::find(apart.begin(), apart.end(), equality) == apart.end()) {
                    JoinWith(takenApart, equality);
                    apart.push_back(std::move(equality));
                }
            }
            out.factored.push_back(std::move(f));
        }
    }
    std::vector<Line> lines;
    for (auto& [caption, runs] : {std::pair{texts::kSimplifyFraction, &simplified},
                                  std::pair{texts::kFactorDenominators, &takenApart}}) {
        if (!runs->empty()) {
            Runs line = Txt(caption);
            Append(line, std::move(*runs));
            lines.push_back(StepLine(std::move(line)));
        }
    }
    return lines;
}

// Each term times the common denominator over its own.
equation::Equation MultiplySides(const Sides& sides, const Denominators& d) {
    equation::Equation multiplied;
    std::size_t index = 0;
    for (std::size_t s = 0; s < sides.size(); ++s) {
        std::vector<std::pair<Node, bool>> terms;
        for (const Term& term : sides[s]) {
            const Factored& f = d.factored[index++];
            std::vector<int> extra = d.common;
            for (std::size_t i = 0; i < extra.size(); ++i) {
                extra[i] -= PowerOf(f, i);
            }
            terms.push_back(Multiplied(term, d.number / f.content, d.bases, extra));
        }
        // A bracket that starts its side needs none: «1 = x + 2», not «1 = (x + 2)».
        auto& [first, negative] = terms.front();
        if (first.kind == NodeKind::Group && !negative) {
            Node inside = std::move(first.operands[0]);
            first = std::move(inside);
        }
        (s == 0 ? multiplied.left : multiplied.right) = SumNode(std::move(terms));
    }
    return multiplied;
}

bool HasQuotient(const Node& node) {
    return node.kind == NodeKind::Divide ||
           std::any_of(node.operands.begin(), node.operands.end(),
                       [](const Node& n) { return HasQuotient(n); });
}

bool LeadsWithMinus(const Node& node) {
    const Node& inside = Inside(node);
    if (inside.kind == NodeKind::Add || inside.kind == NodeKind::Subtract) {
        return LeadsWithMinus(inside.operands[0]);
    }
    return inside.kind == NodeKind::Negate;
}

// Whether a side's quotients are the pupil's fractions with a number below the bar, each a term
// of its own: «(x − 1)/3», «x²/2». A quotient inside a bracket or a product, a fraction inside a
// fraction, a product over a number or beside the fractions, or a numerator led by a minus (which
// would give «− (−…)» once multiplied) is left to the usual way.
bool PlainFractions(const Node& side) {
    const std::vector<SignedTerm> terms = TermsOf(side);
    return std::all_of(terms.begin(), terms.end(), [](const SignedTerm& term) {
        const Node& node = *term.node;
        if (!HasQuotient(node)) {
            // Times a number it stays one factor: «2(x + 1)²», never «2(x(x + 1))».
            return node.kind != NodeKind::Multiply || AsMonomial(node).has_value();
        }
        const Node& numerator = Inside(node.operands[0]);
        const bool sumOrMonomial = numerator.kind == NodeKind::Add ||
                                   numerator.kind == NodeKind::Subtract ||
                                   AsMonomial(numerator).has_value();
        return node.kind == NodeKind::Divide && sumOrMonomial && !HasQuotient(node.operands[0]) &&
               !HasQuotient(node.operands[1]) && !LeadsWithMinus(node.operands[0]);
    });
}

}  // namespace

CommonDenominator OverCommonDenominator(const equation::Equation& equation, std::string_view letter,
                                        bool negative) {
    const Sides sides = TermsOfSides(equation);
    Denominators d;
    CommonDenominator out;
    out.lines = TakeApart(sides, letter, d);
    if (negative) {
        d.number = -d.number;
    }
    out.multiplied = MultiplySides(sides, d);
    out.written = ProductFormula(d.number, d.bases, d.common, letter);
    out.one = d.number == 1 &&
              std::all_of(d.common.begin(), d.common.end(), [](int power) { return power == 0; });
    return out;
}

}  // namespace morvela::writeup::reducible

namespace morvela::writeup::reducible {

std::optional<ClearedNumbers> ClearNumberDenominators(const equation::Reading& reading) {
    const equation::Equation& equation = reading.equation;
    if (equation.relation != equation::Relation::Equal || reading.fractional() ||
        !(HasQuotient(equation.left) || HasQuotient(equation.right)) ||
        !PlainFractions(equation.left) || !PlainFractions(equation.right)) {
        return std::nullopt;
    }
    const std::string_view letter = reading.unknown;
    // «−x²/2 + x + 4 = 0» is multiplied by −2 at once: nothing is moved after it.
    const equation::Node& right = equation.right;
    const bool negative = IsZeroNumber(right) && reading.difference.Leading() < 0;
    CommonDenominator common = OverCommonDenominator(equation, letter, negative);
    if (common.one) {
        return std::nullopt;
    }
    auto read = equation::ReadBuilt(common.multiplied, letter);
    auto* cleared = std::get_if<equation::Reading>(&read);
    if (cleared == nullptr) {
        return std::nullopt;
    }
    Runs multiply = Txt(texts::kMultiplyBothSidesBy);
    Append(multiply, Print(common.written));
    Append(multiply, Txt(": "));
    Append(multiply, EquationRunsOf(cleared->equation, letter));
    common.lines.push_back(StepLine(std::move(multiply)));
    return ClearedNumbers{std::move(common.lines), std::move(*cleared)};
}

}  // namespace morvela::writeup::reducible
