/*
 * Assembles the page of a quadratic. SolveQuadratic writes the main solution, then each entry of
 * kParts adds its lines in table order, reading the shared PartContext of coefficients, letter,
 * roots and real values. Answer always writes a line; every other part writes only when its option
 * is on. ComposeFieldsSolution reads the three field texts into an equation, writes its heading
 * and reduction, and passes the reduced whole coefficients on to the page.
 */
#include "solver/writeup/compose.h"

#include <optional>

#include "parts/parts.h"
#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/fields_equation.h"
#include "solver/writeup/methods/graph_lines.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_number.h"

namespace morvela::writeup {
namespace {

using Lines = std::vector<Line>;

struct PartContext {
    const QuadraticPage& page;
    const WriteupOptions& options;
    QuadraticFacts facts;
};

Lines SecondFormula(const PartContext& c) {
    return c.options.secondFormula ? SecondFormulaPart(c.facts) : Lines{};
}

Lines VietaGuess(const PartContext& c) {
    return c.options.vietaGuess ? VietaGuessPart(c.facts) : Lines{};
}

Lines CoefficientShortcuts(const PartContext& c) {
    return c.options.coefficientShortcuts ? CoefficientShortcutsPart(c.facts) : Lines{};
}

Lines CompletingSquare(const PartContext& c) {
    return c.options.completingSquare ? CompletingSquarePart(c.facts) : Lines{};
}

Lines VietaCheck(const PartContext& c) {
    return c.options.vietaCheck ? VietaCheckPart(c.facts) : Lines{};
}

Lines SubstitutionCheck(const PartContext& c) {
    // The substitution check needs the equation as it was written, so it is left out when the page
    // has none.
    return c.options.substitutionCheck && c.page.written != nullptr
               ? SubstitutionCheckPart(c.facts, *c.page.written)
               : Lines{};
}

Lines ComplexRoots(const PartContext& c) {
    return c.options.complexRoots ? ComplexRootsPart(c.facts) : Lines{};
}

bool ComplexShown(const PartContext& c) {
    // Complex roots count as shown only when the option is on and there is no real root, which
    // changes the answer line.
    return c.options.complexRoots && c.facts.real.empty();
}

Lines Answer(const PartContext& c) {
    return {AnswerLine(c.facts.real, c.facts.letter, ComplexShown(c))};
}

// The real roots as the graph marks them, ascending.
std::vector<long double> RootValues(const std::vector<ExactValue>& roots) {
    std::vector<long double> values;
    for (const ExactValue& root : roots) {
        values.push_back(root.approx);
    }
    return values;
}

Lines Graph(const PartContext& c) {
    if (!c.options.graph) {
        return {};
    }
    const auto& k = c.page.graphed;
    // The graph is drawn from `graphed`, the coefficients as read, rather than from the reduced
    // whole ones that were solved.
    return GraphLines({k[0], k[1], k[2], RootValues(c.facts.real)});
}

// The optional parts in the order they are written, then the answer and the graph; each writes
// only where it applies.
using Part = Lines (*)(const PartContext&);
constexpr Part kParts[] = {
    SecondFormula,    VietaGuess, CoefficientShortcuts,
    CompletingSquare, VietaCheck, SubstitutionCheck,
    ComplexRoots,     Answer,     Graph,
};

}  // namespace

Lines QuadraticPageLines(const QuadraticPage& page, const WriteupOptions& options) {
    const WholeCoefficients& w = page.whole;
    QuadraticSolution solved = SolveQuadratic(w.a, w.b, w.c, page.letter);
    PartContext context{page, options, {w.a, w.b, w.c, page.letter, solved.roots, {}}};
    // `real` is filled after the context is built, from the roots just found, and the parts read
    // it from there.
    context.facts.real = ValuesOf(solved.roots);
    Lines lines = std::move(solved.lines);
    for (Part part : kParts) {
        for (Line& line : part(context)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

WorkedSolution ComposeFieldsSolution(const std::array<std::string, 3>& texts,
                                     const WriteupOptions& options) {
    const std::optional<equation::Reading> reading = FieldsReading(texts);
    if (!reading) {
        // An equation that cannot be read into a Reading gives only a note line, with the flag
        // false.
        return {{NoteLine(Txt(texts::kTooLargeNoSheetNote))}, false};
    }
    WrittenSteps steps;
    steps.Heading(TermsEquationRuns(reading->left.terms, {}, "x"));
    QuadraticPage page;
    page.whole = ReduceQuadratic(*reading, steps);
    // page.written points into `reading`, which outlives its use in QuadraticPageLines below.
    page.written = &reading->equation;
    page.graphed = {reading->a, reading->b, reading->c};
    for (Line& line : QuadraticPageLines(page, options)) {
        steps.lines.push_back(std::move(line));
    }
    return {std::move(steps.lines), true};
}

}  // namespace morvela::writeup
