// The optional parts of a quadratic's write-up, each as the lines of its own titled section, from
// the reduced equation and the roots already found: the shorter formula for an even b, the
// roots guessed by the converse of Vieta's theorem, the coefficient shortcuts, completing the
// square, Vieta's check, the check by substitution and the complex roots. Each returns nothing
// where it does not apply and names the roots x₁ < x₂ as the rest of the page does; which of them
// are written is the options' business, decided in compose.cpp.
#pragma once

#include <string>
#include <vector>

#include "solver/equation/expression.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// What every part is written from.
struct QuadraticFacts {
    BigInt a, b, c;  // the reduced equation: whole, a > 0, no common factor
    std::string letter = "x";
    ExactRoots roots;
    std::vector<ExactValue> real;  // the same roots, ascending
    // How the lines name the two roots; none: «x₁», «x₂» of the letter.
    std::optional<TwoRootNames> names = std::nullopt;
};

std::vector<Line> SecondFormulaPart(const QuadraticFacts& q);
std::vector<Line> VietaGuessPart(const QuadraticFacts& q);
std::vector<Line> CoefficientShortcutsPart(const QuadraticFacts& q);
std::vector<Line> CompletingSquarePart(const QuadraticFacts& q);
std::vector<Line> VietaCheckPart(const QuadraticFacts& q);
// Each rational root put into `written`, the equation as the pupil wrote it.
std::vector<Line> SubstitutionCheckPart(const QuadraticFacts& q, const equation::Equation& written);
std::vector<Line> ComplexRootsPart(const QuadraticFacts& q);

}  // namespace morvela::writeup
