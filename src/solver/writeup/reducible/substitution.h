// What a substitution shares, whether the repeated expression is a bracket the pupil wrote
// (substitution.cpp) or x itself in a trinomial (polynomial_kinds.cpp): the letter of the new
// unknown, «Пусть E^m = t», and the way back from each t.
#pragma once

#include <functional>
#include <string>

#include "solve.h"
#include "tree.h"

namespace morvela::writeup::reducible {

// t, or y when the pupil's unknown is t.
std::string SubstitutionLetter(const Context& context);

// «Пусть x² = t, t ≥ 0».
Line LetLine(const math::Expr& power, const std::string& t, bool nonNegative);

// After the equation in t is solved: each t below zero rejected when t ≥ 0 is the condition
// («t₁ = −4 — не удовлетворяет условию t ≥ 0»), then «Вернёмся к замене:» and for each t left
// «E^m = t» followed by what `back` writes for it.
using BackSubstitution = std::function<Solved(const ExactValue& t)>;
void BackSubstitute(const std::string& t, bool nonNegative, const ExactRoots& roots,
                    const math::Expr& power, const BackSubstitution& back, Solved& out);

// E = v for an expression E of degree 2 or more, solved from the line after «E = v»: by the
// equation read again when v is rational, by the discriminant with a nested radical for a
// quadratic E and an irrational v. Throws NotReducible past that.
Solved SolveExpressionEqual(const Node& inner, const algebra::Polynomial& e, const ExactValue& v,
                            const Context& context);

}  // namespace morvela::writeup::reducible
