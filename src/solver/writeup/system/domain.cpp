/*
 * Sets up a system with unknowns in denominators, then filters its solutions. ClearDenominators
 * gathers the factors that each equation's reading excludes, without duplicates, in the order x,
 * y, then the rest. It writes the domain line, multiplies each equation that has such factors by
 * its denominator and by a whole number that clears the number denominators, and writes the
 * resulting system through SystemLines. PairsInDomain tests each found pair against a list of
 * excluded factors, writes whether the pair lies in the domain, and returns only those that do.
 */
#include "domain.h"

#include <algorithm>
#include <utility>

#include "radical_sum.h"
#include "solver/equation/system.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::system {
namespace {

using equation::Bivariate;
using equation::Denominator;
using equation::Node;
using equation::NodeKind;

constexpr std::string_view kNotEqual = " \u2260 ";

// The coefficient of the unknown's first power: the x term is At(1, 0), the y term At(0, 1).
BigRational FirstDegreeCoefficient(const Bivariate& p, int letter) {
    return letter == 0 ? p.At(1, 0) : p.At(0, 1);
}

// «x ≠ 2», «x ≠ y», «y ≠ 2x − 1»: an unknown of the first degree alone on the left where its
// coefficient is ±1; else «x² + y² ≠ 0». In decimals («y ≠ 0,5») where the pupil wrote them.
Runs ExcludedRuns(const Bivariate& factor, const Equations& system, bool decimal) {
    const std::array<std::string_view, 2> letters = system.Letters();
    if (factor.Degree() == 1) {
        for (int v = 0; v < 2; ++v) {
            const BigRational c = FirstDegreeCoefficient(factor, v);
            // An unknown is skipped when its coefficient is zero, or when the other unknown has a
            // non-negative DegreeIn and the coefficient is not ±1. Take «y − 2x + 1»: x is skipped
            // (c = −2), and y gives the right-hand side «2x − 1».
            if (c == 0 || (factor.DegreeIn(1 - v) >= 0 && c != 1 && c != -1)) {
                continue;
            }
            const int u = 1 - v;
            // The right-hand side, as a constant and the other unknown's coefficient, both divided
            // by c: for «y − 2x + 1» with c = 1 this is {−1, 2}.
            const std::vector<BigRational> other{-factor.At(0, 0) / c,
                                                 -FirstDegreeCoefficient(factor, u) / c};
            return Chain({math::Letter(letters[static_cast<std::size_t>(v)]),
                          FormulaOf(ExpressionNode(other, u, decimal), letters)},
                         kNotEqual);
        }
    }
    // The fallback when no unknown can stand alone: every term of the factor is kept on the left
    // against zero.
    return Chain({FormulaOf(MonomialSum(OrderedTerms(factor)), letters), math::Number(0)},
                 kNotEqual);
}

Line SystemDomainLine(const std::vector<Bivariate>& excluded, const Equations& system) {
    // One decimal flag for the whole line: it is set when any side of either written equation
    // holds a decimal.
    const bool decimal =
        std::any_of(system.written.begin(), system.written.end(), [](const equation::Equation& e) {
            return equation::HasDecimal(e.left) || equation::HasDecimal(e.right);
        });
    Runs runs = Txt(texts::kDomain);
    // The excluded factors come in the order given, separated by commas after the domain text.
    for (std::size_t i = 0; i < excluded.size(); ++i) {
        if (i > 0) {
            Append(runs, Txt(", "));
        }
        Append(runs, ExcludedRuns(excluded[i], system, decimal));
    }
    return StepLine(std::move(runs));
}

// A product flagged implied, printed by juxtaposition as in «6xy».
Node Implied(Node a, Node b) {
    Node product = equation::Operation(NodeKind::Multiply, {std::move(a), std::move(b)});
    product.implied = true;
    return product;
}

// «6xy», «(x − y)», «2x(x − y)²».
Node DenominatorNode(const BigRational& number, const Denominator& denominator) {
    std::vector<Node> factors;
    // A number of 1 is left out, so «xy» is written rather than «1xy».
    if (number != 1) {
        factors.push_back(equation::ValueNode(number));
    }
    for (const equation::DenominatorFactor& f : denominator) {
        Node base = MonomialSum(OrderedTerms(f.factor));
        // A factor of several terms is bracketed, and a repeated one gets a superscript power: «(x
        // − y)²».
        if (f.factor.Terms().size() > 1) {
            base = equation::Operation(NodeKind::Group, {std::move(base)});
        }
        if (f.power > 1) {
            base = equation::Operation(NodeKind::Power, {std::move(base)});
            base.exponent = f.power;
            base.powerForm = equation::PowerForm::Superscript;
        }
        factors.push_back(std::move(base));
    }
    // At least one factor must exist. ClearDenominators takes the cancel branch instead when the
    // denominator is empty and the number is 1.
    Node product = std::move(factors.front());
    for (std::size_t i = 1; i < factors.size(); ++i) {
        product = Implied(std::move(product), std::move(factors[i]));
    }
    return product;
}

// The terms of a side as written, each with its sign: «1/x + 1/y» gives 1/x and 1/y.
void SignedTerms(const Node& n, bool negative, std::vector<std::pair<const Node*, bool>>& out) {
    if (n.kind == NodeKind::Add || n.kind == NodeKind::Subtract) {
        SignedTerms(n.operands[0], negative, out);
        // A subtraction flips the sign of its right operand only, and a negation flips its
        // operand, so «a − (−b)» yields b as positive.
        SignedTerms(n.operands[1], n.kind == NodeKind::Subtract ? !negative : negative, out);
    } else if (n.kind == NodeKind::Negate) {
        SignedTerms(n.operands[0], !negative, out);
    } else {
        out.emplace_back(&n, negative);
    }
}

// Each term of the side times the denominator, its brackets opened, in the order written.
std::vector<Monomial> MultipliedTerms(const Node& side, const Denominator& denominator,
                                      const BigRational& number) {
    std::vector<std::pair<const Node*, bool>> terms;
    SignedTerms(side, false, terms);
    std::vector<Monomial> out;
    for (const auto& [term, negative] : terms) {
        // The term's fraction times the denominator, times the clearing number, with the sign
        // carried by that number.
        const Bivariate product =
            equation::TimesDenominator(equation::FractionOf(*term), denominator) *
            (negative ? -number : number);
        for (const Monomial& m : OrderedTerms(product)) {
            out.push_back(m);
        }
    }
    return out;
}

// The whole number that clears the numbers below the bars too: 6 for «1/x + 1/y = 5/6».
BigRational NumberClearing(const equation::Equation& written, const Denominator& denominator) {
    // The lcm of the denominators of every coefficient after multiplying by the denominator alone.
    // «1/x + 1/y = 5/6» with xy gives y, x and (5/6)xy, so the denominators 1, 1 and 6 give 6.
    BigInt number = 1;
    for (const Node* side : {&written.left, &written.right}) {
        for (const Monomial& m : MultipliedTerms(*side, denominator, 1)) {
            number = boost::multiprecision::lcm(number, Den(m.second));
        }
    }
    return BigRational(number);
}

// x first, then y, then the factors with more terms as they come: «6xy», «x ≠ 0, y ≠ 0».
int PlaceOf(const Bivariate& factor) {
    // A single x sorts before a single y, and everything else sorts after them.
    return factor == Bivariate::Unknown(0) ? 0 : factor == Bivariate::Unknown(1) ? 1 : 2;
}

template <class Factors, class Of>
void InWrittenOrder(Factors& factors, Of of) {
    // The sort is stable, so factors of more terms keep the order in which they came.
    std::stable_sort(factors.begin(), factors.end(),
                     [&](const auto& a, const auto& b) { return PlaceOf(of(a)) < PlaceOf(of(b)); });
}

}  // namespace

