// The worked solution of an inequality typed as text, from its heading to its answer, by the
// method the school uses for it: a product of two or more factors, a quotient, or a product above
// the second degree by the interval method (interval_method.h); a polynomial above the second
// degree factored first (polynomial_inequality.h); an even power of a linear expression the
// short way (square_sign.h); a single quadratic by the
// parabola after the reduction's steps (parabola_method.h), with the interval method after it
// when asked for; one of degree 1 or 0 briefly (linear_inequality.h). The typed path
// (typed_equation.h) sends every reading with a sign other than «=» here.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

// Whether the inequality is solved by intervals whatever the options say.
bool SolvedByIntervals(const equation::Reading& reading);

// The lines, or the refusal of an inequality above the second degree none of the school's
// methods factors.
std::variant<std::vector<Line>, equation::ReadError> InequalityLines(
    const equation::Reading& reading, std::string_view text, const WriteupOptions& options);

}  // namespace morvela::writeup
