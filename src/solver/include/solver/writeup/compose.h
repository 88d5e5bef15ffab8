// The worked solution of an equation, written out as a pupil copies it into an exercise book: the
// sheet's lines in reading order (or, without a sheet, the equation restated and its discriminant
// worked out), then the roots in exact form and the optional parts that apply, in the order of
// one table in compose.cpp: the second formula for an even b, the roots guessed by Vieta's
// theorem, the coefficient shortcuts, completing the square, Vieta's check and the check by
// substitution, the complex roots, the answer, the graph. Everything the solve decided (the kind
// of equation, the verdict, the roots) is taken from its result; the exact forms are worked out
// here from the texts it was solved from. How the lines are rendered is plain_text's, html_text's
// and the painters'.
#pragma once

#include "solver/equation/expression.h"
#include "solver/solved_equation.h"
#include "solver/writeup/exact_number.h"
#include "solver/writeup/worked_solution.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

// After the solve of the coefficient fields. `written`, when given, is the equation as the pupil
// wrote it, for the check by substitution; without it the check substitutes into
// a·x² + b·x + c = 0 with the coefficients as typed. Every added part is checked against the
// roots found (a written equation with other roots fails its check by substitution): a part that
// disagrees, or a number past the cap of exact_number.h, leaves the sheet's lines followed by a
// note and the sheet's decimals, with `exact` false.
WorkedSolution ComposeWorkedSolution(const SolvedEquation& solved, const WriteupOptions& options,
                                     const equation::Equation* written = nullptr);

// What the main window copies and prints: ComposeWorkedSolution with WriteupOptions::SheetCopy().
WorkedSolution ComposeWorkedSolution(const SolvedEquation& solved);

// The same solution without a sheet, for exact coefficients of any size that the window's
// fields would not hold: the equation restated, the integer equation when the coefficients are
// fractions, the discriminant worked out and the verdict (or an incomplete equation's own
// steps), the roots in exact form and every optional part. a ≠ 0 (a linear equation is not
// written here; an empty solution is returned for it). Past the cap of exact_number.h, or when
// a part disagrees with the roots (a `written` equation with other roots), the solution is one
// note, and `exact` is false.
WorkedSolution ComposeExactSolution(const BigRational& a, const BigRational& b,
                                    const BigRational& c, const WriteupOptions& options,
                                    const equation::Equation* written = nullptr);

}  // namespace morvela::writeup
