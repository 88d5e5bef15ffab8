// The school's other methods and checks, each as the lines of its own titled part, from the
// integer equation (exact_roots.h) and the roots already found. Each returns nothing where it
// does not apply; which of them are written is the options' business, decided in compose.cpp.
#pragma once

#include <array>
#include <vector>

#include "solver/equation/expression.h"
#include "solver/writeup/exact_roots.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

inline Line StepLine(Runs runs) {
    return {LineRole::Step, std::move(runs)};
}

// The converse of Vieta's theorem for a reduced complete equation (A = 1) with whole roots:
// "x₁ + x₂ = -2, x₁ · x₂ = -15, подходят -5 и 3".
std::vector<Line> VietaGuessLines(const IntegerForm& e, const ExactRoots& roots);

// a + b + c = 0 gives 1 and c/a, a − b + c = 0 gives −1 and −c/a, for a complete equation; the
// sum worked out with the numbers.
std::vector<Line> CoefficientShortcutLines(const IntegerForm& e);

// The equation divided by A (when A ≠ 1), the square of x + b/(2a) completed, and what the
// square equals: two roots, one, or none. For b ≠ 0; the roots must be those found. Throws
// CheckFailed when they are not.
std::vector<Line> CompletingSquareLines(const IntegerForm& e, const ExactRoots& roots);

// Each rational root put into the equation as written: the equation with the root in it, the
// values of its brackets, of its terms, then both sides' values «— верно». For irrational roots
// a note that Vieta's check is theirs. Throws CheckFailed when a side's values differ.
std::vector<Line> SubstitutionCheckLines(const equation::Equation& written,
                                         const ExactRoots& roots);

// a·x² + b·x + c = 0 as a tree, the coefficients that were typed as decimals written as
// decimals: the equation that the substitution check uses when it is given none.
equation::Equation TypedEquation(const Coefficients& k, const std::array<bool, 3>& decimal);

// For an equation with no real roots: "Комплексные корни:" and "x = …" in the simplified form of
// the real ones. Nothing when it has real roots.
std::vector<Line> ComplexRootLines(const IntegerForm& e);

}  // namespace morvela::writeup
