// The write-up of the equations that the school reduces to quadratics, as a whole page after the
// reader's reading: an equation of a degree above two (a product equal to zero, a common factor,
// grouping, a root among the divisors of the free term, a biquadratic or another trinomial in
// x^k), a substitution of a repeated expression, a fractional equation with its ОДЗ and the check
// of its roots, and the short ways a teacher expects for a quadratic written as a product equal
// to zero, a power equal to a number or a difference of squares. Every quadratic on the way (the
// equation in t, each equation E = t, each factor) is written by quadratic_solution.h; the plain
// quadratics and linear equations stay compose.h's and brief_solution.h's.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup::reducible {

struct ReduciblePage {
    std::vector<Line> lines;         // from the heading to the answer, and the graph of a quadratic
    std::vector<ExactValue> answer;  // the roots of «Ответ:», in its order
    // The whole coefficients of a quadratic solved the short way: what the main window's fields
    // would hold for it.
    std::optional<WholeCoefficients> quadratic;
    bool shortWay = false;    // a quadratic solved as written
    bool everyValue = false;  // true for every value of the unknown
    // A quadratic with two real roots was solved by the formula on the way: Vieta's check
    // applies to it.
    bool vietaApplies = false;
};

// The page of a reading this write-up is for, or the refusal of an equation that the school's
// methods do not reduce to quadratics (one sentence quoting the piece of `text` at fault); nothing
// for a reading it is not for (a quadratic or a linear equation without a short way, which the
// typed write-up writes as it always did). `text` is what the reading was read from. `pupils`,
// when the reading is one the write-up built from the pupil's (its numeric denominators
// cleared), is the pupil's: the graph and the check by substitution take its equation.
std::optional<std::variant<ReduciblePage, equation::ReadError>> ComposeReducible(
    const equation::Reading& reading, std::string_view text, const WriteupOptions& options,
    const equation::Reading* pupils = nullptr);

}  // namespace morvela::writeup::reducible
