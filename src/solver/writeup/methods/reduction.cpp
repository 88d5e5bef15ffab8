#include "solver/writeup/methods/reduction.h"

#include <algorithm>
#include <boost/multiprecision/integer.hpp>
#include <iterator>
#include <optional>
#include <string>

#include "solver/equation/written_line.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

using equation::Monomial;

bool DescendingPowers(const std::vector<Monomial>& terms) {
    return std::is_sorted(terms.begin(), terms.end(),
                          [](const Monomial& x, const Monomial& y) { return x.power > y.power; });
}

// The whole equation (or inequality), highest power first, the zero terms left out.
Runs WholeEquationRuns(const std::vector<BigInt>& k, std::string_view letter,
                       equation::Relation relation) {
    std::vector<Monomial> terms;
    for (std::size_t i = k.size(); i-- > 0;) {
        if (k[i] != 0) {
            terms.push_back({BigRational(k[i]), static_cast<int>(i), false, {}});
        }
    }
    return TermsEquationRuns(terms, {}, letter, relation);
}

// «Умножим обе части уравнения на 6: », or of an inequality, whose sign turns when the number
// is negative: «Разделим обе части неравенства на −2 и сменим знак …: ».
std::string ScaleLead(bool multiply, const BigInt& by, equation::Relation& relation) {
    if (relation == equation::Relation::Equal) {
        const std::string_view lead =
            multiply ? texts::kMultiplyBothSidesBy : texts::kDivideBothSidesBy;
        return std::string(lead) + SignedIntText(by) + ": ";
    }
    const bool turns = by < 0;
    if (turns) {
        relation = Turned(relation);
    }
    const std::string_view pattern =
        multiply ? (turns ? texts::kMultiplyInequalityTurning : texts::kMultiplyInequalityBy)
                 : (turns ? texts::kDivideInequalityTurning : texts::kDivideInequalityBy);
    return texts::Fill(pattern, {SignedIntText(by)});
}

}  // namespace

std::vector<Monomial> NonZeroTerms(const std::vector<Monomial>& terms) {
    std::vector<Monomial> out;
    std::copy_if(terms.begin(), terms.end(), std::back_inserter(out),
                 [](const Monomial& m) { return m.coefficient.sign() != 0; });
    return out;
}

void WrittenSteps::Heading(Runs equation) {
    lines.push_back({LineRole::Equation, std::move(equation)});
}

void WrittenSteps::Add(std::string_view lead, Runs equation) {
    Runs runs = Txt(lead);
    Append(runs, std::move(equation));
    lines.push_back(StepLine(std::move(runs)));
}

WrittenSteps HeadingSteps(const equation::Reading& reading, std::string_view /*text*/) {
    WrittenSteps steps;
    steps.Heading(EquationRunsOf(reading.equation, reading.unknown));
    return steps;
}

void OpenBrackets(const equation::Reading& reading, WrittenSteps& steps) {
    if (reading.left.bracketsOpened || reading.right.bracketsOpened) {
        steps.Add(texts::kOpenBrackets,
                  TermsEquationRuns(reading.left.terms, reading.right.terms, reading.unknown,
                                    reading.equation.relation));
    }
}

WrittenSteps OpeningSteps(const equation::Reading& reading, std::string_view text) {
    WrittenSteps steps = HeadingSteps(reading, text);
    OpenBrackets(reading, steps);
    return steps;
}

