/*
 * Handles an inequality whose only factor is an even power of a linear expression, perhaps with a
 * number in front, such as «2(x − 5)² > 0». SolvedBySquareSign tells callers whether this method
 * applies, and SquareSignLines writes it out; the latter relies on the same test having passed. If
 * the number in front is not 1, a lead line first scales the inequality by it. The reasoning then
 * starts from the fact that the power is ≥ 0 for every x and states the answer for the given
 * relation. The answer itself comes from a one-point sign chart, so it agrees with the other
 * methods.
 */
#include "solver/writeup/inequality/square_sign.h"

#include "solver/texts.h"
#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

// The factor alone, «(x − 5)²», «x⁴», perhaps with a number in front («2(x − 5)²»): the power of
// a linear expression, if it is one.
const equation::Factor* EvenPowerOfLinear(const equation::Reading& reading) {
    // Only a reading that has a factored form can match.
    if (!reading.factored) {
        return nullptr;
    }
    const equation::Factored& factored = *reading.factored;
    if (factored.factors.size() != 1) {
        return nullptr;
    }
    const equation::Factor& f = factored.factors[0];
    // A factor under a divisor, or an odd power, does not match, because only an even power keeps
    // one sign.
    if (f.divisor || f.power % 2 != 0) {
        return nullptr;
    }
    bool linear = false;
    for (const equation::Monomial& m : f.terms) {
        // Any term above the first power means the base is not linear.
        if (m.power > 1) {
            return nullptr;
        }
        // The base must have a nonzero x term, so a constant base does not match.
        linear = linear || (m.power == 1 && m.coefficient != 0);
    }
    return linear ? &f : nullptr;
}

// Terms of the same power are added. Example: the terms x, 3 and −1 give a constant of 2.
BigRational CoefficientOf(const equation::Factor& f, int power) {
    BigRational k = 0;
    for (const equation::Monomial& m : f.terms) {
        if (m.power == power) {
            k += m.coefficient;
        }
    }
    return k;
}

}  // namespace

bool SolvedBySquareSign(const equation::Reading& reading) {
    return EvenPowerOfLinear(reading) != nullptr;
}

std::vector<Line> SquareSignLines(const equation::Reading& reading) {
    const equation::Factor* f = EvenPowerOfLinear(reading);
    const std::string_view letter = reading.unknown;
    // When the power is on the right, the relation is turned so that the text reads «power ∨ 0».
    Relation relation =
        reading.factored->onRight ? Turned(reading.equation.relation) : reading.equation.relation;
    math::Expr base = TermsFormula(f->terms, letter);
    if (base.kind != math::Expr::Kind::Letter) {
        base = math::Bracketed(std::move(base));
    }
    const math::Expr power = math::Power(std::move(base), f->power);
    // The base is zero at −c₀/c₁. Example: (2x − 6)⁴ gives 6/2 = 3.
    const BigRational zero = -CoefficientOf(*f, 0) / CoefficientOf(*f, 1);
    std::vector<Line> lines;
    const equation::Factored& factored = *reading.factored;
    if (factored.number != 1) {
        Runs lead = ScaleInequalityLead(factored.number, factored.numberDecimal, relation);
        Append(lead, Chain({power, math::Number(0)}, RelationBetween(relation)));
        lines.push_back(StepLine(std::move(lead)));
    }
    // The multiplicity is the even power, so the sign does not change at the zero, and the chart
    // is + on both sides.
    const SignChart chart = ChartOf({{RationalValue(zero), f->power, false}}, 1);
    const SolutionSet set = SolutionOf(chart, relation);

    Runs first = Join(Chain({power, math::Number(0)}, RelationBetween(Relation::GreaterOrEqual)),
                      Txt(" " + texts::Fill(texts::kForEveryX, {letter})));
    // ≥ holds for every x, so the first sentence is already the conclusion.
    if (relation == Relation::GreaterOrEqual) {
        Append(first, Txt("."));
        lines.push_back(StepLine(std::move(first)));
    } else if (relation == Relation::Less) {
        Append(first, Txt(texts::kSoAfterComma));
        Append(first, Chain({power, math::Number(0)}, RelationBetween(relation)));
        Append(first, Txt(" "));
        Append(first, SetInWords(set, letter, false));
        Append(first, Txt("."));
        lines.push_back(StepLine(std::move(first)));
    } else {
        Append(first, FillRuns(texts::kPowerZeroOnlyAt,
                               {Print(power), Txt(letter), Print(math::Number(zero))}));
        lines.push_back(StepLine(std::move(first)));
        lines.push_back(StepLine(Join(Txt(texts::kSoFunction),
                                      Chain({power, math::Number(0)}, RelationBetween(relation)),
                                      Txt(" "), SetInWords(set, letter, false), Txt("."))));
    }
    // The answer line uses the chart's points, so a whole zero prints without decimals.
    lines.push_back(SetAnswerLine(set, letter, AnswerInDecimals(chart.points)));
    return lines;
}

}  // namespace morvela::writeup