std::optional<Cleared> ClearDenominators(const Equations& system,
                                         const std::array<equation::SystemEquation, 2>& read,
                                         std::vector<Line>& lines) {
    // With nothing excluded, no lines are written and the caller goes on with the system as it is.
    if (read[0].excluded.empty() && read[1].excluded.empty()) {
        return std::nullopt;
    }
    Cleared cleared;
    for (const equation::SystemEquation& e : read) {
        for (const Bivariate& factor : e.excluded) {
            // A factor excluded by both equations is listed once.
            if (std::find(cleared.excluded.begin(), cleared.excluded.end(), factor) ==
                cleared.excluded.end()) {
                cleared.excluded.push_back(factor);
            }
        }
    }
    InWrittenOrder(cleared.excluded, [](const Bivariate& f) -> const Bivariate& { return f; });
    lines.push_back(SystemDomainLine(cleared.excluded, system));
    cleared.whole = system;
    for (std::size_t e = 0; e < 2; ++e) {
        // A copy of the denominator, so it can be sorted into written order for this equation
        // alone.
        Denominator d = read[e].denominator;
        // An equation without excluded factors stays as written in cleared.whole.
        if (read[e].excluded.empty()) {
            continue;
        }
        InWrittenOrder(
            d, [](const equation::DenominatorFactor& f) -> const Bivariate& { return f.factor; });
        const equation::Equation& written = system.written[e];
        const BigRational number = NumberClearing(written, d);
        equation::Equation whole{MonomialSum(MultipliedTerms(written.left, d, number)),
                                 MonomialSum(MultipliedTerms(written.right, d, number))};
        Runs runs;
        // Every factor cancelled and no number is needed, so the cancel text replaces the
        // «multiply both sides by …» lead.
        if (d.empty() && number == 1) {  // every factor cancelled
            runs = Txt(texts::kSystemCancel);
        } else {
            runs = Txt(texts::Fill(texts::kSystemMultiplyBothSides, {FromPlace(system.places[e])}));
            Append(runs, Print(FormulaOf(DenominatorNode(number, d), system.Letters())));
            Append(runs, Txt(": "));
        }
        Append(runs, EquationRunsOf(whole, system.Letters()));
        lines.push_back(StepLine(std::move(runs)));
        // The polynomial is rebuilt as left minus right, so it matches the new written equation.
        cleared.whole.polynomial[e] =
            equation::PolynomialOf(whole.left) - equation::PolynomialOf(whole.right);
        cleared.whole.written[e] = std::move(whole);
    }
    lines.push_back(StepLine(Txt(texts::kSystemObtained)));
    for (Line& line : SystemLines(cleared.whole)) {
        lines.push_back(std::move(line));
    }
    return cleared;
}

