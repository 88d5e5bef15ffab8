/*
 * Chooses how an inequality's reading is solved and collects its lines: the sign of a square
 * first, then an unfactored higher-degree polynomial, then an unfactored fraction brought to zero,
 * then the interval method, and otherwise a linear inequality or a quadratic solved by its
 * parabola. Each branch returns as soon as it applies, so the order of the tests decides which
 * method a reading gets.
 */
#include "solver/writeup/inequality/inequality.h"

#include "solver/texts.h"
#include "solver/writeup/inequality/fraction_to_zero.h"
#include "solver/writeup/inequality/interval_method.h"
#include "solver/writeup/inequality/linear_inequality.h"
#include "solver/writeup/inequality/parabola_method.h"
#include "solver/writeup/inequality/polynomial_inequality.h"
#include "solver/writeup/inequality/square_sign.h"
#include "solver/writeup/methods/reduction.h"

namespace morvela::writeup {
// An unfactored reading counts by its degree alone. A factored one also counts when it has more
// than one factor, so a single factor of the first or second degree is left to the linear or the
// parabola branch.
bool SolvedByIntervals(const equation::Reading& reading) {
    if (!reading.factored) {
        return reading.degree == equation::Degree::Higher ||
               reading.degree == equation::Degree::Fraction;
    }
    return reading.degree == equation::Degree::Higher ||
           reading.degree == equation::Degree::Fraction || reading.factored->factors.size() > 1;
}

std::variant<std::vector<Line>, equation::ReadError> InequalityLines(
    const equation::Reading& reading, std::string_view text, const WriteupOptions& options) {
    if (SolvedBySquareSign(reading)) {
        WrittenSteps steps = HeadingSteps(reading, text);
        for (Line& line : SquareSignLines(reading)) {
            steps.lines.push_back(std::move(line));
        }
        return std::move(steps.lines);
    }
    if (reading.degree == equation::Degree::Higher && !reading.factored) {
        return PolynomialInequalityLines(reading, text);
    }
    if (reading.degree == equation::Degree::Fraction && !reading.factored) {
        std::optional<std::vector<Line>> lines = FractionToZeroLines(reading);
        if (!lines) {
            // FractionToZeroLines refuses when the left side does not fit over the pupil's
            // denominators or no unknown is in them; the error quotes and marks the whole text.
            const equation::Span whole{0, text.size()};
            return equation::ReadError{texts::Fill(texts::kReadInequalityUnknownInDenominator,
                                                   {equation::QuotedPiece(text, whole)}),
                                       whole};
        }
        WrittenSteps steps = HeadingSteps(reading, text);
        for (Line& line : *lines) {
            steps.lines.push_back(std::move(line));
        }
        return std::move(steps.lines);
    }
    if (SolvedByIntervals(reading)) {
        WrittenSteps steps = HeadingSteps(reading, text);
        for (Line& line : IntervalMethodLines(reading)) {
            steps.lines.push_back(std::move(line));
        }
        return std::move(steps.lines);
    }
    WrittenSteps steps = OpeningSteps(reading, text);
    // Any degree other than two that reaches this point goes to the linear solver.
    if (reading.degree != equation::Degree::Two) {
        SolveLinearInequality(reading, options, steps);
        return std::move(steps.lines);
    }
    ParabolaInequality parabola;
    parabola.whole = ReduceQuadratic(reading, steps);
    parabola.letter = reading.unknown;
    for (Line& line : ParabolaLines(parabola, options)) {
        steps.lines.push_back(std::move(line));
    }
    return std::move(steps.lines);
}

}  // namespace morvela::writeup
