// The real roots as the answer and the checks write them, ascending and named x₁ < x₂ < … the
// same way everywhere on the page, and the answer line: «Ответ: x₁ = 0,5; x₂ = 1» in one form
// (decimals when the working wrote them and every root has a short decimal form, otherwise
// fractions and exact roots), «Ответ: x = 3», «Ответ: корней нет».
#pragma once

#include <string_view>
#include <vector>

#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// Whether every value is rational and whole or with at most four decimal places, and some of
// them not whole.
bool ShortDecimals(const std::vector<ExactValue>& roots);
// Whether the answer writes these roots as decimals: short decimals (ShortDecimals) that the
// working wrote as decimals, because the pupil's numbers were. The same rule writes the ends of an
// inequality's answer.
bool AnswerInDecimals(const std::vector<ExactValue>& roots);

// Whether there are roots and every one is rational.
bool RationalRoots(const std::vector<ExactValue>& roots);

// Whether the value is rational with a short decimal form (at most four places), as an answer
// writes a decimal.
bool ShortDecimal(const ExactValue& value);

// The root as the answer writes it, in the answer's form.
math::Expr AnswerForm(const ExactValue& root, bool decimals);

// «Ответ: …» for ascending roots; with `complexShown`, no real roots are «действительных корней
// нет».
Line AnswerLine(const std::vector<ExactValue>& roots, std::string_view letter,
                bool complexShown = false);

}  // namespace morvela::writeup