std::vector<Pair> PairsInDomain(const std::vector<Bivariate>& excluded,
                                const std::vector<Pair>& pairs, std::vector<Line>& lines) {
    std::vector<Pair> kept;
    for (const Pair& pair : pairs) {
        // Each coordinate must be expressible as a RadicalSum to be tested; otherwise the whole
        // solution is abandoned with NotSolved.
        const std::optional<RadicalSum> x = RadicalSum::Of(pair.first);
        const std::optional<RadicalSum> y = RadicalSum::Of(pair.second);
        if (!x || !y) {
            throw NotSolved{};
        }
        // A pair is in the domain when no excluded factor evaluates to exactly zero at it.
        const bool in = std::none_of(excluded.begin(), excluded.end(), [&](const Bivariate& f) {
            return f.ValueAt(*x, *y).IsZero();
        });
        // The pair is written as «(x; y)» with its written values, followed by the in-domain or
        // not-in-domain text.
        lines.push_back(StepLine(Join(Txt("("), Print(pair.first.written), Txt("; "),
                                      Print(pair.second.written), Txt(")"),
                                      Txt(in ? texts::kInDomain : texts::kNotInDomain))));
        if (in) {
            kept.push_back(pair);
        }
    }
    return kept;
}

}  // namespace morvela::writeup::system
