// A quadratic inequality brought by the reduction (reduction.h) to a·x² + b·x + c ∨ 0 with whole
// coefficients and a > 0, solved by the parabola as the school writes it: the function and its
// branches, its zeros by the quadratic's own write-up, which part of the parabola lies above and
// which below Ox, and the answer. D < 0 and D = 0 are answered in the school's words («при любом
// x», «при x ≠ 3», «только при x = 3», «ни при каком x»). When asked, the same inequality
// factored and solved by intervals follows as its own part; the graph, last, is of the function
// the text reasons about (the reduced one, a > 0), with the solution's part of Ox.
#pragma once

#include <string>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

struct ParabolaInequality {
    WholeCoefficients whole;  // a > 0; its relation is the inequality's after the reduction
    std::string letter = "x";
};

// The lines after the reduction's, the answer and the graph included.
std::vector<Line> ParabolaLines(const ParabolaInequality& inequality,
                                const WriteupOptions& options);

}  // namespace morvela::writeup
