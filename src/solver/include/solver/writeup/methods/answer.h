// The real roots as the answer and the checks write them, ascending and named x₁ < x₂ < … the
// same way everywhere on the page, and the answer line: «Ответ: x₁ = 0,5; x₂ = 1» in one form
// (all decimals when every root is rational with a short decimal form, otherwise fractions and
// exact roots), «Ответ: x = 3», «Ответ: корней нет».
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

struct RealRoot {
    std::optional<BigRational> rational;  // when the root is rational
    math::Expr exact;                     // its exact form; the number itself when rational
    long double approx = 0;               // its value, for ordering irrational roots and «≈»
};

// The quadratic's roots, ascending.
std::vector<RealRoot> RealRootsOf(const ExactRoots& roots);

// Whether the answer writes these roots as decimals: every one rational and whole or with at
// most four decimal places, and some of them not whole.
bool AnswerInDecimals(const std::vector<RealRoot>& roots);

// The root as the answer writes it, in the answer's form.
math::Expr AnswerForm(const RealRoot& root, bool decimals);

// «Ответ: …» for ascending roots; with `complexShown`, no real roots are «действительных корней
// нет».
Line AnswerLine(const std::vector<RealRoot>& roots, std::string_view letter,
                bool complexShown = false);

}  // namespace morvela::writeup
