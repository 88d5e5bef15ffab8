// The whole page of a quadratic once it is reduced: its solution (quadratic_solution.h), the
// optional parts asked for, each a titled section (parts/), the answer, and the graph of the
// pupil's own function, all terms on the left before any multiplying or dividing. The typed
// path (typed_equation.h) and the coefficient fields of the main window both end here, so a
// page is written the same way whatever it came from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "solver/equation/expression.h"
#include "solver/exact/big_number.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

struct QuadraticPage {
    WholeCoefficients whole;                      // the equation the reduction ended with
    std::string letter = "x";                     // the pupil's letter for the unknown
    const equation::Equation* written = nullptr;  // as the pupil wrote it, for the check
    std::array<BigRational, 3> graphed;           // the pupil's a, b, c, all terms on the left
};

// The lines after the reduction's, the answer and the graph included.
std::vector<Line> QuadraticPageLines(const QuadraticPage& page, const WriteupOptions& options);

// What the main window copies and prints: the equation of its three coefficient fields (texts
// of the form ["-"] decimal ["/" decimal], as the input check passed them, a ≠ 0) written out
// like a typed one. A coefficient past the cap of exact numbers gives one note, `exact` false.
WorkedSolution ComposeFieldsSolution(const std::array<std::string, 3>& texts,
                                     const WriteupOptions& options);

}  // namespace morvela::writeup
