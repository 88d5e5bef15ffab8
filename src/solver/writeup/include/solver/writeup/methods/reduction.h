// The way from an equation (or an inequality) as the pupil wrote it to a·x² + b·x + c = 0 (or
// < 0, ≥ 0, …) with whole coefficients, written as school steps: each step one line, its lead
// and the equation it gives, and only the steps that apply. The leads are in solver/texts.h.
// Solving what the steps end with is the composer's business. Every line writes the pupil's
// letter for the unknown.
#pragma once

#include <string_view>
#include <vector>

#include "solver/algebra/polynomial.h"
#include "solver/equation/reader.h"
#include "solver/exact/big_number.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// The lines written so far.
struct WrittenSteps {
    std::vector<Line> lines;

    // The heading: the equation as the pupil wrote it, or the text as typed.
    void Heading(Runs equation);
    // «lead» followed by the equation.
    void Add(std::string_view lead, Runs equation);
};

// The terms whose coefficient is not 0: a 0 the pupil wrote is not carried from step to step.
std::vector<equation::Monomial> NonZeroTerms(const std::vector<equation::Monomial>& terms);

// The heading: the equation in school notation, however it was typed (how it was read is a
// remark to the user, TypedSolution::understood, not a line of the page). Alone, for a write-up
// that works on the pupil's brackets instead of opening them, as the interval method does.
WrittenSteps HeadingSteps(const equation::Reading& reading, std::string_view text);

// «Раскроем скобки: …» with both sides' monomials as the reader expanded them, when a side had
// brackets.
void OpenBrackets(const equation::Reading& reading, WrittenSteps& steps);

// The heading and the steps every degree shares: HeadingSteps, then OpenBrackets.
WrittenSteps OpeningSteps(const equation::Reading& reading, std::string_view text);

struct WholeCoefficients {
    BigInt a, b, c;  // a > 0, no common factor
    // The sign between a·x² + b·x + c and 0: the reading's, turned by each multiplying or
    // dividing of an inequality by a negative number.
    equation::Relation relation = equation::Relation::Equal;
};

// The way on from the opening for an equation (or inequality) of any degree, as ReduceQuadratic
// below describes it, every power written: the polynomial it ends with has whole coefficients
// without a common factor and a positive leading one; an inequality's sign turns with each
// multiplying or dividing by a negative number. The reading must not be fractional.
struct WholePolynomial {
    algebra::Polynomial polynomial;
    equation::Relation relation = equation::Relation::Equal;
};
WholePolynomial ReduceToWhole(const equation::Reading& reading, WrittenSteps& steps);

// The quadratic's way on from the opening. An equation whose right side has a term that is not 0
// has every term moved in one step, in descending powers, to the side where x² keeps a positive
// coefficient: «Перенесём все слагаемые в левую часть» or «… в правую часть и поменяем части
// местами» («Поменяем части уравнения местами» when the left side is 0); an inequality's go to the
// left. «Приведём подобные слагаемые» when collecting adds up or drops a term (each power where it
// first came); «Запишем слагаемые по убыванию степеней» when a left side alone is not in that
// order. An equation without the term in x, of whole coefficients, goes straight to «a·x² = −c»
// instead, a line of its own only when a and c have a common factor (the solution writes it
// otherwise). Then whole coefficients with a positive a and no common factor, at most two
// steps: «Умножим обе части уравнения на N» (N the common denominator, negative when a < 0),
// «Разделим обе части уравнения на G» (the common factor, negative when a < 0 and no
// multiplication came first), or, when neither applies and a < 0, «Умножим … на −1». An
// inequality's steps write its sign and say «неравенства», and a negative number turns the sign.
// reading.degree must be Two.
WholeCoefficients ReduceQuadratic(const equation::Reading& reading, WrittenSteps& steps);

}  // namespace morvela::writeup
