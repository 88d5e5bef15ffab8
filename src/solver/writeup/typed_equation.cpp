#include "solver/writeup/typed_equation.h"

#include <boost/multiprecision/integer.hpp>

#include "solver/equation/polynomial.h"
#include "solver/solve_command.h"
#include "solver/texts.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// a·x² + b·x + c = 0 as a school tidies it: a positive leading coefficient, whole coefficients,
// no common factor.
std::array<BigInt, 3> WholeCoefficients(const equation::Reading& reading) {
    const std::array<BigRational, 3> read{reading.a, reading.b, reading.c};
    BigInt common = 1;
    for (const BigRational& v : read) {
        common = boost::multiprecision::lcm(common, BigInt(denominator(v)));
    }
    std::array<BigInt, 3> whole;
    BigInt divisor = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        whole[i] = numerator(BigRational(read[i] * common));
        divisor = boost::multiprecision::gcd(divisor, whole[i]);
    }
    const bool negate = read[0] < 0 || (read[0] == 0 && read[1] < 0);
    for (BigInt& v : whole) {
        v /= divisor;
        if (negate) {
            v = -v;
        }
    }
    return whole;
}

Line EquationLine(const equation::Reading& reading) {
    return {LineRole::Equation, Txt(reading.understood)};
}

// The sheet's solution of the whole coefficients, under the equation as the pupil wrote it.
TypedSolution Quadratic(const equation::Reading& reading) {
    const std::array<BigInt, 3> whole = WholeCoefficients(reading);
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        texts[i] = whole[i].str();
    }
    SolverState state;
    const SolveOutcome outcome = SolveCommand(state, {texts[0], texts[1], texts[2]});
    TypedSolution typed;
    typed.solution.lines.push_back(EquationLine(reading));
    if (!outcome.solved) {
        typed.solution.exact = false;
        typed.solution.lines.push_back({LineRole::Note, Txt(texts::kTooLargeNote)});
        return typed;
    }
    WorkedSolution solved = ComposeWorkedSolution(*outcome.solved);
    for (Line& line : solved.lines) {
        if (line.role == LineRole::Equation) {
            line.role = LineRole::Sheet;
        }
        typed.solution.lines.push_back(std::move(line));
    }
    typed.solution.exact = solved.exact;
    typed.fieldTexts = texts;
    return typed;
}

// b·x + c = 0, or an equation without x.
TypedSolution Brief(const equation::Reading& reading) {
    TypedSolution typed;
    typed.solution.lines.push_back(EquationLine(reading));
    std::string answer(texts::kAnswer);
    switch (reading.degree) {
        case equation::Degree::AllZero:
            answer += reading.unknown + std::string(texts::kAnyNumber);
            break;
        case equation::Degree::Zero:
            answer = texts::kAnswerNoRoots;
            break;
        default:
            answer +=
                reading.unknown + " = " + equation::CoefficientText(-reading.c / reading.b, false);
            break;
    }
    typed.solution.lines.push_back({LineRole::Answer, Txt(answer)});
    return typed;
}

}  // namespace

std::variant<TypedSolution, equation::ReadError> ComposeTypedEquation(
    std::string_view text, const WriteupOptions& /*options*/) {
    auto read = equation::ReadEquation(text);
    if (auto* error = std::get_if<equation::ReadError>(&read)) {
        return std::move(*error);
    }
    const auto& reading = std::get<equation::Reading>(read);
    if (reading.degree == equation::Degree::Two) {
        return Quadratic(reading);
    }
    return Brief(reading);
}

}  // namespace morvela::writeup
