// A product of factors of degree 1 and 2 compared with 0, or a quotient of such products (the
// reader's Factored), solved by the interval method as the school writes it: the sides swapped
// when 0 was written first; the factors written with positive leading coefficients and the
// number factor divided out, the sign turning where it must; the zeros of every factor (a
// quadratic one by the quadratic's own write-up); the points on the number line, hollow where a
// denominator is 0 or the inequality is strict; the signs from the rightmost interval, kept
// through the points of even multiplicity; the intervals taken, and the answer.
#pragma once

#include <string_view>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// The lines after the heading. reading.factored must be set.
std::vector<Line> IntervalMethodLines(const equation::Reading& reading);

}  // namespace morvela::writeup