namespace {

std::vector<Monomial> ByPowers(std::vector<Monomial> terms) {
    std::stable_sort(terms.begin(), terms.end(),
                     [](const Monomial& x, const Monomial& y) { return x.power > y.power; });
    return terms;
}

// `stays` and `crosses` on one side, each term that crosses changing its sign.
std::vector<Monomial> MovedOnto(std::vector<Monomial> stays, const std::vector<Monomial>& crosses) {
    for (Monomial m : crosses) {
        m.coefficient = -m.coefficient;
        stays.push_back(std::move(m));
    }
    return stays;
}

// Every term on the left, like terms collected, the powers in descending order: each change a
// step of its own. An inequality keeps this way, its sign tied to the side it is written on.
std::vector<Monomial> CollectedOnLeft(const equation::Reading& reading, WrittenSteps& steps) {
    const std::string_view letter = reading.unknown;
    const equation::Relation relation = reading.equation.relation;
    std::vector<Monomial> left = NonZeroTerms(reading.left.terms);
    const std::vector<Monomial> right = NonZeroTerms(reading.right.terms);
    if (!right.empty()) {
        left = MovedOnto(std::move(left), right);
        steps.Add(texts::kMoveAllLeft, TermsEquationRuns(left, {}, letter, relation));
    }
    std::vector<Monomial> collected = equation::CollectLikeTerms(left);
    if (collected.size() != left.size()) {
        steps.Add(texts::kCollectLikeTerms, TermsEquationRuns(collected, {}, letter, relation));
    }
    if (!DescendingPowers(collected)) {
        collected = ByPowers(std::move(collected));
        steps.Add(texts::kOrderByPowers, TermsEquationRuns(collected, {}, letter, relation));
    }
    return collected;
}

// An equation's terms moved in one step, already in descending powers, to the side where the
// highest power keeps a positive coefficient («8x + 3 = 3x²» gives «3x² − 8x − 3 = 0»), then
// like terms collected.
std::vector<Monomial> CollectedTerms(const equation::Reading& reading, WrittenSteps& steps) {
    const std::vector<Monomial> left = NonZeroTerms(reading.left.terms);
    const std::vector<Monomial> right = NonZeroTerms(reading.right.terms);
    if (reading.equation.relation != equation::Relation::Equal || right.empty()) {
        return CollectedOnLeft(reading, steps);
    }
    const std::string_view letter = reading.unknown;
    const std::vector<Monomial> difference =
        ByPowers(equation::CollectLikeTerms(MovedOnto(left, right)));
    const bool ontoRight = !difference.empty() && difference.front().coefficient.sign() < 0;
    const std::vector<Monomial> moved =
        ByPowers(ontoRight ? MovedOnto(right, left) : MovedOnto(left, right));
    const std::string_view lead = !ontoRight     ? texts::kMoveAllLeft
                                  : left.empty() ? texts::kSwapEquationSides
                                                 : texts::kMoveAllRight;
    steps.Add(lead, TermsEquationRuns(moved, {}, letter, equation::Relation::Equal));
    std::vector<Monomial> collected = equation::CollectLikeTerms(moved);
    if (collected.size() != moved.size()) {
        steps.Add(texts::kCollectLikeTerms,
                  TermsEquationRuns(collected, {}, letter, equation::Relation::Equal));
    }
    return collected;
}

// The collected terms times their common denominator, by power, with that denominator, the
// common factor of the results and the sign of the leading term. On the integers only: rational
// arithmetic in Boost reduces every result by a gcd.
struct WholeTerms {
    std::vector<BigInt> whole;
    BigInt denominators = 1;
    BigInt factor = 0;
    int sign = 1;
};

WholeTerms ScaledTerms(const std::vector<Monomial>& collected) {
    WholeTerms out;
    for (const Monomial& m : collected) {
        if (Den(m.coefficient) != 1) {
            out.denominators = boost::multiprecision::lcm(out.denominators, Den(m.coefficient));
        }
    }
    const int degree = collected.empty() ? 0 : collected.front().power;
    out.whole.resize(static_cast<std::size_t>(degree) + 1);
    for (const Monomial& m : collected) {
        BigInt& v = out.whole[static_cast<std::size_t>(m.power)];
        v = Num(m.coefficient);
        if (out.denominators != 1) {
            v *= out.denominators / Den(m.coefficient);
        }
        out.factor = boost::multiprecision::gcd(out.factor, v);
    }
    out.sign = !collected.empty() && collected.front().coefficient.sign() < 0 ? -1 : 1;
    return out;
}

// a·x² + c = 0 with c ≠ 0 and whole coefficients, none written as a decimal: the pupil goes
// straight to «a·x² = −c» (a > 0), which the solution itself starts with unless a and c have a
// common factor; then this line comes first and the solution divides.
std::optional<WholePolynomial> WithoutLinearTerm(const equation::Reading& reading,
                                                 WrittenSteps& steps) {
    const auto decimal = [](const Monomial& m) { return m.decimal; };
    if (reading.equation.relation != equation::Relation::Equal ||
        reading.degree != equation::Degree::Two || reading.b != 0 || reading.c == 0 ||
        Den(reading.a) != 1 || Den(reading.c) != 1 ||
        std::any_of(reading.left.terms.begin(), reading.left.terms.end(), decimal) ||
        std::any_of(reading.right.terms.begin(), reading.right.terms.end(), decimal)) {
        return std::nullopt;
    }
    const int sign = reading.a.sign();
    const BigInt a = Num(reading.a) * sign;
    const BigInt square = -Num(reading.c) * sign;
    const BigInt common = boost::multiprecision::gcd(a, square);
    if (common > 1) {
        steps.lines.push_back(StepLine(
            Chain({math::Monomial(BigRational(a), 2, reading.unknown), math::Number(square)})));
    }
    return WholePolynomial{algebra::Polynomial({BigRational(-square / common), BigRational(0),
                                                BigRational(a / common)}),
                           equation::Relation::Equal};
}

}  // namespace

WholePolynomial ReduceToWhole(const equation::Reading& reading, WrittenSteps& steps) {
    if (std::optional<WholePolynomial> incomplete = WithoutLinearTerm(reading, steps)) {
        return std::move(*incomplete);
    }
    const std::string_view letter = reading.unknown;
    equation::Relation relation = reading.equation.relation;  // turned by a negative factor
    WholeTerms scaled = ScaledTerms(CollectedTerms(reading, steps));
    std::vector<BigInt>& whole = scaled.whole;
    int sign = scaled.sign;
    // The common denominator and the common factor have no prime in common, so multiplying by
    // the one and dividing by the other gives whole coefficients without a common factor. Each
    // lead is made before its line: a negative factor turns an inequality's sign.
    if (scaled.denominators > 1) {
        for (BigInt& v : whole) {
            v *= sign;
        }
        const std::string lead = ScaleLead(true, sign * scaled.denominators, relation);
        steps.Add(lead, WholeEquationRuns(whole, letter, relation));
        sign = 1;
    }
    if (scaled.factor > 1) {
        for (BigInt& v : whole) {
            v /= sign * scaled.factor;
        }
        const std::string lead = ScaleLead(false, sign * scaled.factor, relation);
        steps.Add(lead, WholeEquationRuns(whole, letter, relation));
        sign = 1;
    }
    if (sign < 0) {
        for (BigInt& v : whole) {
            v = -v;
        }
        const std::string lead = ScaleLead(true, BigInt(-1), relation);
        steps.Add(lead, WholeEquationRuns(whole, letter, relation));
    }
    std::vector<BigRational> coefficients(whole.begin(), whole.end());
    return {algebra::Polynomial(std::move(coefficients)), relation};
}

WholeCoefficients ReduceQuadratic(const equation::Reading& reading, WrittenSteps& steps) {
    const WholePolynomial whole = ReduceToWhole(reading, steps);
    const algebra::Polynomial& p = whole.polynomial;
    return {Num(p[2]), Num(p[1]), Num(p[0]), whole.relation};
}

}  // namespace morvela::writeup
