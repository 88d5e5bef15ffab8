/*
 * Turns read equations into the Steps the judge compares. Each side is evaluated into a rational
 * function of one letter, their difference becomes a sign condition, and each written denominator
 * adds a «≠ 0» condition. A Step's set is the union of its readings' sets. Helpers substitute a
 * polynomial into a set, pick out a single quadratic equation and print polynomials, roots and
 * places.
 */
#include <stdexcept>

#include "judge_state.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::check {
namespace {

using algebra::Polynomial;
using algebra::RationalFunction;

RationalFunction SideValue(const equation::Node& side) {
    // Whatever the letter's name, it becomes RationalFunction::X(), and each number becomes a
    // constant function.
    return equation::Evaluate(side, RationalFunction::X(),
                              [](const BigRational& v) { return RationalFunction(v); });
}

TruthSet ReadingSet(const equation::Reading& reading, RationalFunction& value) {
    // `value` returns left − right to the caller, so the condition tests the sign of one fraction
    // against the relation.
    value = SideValue(reading.equation.left) - SideValue(reading.equation.right);
    TruthSet set = OfCondition(
        FunctionIs(value.Numerator(), value.Denominator(), RelOf(reading.equation.relation)));
    for (const equation::WrittenDenominator& d : reading.denominators) {
        // Each written denominator adds a condition that its polynomial is nonzero. A point that
        // zeroes a denominator stays out even when the simplified fraction is defined there.
        set = Both(set, OfCondition(PolynomialIs(d.zeros, Rel::NotEqual)));
    }
    return set;
}

}  // namespace

Rel RelOf(equation::Relation relation) {
    switch (relation) {
        case equation::Relation::Equal:
            return Rel::Equal;
        case equation::Relation::Less:
            return Rel::Less;
        case equation::Relation::Greater:
            return Rel::Greater;
        case equation::Relation::LessOrEqual:
            return Rel::LessOrEqual;
        case equation::Relation::GreaterOrEqual:
            return Rel::GreaterOrEqual;
    }
    // Reached only for a value outside the listed relations.
    return Rel::Equal;
}

std::optional<Step> StepOf(const std::vector<equation::Reading>& readings) {
    if (readings.empty()) {
        return std::nullopt;
    }
    // Starts from the empty set and unions each reading, so «… или …» is true where any piece is.
    Step step;
    step.letter = readings.front().unknown;
    step.set = Nothing();
    step.disjunction = readings.size() > 1;
    try {
        for (const equation::Reading& reading : readings) {
            RationalFunction value;
            step.set = Either(step.set, ReadingSet(reading, value));
            if (!step.text.empty()) {
                step.text += " или ";
            }
            step.text +=
                writeup::LinearText(writeup::EquationRunsOf(reading.equation, step.letter));
            step.rel = RelOf(reading.equation.relation);
            step.inequality = step.rel != Rel::Equal;
            if (readings.size() == 1) {
                step.value = value;
                step.left = reading.left.terms;
                step.right = reading.right.terms;
            }
        }
    } catch (const std::domain_error&) {
        return std::nullopt;
    }
    return step;
}

std::string PolynomialText(const Polynomial& p, std::string_view letter) {
    std::vector<writeup::math::Expr> terms;
    // Highest power first, zero coefficients skipped; 2x² − 3 prints two terms, and the zero
    // polynomial prints «0».
    for (int power = p.Degree(); power >= 0; --power) {
        if (p[power] != 0) {
            terms.push_back(writeup::math::Monomial(p[power], power, letter));
        }
    }
    if (terms.empty()) {
        return "0";
    }
    return writeup::LinearText(writeup::Print(writeup::math::Terms(std::move(terms))));
}

Polynomial Compose(const Polynomial& p, const Polynomial& g) {
    Polynomial out;
    // Horner's scheme gives p(g). For p = t² − 1 and g = x²: 1, then x², then x⁴ − 1.
    for (int power = p.Degree(); power >= 0; --power) {
        out = out * g + Polynomial::Constant(p[power]);
    }
    return out;
}

TruthSet ComposedSet(const TruthSet& set, const Polynomial& g) {
    TruthSet out;
    // Rewrites a set in a substitution's letter into the original letter: each fraction condition
    // on t becomes one on g(x). The OR and AND layout is kept.
    for (const auto& all : set.any) {
        std::vector<Condition> composed;
        for (const Condition& c : all) {
            Condition d = c;
            d.num = Compose(c.num, g);
            d.den = Compose(c.den, g);
            composed.push_back(std::move(d));
        }
        out.any.push_back(std::move(composed));
    }
    return out;
}

std::optional<Quadratic> QuadraticOf(const Step& step) {
    // Only a single, plain equation whose value is a polynomial of degree exactly two qualifies.
    if (!step.value || step.inequality || step.disjunction || !step.value->IsPolynomial()) {
        return std::nullopt;
    }
    const Polynomial& p = step.value->Numerator();
    if (p.Degree() != 2) {
        return std::nullopt;
    }
    // The value is kept with a monic denominator, so a constant one is 1.
    return Quadratic{p[2], p[1], p[0], step.text};
}

bool Contains(const TruthSet& set, const QuadValue& v) {
    // A value is in the set when the one-point set {v} lies within it, decided exactly through the
    // places.
    return Within(OfCondition(PointIs(v, Rel::Equal)), set);
}

std::string RootText(std::string_view letter, const QuadValue& v) {
    return std::string(letter) + " = " + ValueText(v);
}

std::string PlacesText(std::string_view letter, const std::vector<Place>& places) {
    std::string out;
    for (const Place& place : places) {
        if (!out.empty()) {
            out += ", ";
        }
        out += std::string(letter) + " = " + PlaceText(place);
    }
    return out;
}

}  // namespace morvela::check
