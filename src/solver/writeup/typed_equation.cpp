#include "solver/writeup/typed_equation.h"

#include <span>

#include "solver/solve_command.h"
#include "solver/texts.h"
#include "solver/writeup/brief_solution.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/graph_lines.h"
#include "solver/writeup/plain_text.h"
#include "solver/writeup/polynomial_runs.h"
#include "solver/writeup/reduction.h"
#include "solver/writeup/school_text.h"
#include "solver/writeup/unknown_letter.h"

namespace morvela::writeup {
namespace {

// The solution of the whole coefficients as the coefficient fields give it: the sheet, then what
// the composer adds after it, with the optional parts asked for and the equation as written for
// the check by substitution. Coefficients beyond single precision, where the sheet has nothing to
// show, are solved the same way without it.
WorkedSolution WholeSolution(const WholeCoefficients& whole,
                             const std::array<std::string, 3>& texts, const WriteupOptions& options,
                             const equation::Equation& written) {
    SolverState state;
    const SolveOutcome outcome = SolveCommand(state, {texts[0], texts[1], texts[2]});
    if (!outcome.solved) {
        return ComposeExactSolution(BigRational(whole.a), BigRational(whole.b),
                                    BigRational(whole.c), options, &written);
    }
    return ComposeWorkedSolution(*outcome.solved, options, &written);
}

// The graph of a linear equation's line y = bx + c, after its answer; none for an equation
// without the unknown.
std::vector<Line> LineGraph(const equation::Reading& reading) {
    if (reading.degree != equation::Degree::One) {
        return {};
    }
    const BigRational root = -reading.c / reading.b;
    return GraphLines({0, reading.b, reading.c, {root.convert_to<long double>()}});
}

// The lines written in the pupil's letter: all but the graph's part after the answer, which is
// the graph of y = f(x) on the axes x and y whatever the letter.
std::span<Line> InPupilsLetter(std::vector<Line>& lines) {
    std::size_t end = lines.size();
    while (end > 0 && lines[end - 1].role != LineRole::Answer) {
        --end;
    }
    return {lines.data(), end == 0 ? lines.size() : end};
}

// The steps, then the solution. Its heading, the equation restated, is left out when the last
// step (or the page's heading) states it in the same words; otherwise it stays as a line of the
// sheet, so that the page has one heading.
WorkedSolution Joined(WrittenSteps steps, WorkedSolution solved) {
    const std::string last = steps.LastEquationText();
    for (Line& line : solved.lines) {
        if (line.role == LineRole::Equation) {
            if (LinearText(line.runs) == last) {
                continue;
            }
            line.role = LineRole::Sheet;
        }
        steps.lines.push_back(std::move(line));
    }
    solved.lines = std::move(steps.lines);
    return solved;
}

}  // namespace

std::variant<TypedSolution, equation::ReadError> ComposeTypedEquation(
    std::string_view text, const WriteupOptions& options) {
    auto read = equation::ReadEquation(text);
    if (auto* error = std::get_if<equation::ReadError>(&read)) {
        return std::move(*error);
    }
    const auto& reading = std::get<equation::Reading>(read);
    WrittenSteps steps = OpeningSteps(reading, text);
    TypedSolution typed;
    if (reading.degree == equation::Degree::Two) {
        const WholeCoefficients whole = ReduceQuadratic(reading, steps);
        const std::array<std::string, 3> fields{IntText(whole.a), IntText(whole.b),
                                                IntText(whole.c)};
        typed.solution =
            Joined(std::move(steps), WholeSolution(whole, fields, options, reading.equation));
        typed.fieldTexts = fields;
    } else {
        SolveBriefly(reading, steps);
        typed.solution.lines = std::move(steps.lines);
        if (options.graph) {
            for (Line& line : LineGraph(reading)) {
                typed.solution.lines.push_back(std::move(line));
            }
        }
    }
    WriteUnknownAs(InPupilsLetter(typed.solution.lines), reading.unknown);
    return typed;
}

}  // namespace morvela::writeup
