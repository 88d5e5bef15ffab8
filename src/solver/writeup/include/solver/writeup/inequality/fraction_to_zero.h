// A fractional inequality that is not yet a fraction compared with 0, as a school brings it to the
// interval method: every term moved to the left («(2x − 1)/(x + 3) − 1 < 0»), the left side put
// over the product of the denominators the pupil wrote («(x − 4)/(x + 3) < 0»), then the intervals
// of that fraction. The intervals themselves are interval_method.h's.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// The lines after the heading; none when the fraction is past what the reader takes again or its
// numerator is not a product of factors of degree 1 or 2.
std::optional<std::vector<Line>> FractionToZeroLines(const equation::Reading& reading);

}  // namespace morvela::writeup
