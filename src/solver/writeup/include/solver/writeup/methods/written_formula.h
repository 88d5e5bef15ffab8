// The pupil's equation (the reader's tree, equation/expression.h) and its collected terms as
// formulas of the write-up, so that they are printed by the one school printer: the heading, the
// steps of the reduction and the check by substitution all write the pupil's numbers this way.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "solver/equation/expression.h"
#include "solver/equation/polynomial.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// The tree as a formula: the pupil's brackets kept (but around a whole numerator or denominator,
// which the bar groups), a quotient drawn over a bar, every number with its written form's
// decimal comma. The unknown is `letter`, or `value` when one is given: a substituted value is a
// number leaf that brackets itself where it must.
math::Expr FormulaOf(const equation::Node& node, std::string_view letter,
                     const math::Expr* value = nullptr);

// The same for an equation of a system of two, whose unknowns are its first and its second
// letter (equation::Node::letter).
math::Expr FormulaOf(const equation::Node& node, const std::array<std::string_view, 2>& letters);
Runs EquationRunsOf(const equation::Equation& equation,
                    const std::array<std::string_view, 2>& letters);

// The same with both unknowns replaced by values, for a check of a pair: «2 + 3 = 5».
Runs EquationRunsAt(const equation::Equation& equation,
                    const std::array<const math::Expr*, 2>& values);

// The sign between two sides with its blanks, for Chain: « = », « < », « ≥ ».
std::string RelationBetween(equation::Relation relation);

// «left = right» of the pupil's equation, or «left < right», … of an inequality.
Runs EquationRunsOf(const equation::Equation& equation, std::string_view letter);

// The terms in the order given, «0» for none: «x² + 3x − x − 3».
math::Expr TermsFormula(std::span<const equation::Monomial> terms, std::string_view letter);

// «left = right» (or another relation) of two lists of terms.
Runs TermsEquationRuns(std::span<const equation::Monomial> left,
                       std::span<const equation::Monomial> right, std::string_view letter,
                       equation::Relation relation = equation::Relation::Equal);

}  // namespace morvela::writeup
