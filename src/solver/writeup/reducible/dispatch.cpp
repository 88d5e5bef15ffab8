// Which method solves an equation: a kind that reads it as written first, then by the degree of
// what it collects to (brackets opened, terms moved and collected, whole coefficients): a linear
// equation briefly, a quadratic by its own write-up, a higher degree by polynomial_kinds.cpp.
#include "parts/parts.h"
#include "solve.h"
#include "solver/writeup/methods/brief_solution.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

Solved SolveCollected(const equation::Reading& reading, const Context& context) {
    WrittenSteps steps;
    OpenBrackets(reading, steps);
    Solved out;
    switch (reading.degree) {
        case equation::Degree::AllZero:
        case equation::Degree::Zero:
        case equation::Degree::One:
            if (std::optional<ExactValue> root = SolveBrieflySteps(reading, steps)) {
                out.roots.push_back(std::move(*root));
            }
            out.everyValue = reading.degree == equation::Degree::AllZero;
            out.lines = std::move(steps.lines);
            return out;
        case equation::Degree::Two: {
            const WholeCoefficients whole = ReduceQuadratic(reading, steps);
            QuadraticSolution solved = SolveNamedQuadratic(whole.a, whole.b, whole.c, context);
            out.lines = std::move(steps.lines);
            for (Line& line : solved.lines) {
                out.lines.push_back(std::move(line));
            }
            out.roots = ValuesOf(solved.roots);
            return out;
        }
        case equation::Degree::Higher:
            break;
        case equation::Degree::Fraction:
            // Only an inequality is read so: its factors, nothing collected. No method for an
            // equation applies; the equation is refused rather than its empty difference solved.
            throw NotReducible{};
    }
    const algebra::Polynomial whole = ReduceToWhole(reading, steps).polynomial;
    Solved solved = SolvePolynomial(whole, context);
    out.lines = std::move(steps.lines);
    for (Line& line : solved.lines) {
        out.lines.push_back(std::move(line));
    }
    out.roots = std::move(solved.roots);
    return out;
}

// Vieta's check after a quadratic's roots, when the page asks for it; noted either way. A double
// root is written «x = 3» without the names the check would use.
void CheckedByVieta(QuadraticSolution& solved, QuadraticFacts facts, const Context& context) {
    if (solved.roots.kind != ExactRoots::Kind::Two) {
        return;
    }
    if (context.solved != nullptr) {
        ++context.solved->withRealRoots;
    }
    if (context.vietaCheck) {
        facts.real = ValuesOf(solved.roots);
        for (Line& line : VietaCheckPart(facts)) {
            solved.lines.push_back(std::move(line));
        }
    }
}

}  // namespace

Solved SolveReading(const equation::Reading& reading, const Context& context) {
    if (reading.fractional()) {
        throw NotReducible{};  // a fraction inside a part of the equation: not a school task
    }
    if (std::optional<Solved> solved = SolveWrittenKind(reading, context)) {
        return std::move(*solved);
    }
    return SolveCollected(reading, context);
}

Named SolveNamed(const equation::Reading& reading, const Context& context) {
    Namer namer;
    Context naming = context;
    naming.namer = &namer;
    Solved solved = SolveReading(reading, naming);
    RootSet roots = namer.Name(solved.lines, solved.roots, context.letter);
    return {std::move(solved), std::move(roots)};
}

QuadraticSolution SolveNamedQuadratic(const BigInt& a, const BigInt& b, const BigInt& c,
                                      const Context& context) {
    if (context.namer == nullptr) {
        return SolveQuadratic(a, b, c, context.letter);
    }
    const TwoRootNames marks = context.namer->QuadraticMarks();
    QuadraticSolution solved = SolveQuadratic(a, b, c, context.letter, marks);
    if (solved.roots.kind == ExactRoots::Kind::Two) {
        context.namer->Register(marks, ValuesOf(solved.roots));
    }
    CheckedByVieta(solved, {a, b, c, context.letter, solved.roots, {}, marks}, context);
    return solved;
}

QuadraticSolution SolveQuadraticInNew(const BigInt& a, const BigInt& b, const BigInt& c,
                                      std::string_view letter, const Context& context) {
    QuadraticSolution solved = SolveQuadratic(a, b, c, letter);
    CheckedByVieta(solved, {a, b, c, std::string(letter), solved.roots, {}, std::nullopt}, context);
    return solved;
}

std::string NameOf(const Context& context, const ExactValue& v) {
    return context.namer != nullptr ? context.namer->MarkOf(v) : context.letter;
}

math::Expr Unknown(const Context& context) {
    return math::Letter(context.letter);
}

equation::Reading ReadAgain(const equation::Equation& equation, const Context& context) {
    auto read = equation::ReadBuilt(equation, context.letter);
    if (auto* reading = std::get_if<equation::Reading>(&read)) {
        return std::move(*reading);
    }
    const equation::ReadLimit limit = std::get<equation::ReadError>(read).limit;
    const bool large = limit == equation::ReadLimit::Digits || limit == equation::ReadLimit::Work;
    throw NotReducible{large ? NotReducible::Reason::NumbersTooLarge
                             : NotReducible::Reason::Method};
}

}  // namespace morvela::writeup::reducible
