/*
 * Builds the page for one typed text. ComposeTypedEquation tries the text as a system first, then
 * reads it as one equation or inequality; inequalities get their own lines. Equations go to
 * ComposeEquation, which prefers the reducible path. Otherwise it writes the opening steps and
 * then either the quadratic page or a brief solution with an optional line graph. When numeric
 * denominators can be cleared, WithNumbersCleared composes the cleared equation and splices its
 * lines under the pupil's heading. The understood text recorded at the start is moved onto
 * whichever page succeeds.
 */
#include "solver/writeup/typed_equation.h"

#include "reducible/common_denominator.h"
#include "solver/texts.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/inequality/inequality.h"
#include "solver/writeup/methods/brief_solution.h"
#include "solver/writeup/methods/graph_lines.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/reducible/page.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/system/system_page.h"

namespace morvela::writeup {
namespace {

// The graph of a linear equation's line y = bx + c, after its answer; none for an equation
// without the unknown.
std::vector<Line> LineGraph(const equation::Reading& reading) {
    // Only a degree-one reading gets a graph.
    if (reading.degree != equation::Degree::One) {
        return {};
    }
    // The root of bx + c = 0 is −c/b; with b = 2 and c = 4 it is −2. It is handed to GraphLines as
    // a long double, with the x² coefficient set to 0.
    const BigRational root = -reading.c / reading.b;
    return GraphLines({0, reading.b, reading.c, {root.convert_to<long double>()}});
}

// The page of an equation from its heading on; `text` is what the reading was read from.
// `pupils` is the pupil's reading: the graph and a check by substitution take its equation.
std::variant<TypedSolution, equation::ReadError> ComposeEquation(const equation::Reading& reading,
                                                                 std::string_view text,
                                                                 const equation::Reading& pupils,
                                                                 const WriteupOptions& options) {
    TypedSolution typed;
    // Nullopt means the equation is not reducible and the general path below is taken. An error
    // from the reducible path is returned as it is.
    if (auto reducible = reducible::ComposeReducible(reading, text, options, &pupils)) {
        if (auto* error = std::get_if<equation::ReadError>(&*reducible)) {
            return std::move(*error);
        }
        auto& page = std::get<reducible::ReduciblePage>(*reducible);
        typed.solution.lines = std::move(page.lines);
        if (options.partsFit) {
            typed.fit = FitOfParts(
                reading, {page.shortWay, page.everyValue, page.answer, page.vietaApplies}, options);
        }
        // Coefficient field texts are filled only when the reducible page carries a quadratic.
        if (page.quadratic) {
            const WholeCoefficients& whole = *page.quadratic;
            typed.fieldTexts = {IntText(whole.a), IntText(whole.b), IntText(whole.c)};
        }
        return typed;
    }
    WrittenSteps steps = OpeningSteps(reading, text);
    if (reading.degree == equation::Degree::Two) {
        QuadraticPage page;
        page.whole = ReduceQuadratic(reading, steps);
        page.letter = reading.unknown;
        // The page keeps a pointer into `pupils`, so `pupils` must outlive the call to
        // QuadraticPageLines. The graph uses the pupil's coefficients, while `whole` comes from
        // the reading being solved.
        page.written = &pupils.equation;
        page.graphed = {pupils.a, pupils.b, pupils.c};
        for (Line& line : QuadraticPageLines(page, options)) {
            steps.lines.push_back(std::move(line));
        }
        typed.fieldTexts = {IntText(page.whole.a), IntText(page.whole.b), IntText(page.whole.c)};
    } else {
        SolveBriefly(reading, steps);
        if (options.graph) {
            for (Line& line : LineGraph(pupils)) {
                steps.lines.push_back(std::move(line));
            }
        }
    }
    typed.solution.lines = std::move(steps.lines);
    if (options.partsFit) {
        typed.fit = FitOfParts(reading, {}, options);
    }
    return typed;
}

// The page of the equation its numeric denominators cleared, under the pupil's heading and the
// multiplication; nothing when that equation is refused, which the pupil's text then explains.
std::optional<TypedSolution> WithNumbersCleared(const equation::Reading& reading,
                                                std::string_view text,
                                                reducible::ClearedNumbers& cleared,
                                                const WriteupOptions& options) {
    // The cleared reading is solved from its own understood text. The pupil's reading is passed as
    // `pupils`, so the graph and check show the equation as the pupil typed it.
    auto composed = ComposeEquation(cleared.reading, cleared.reading.understood, reading, options);
    auto* typed = std::get_if<TypedSolution>(&composed);
    // Nullopt lets the caller fall back to composing the uncleared equation.
    if (typed == nullptr) {
        return std::nullopt;
    }
    // The page of a built equation starts with that equation alone.
    std::vector<Line> lines = HeadingSteps(reading, text).lines;
    for (Line& line : cleared.lines) {
        lines.push_back(std::move(line));
    }
    // Starting at 1 skips the composed page's lone first line.
    for (std::size_t i = 1; i < typed->solution.lines.size(); ++i) {
        lines.push_back(std::move(typed->solution.lines[i]));
    }
    typed->solution.lines = std::move(lines);
    return std::move(*typed);
}

}  // namespace

// Task 0 marks a text with a single task, so no number is shown; ComposeTypedTasks renumbers from
// 1 when there are several.
std::string UnderstoodText(const TypedSolution::Understood& understood) {
    if (understood.task == 0) {
        return std::string(texts::kUnderstoodAs) + understood.equation;
    }
    return texts::Fill(texts::kTaskUnderstoodAs,
                       {std::to_string(understood.task), understood.equation});
}

std::variant<TypedSolution, equation::ReadError> ComposeTypedEquation(
    std::string_view text, const WriteupOptions& options) {
    // Nullopt means the text is not a system. A system that fails to read returns its error
    // instead of being tried as an equation.
    if (auto system = equation::ReadSystem(text)) {
        if (auto* error = std::get_if<equation::ReadError>(&*system)) {
            return std::move(*error);
        }
        return ComposeSystem(std::get<equation::SystemReading>(*system), text, options);
    }
    auto read = equation::ReadEquation(text, {.cancelRoots = true});
    if (auto* error = std::get_if<equation::ReadError>(&read)) {
        return std::move(*error);
    }
    const auto& reading = std::get<equation::Reading>(read);
    TypedSolution typed;
    // Saved here and moved onto the final page, because the composing paths build their own
    // TypedSolution.
    if (reading.showUnderstood) {
        typed.understood.push_back(
            {0, LinearText(EquationRunsOf(reading.equation, reading.unknown))});
    }
    // Any relation other than equality goes to the inequality page and skips denominator clearing.
    if (reading.equation.relation != equation::Relation::Equal) {
        auto lines = InequalityLines(reading, text, options);
        if (auto* error = std::get_if<equation::ReadError>(&lines)) {
            return std::move(*error);
        }
        typed.solution.lines = std::move(std::get<std::vector<Line>>(lines));
        if (options.partsFit) {
            typed.fit = FitOfParts(reading, {}, options);
        }
        return typed;
    }
    std::variant<TypedSolution, equation::ReadError> composed;
    std::optional<reducible::ClearedNumbers> cleared;
    // Numeric denominators are cleared only when the reading cancelled no roots.
    if (!reading.cancelledRoots) {
        cleared = reducible::ClearNumberDenominators(reading);
    }
    std::optional<TypedSolution> clearedPage;
    if (cleared) {
        clearedPage = WithNumbersCleared(reading, text, *cleared, options);
    }
    if (clearedPage) {
        composed = std::move(*clearedPage);
    } else {
        composed = ComposeEquation(reading, text, reading, options);
    }
    // The understood text is attached only to a successful page; an error is returned without it.
    if (auto* page = std::get_if<TypedSolution>(&composed)) {
        page->understood = std::move(typed.understood);
    }
    return composed;
}

}  // namespace morvela::writeup
