/*
 * Builds the write-up page for an equation the reducible methods handle, or returns an error
 * quoting the part of the text they refuse. ComposeReducible creates one Namer and one
 * QuadraticsSolved tally and shares them through the Context, so every method on the page names
 * roots from the same sequence and records the quadratics it solved. PageOf picks the route in
 * this order: cancelled roots, then a fractional equation, then a polynomial by its degree. A
 * polynomial page is the heading, the method's lines, then either the standard path or the check,
 * answer and graph. An empty result means this write-up is not for the reading; NotReducible and
 * Refusal thrown anywhere below become a ReadError.
 */
#include "solver/writeup/reducible/page.h"

#include <algorithm>

#include "cancelled_roots.h"
#include "fractional.h"
#include "solve.h"
#include "solver/equation/polynomial.h"
#include "solver/texts.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/methods/graph_lines.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/methods/substitution_check.h"
#include "solver/writeup/model/lines.h"

namespace morvela::writeup::reducible {
namespace {

using Result = std::optional<std::variant<ReduciblePage, equation::ReadError>>;

// The span is kept beside the message so the error can point at the quoted piece of the text.
equation::ReadError Refused(std::string message, equation::Span where) {
    return {std::move(message), where};
}

// The refusal of an equation the methods do not reduce, quoting its highest power where the
// pupil wrote it, or the whole text.
equation::ReadError NotReduced(const equation::Reading& reading, std::string_view text,
                               const NotReducible& why) {
    const equation::Span whole{0, text.size()};
    // Checked before the fractional case, so oversized numbers are reported as such even in a
    // fractional equation.
    if (why.reason == NotReducible::Reason::NumbersTooLarge) {
        return Refused(
            texts::Fill(texts::kNumbersTooLargeForMethods, {equation::QuotedPiece(text, whole)}),
            whole);
    }
    if (reading.fractional()) {
        return Refused(
            texts::Fill(texts::kClearedNotReducible, {equation::QuotedPiece(text, whole)}), whole);
    }
    // Takes the first monomial, left side first, whose power equals the degree of the difference,
    // and quotes it where the pupil wrote it.
    const int top = reading.difference.Degree();
    for (const auto* side : {&reading.left, &reading.right}) {
        for (const equation::Monomial& m : side->terms) {
            if (m.power == top) {
                return Refused(texts::Fill(texts::kNotReducible,
                                           {reading.unknown + equation::SuperscriptText(top),
                                            equation::QuotedPiece(text, m.source)}),
                               m.source);
            }
        }
    }
    // Reached when no written monomial has the top power, as when that power only appears after
    // brackets are opened; the whole text is quoted instead.
    return Refused(
        texts::Fill(texts::kNotReducible, {reading.unknown + equation::SuperscriptText(top),
                                           equation::QuotedPiece(text, whole)}),
        whole);
}

std::vector<long double> Approximations(const std::vector<ExactValue>& roots) {
    std::vector<long double> values;
    for (const ExactValue& root : roots) {
        values.push_back(root.approx);
    }
    std::sort(values.begin(), values.end());  // the answer's order is the working's, not Ox's
    return values;
}

void AppendLines(std::vector<Line>& lines, std::vector<Line> more) {
    for (Line& line : more) {
        lines.push_back(std::move(line));
    }
}

// The graph of the left side minus the right, its roots marked: a line, a parabola or a
// polynomial of a degree the graph draws; none above it.
std::vector<Line> GraphOf(const equation::Reading& reading, std::vector<long double> roots) {
    // Linear and quadratic readings are graphed from their a, b, c; only higher degrees use the
    // difference's coefficients.
    if (reading.degree != equation::Degree::Higher) {
        return GraphLines({reading.a, reading.b, reading.c, std::move(roots)});
    }
    // Above the degree the graph can draw, no graph lines are added at all.
    if (reading.difference.Degree() > graph::kMostDegree) {
        return {};
    }
    return GraphLines(
        graph::PolynomialEquation(reading.difference.Coefficients(), std::move(roots)));
}

// A quadratic solved the short way: the same equation the general way as its own section, with
// the answer and the graph after it.
void StandardPath(const equation::Reading& reading, const equation::Reading& pupils,
                  const WriteupOptions& options, ReduciblePage& page) {
    page.lines.push_back(HeadingLine(texts::Fill(texts::kStandardPathHeading, {reading.unknown})));
    WrittenSteps steps;
    // OpenBrackets and ReduceQuadratic write their steps into the same WrittenSteps, so the
    // reduction lines come before the quadratic's own page lines.
    OpenBrackets(reading, steps);
    QuadraticPage quadratic;
    quadratic.whole = ReduceQuadratic(reading, steps);
    quadratic.letter = reading.unknown;
    quadratic.written = &pupils.equation;
    // The written equation and the graph come from the pupil's reading, while the reduction works
    // on the reading passed in.
    quadratic.graphed = {pupils.a, pupils.b, pupils.c};
    AppendLines(page.lines, std::move(steps.lines));
    AppendLines(page.lines, QuadraticPageLines(quadratic, options));
}

// The page of what a method solved, its roots named as the answer names them.
ReduciblePage PolynomialPage(const equation::Reading& reading, const equation::Reading& pupils,
                             std::string_view text, const WriteupOptions& options, Solved solved,
                             const Namer& namer) {
    // Naming is done while solved.lines is still whole, before its lines are moved onto the page.
    const RootSet roots = namer.Name(solved.lines, solved.roots, reading.unknown);
    ReduciblePage page;
    page.lines = HeadingSteps(reading, text).lines;
    AppendLines(page.lines, std::move(solved.lines));
    const bool quadratic = reading.degree == equation::Degree::Two;
    if (quadratic) {
        // The reduction's lines go to a throwaway WrittenSteps; only the reduced quadratic is kept
        // on the page.
        WrittenSteps scratch;
        page.quadratic = ReduceQuadratic(reading, scratch);
    }
    page.answer = roots.Values();
    page.shortWay = quadratic && solved.shortWay;
    page.everyValue = solved.everyValue;
    // With the standard path the function returns here, so this function adds no answer, check or
    // graph of its own; the standard path's section ends the page.
    if (quadratic && options.discriminantPath && solved.shortWay) {
        StandardPath(reading, pupils, options, page);
        return page;
    }
    // When every value is a root, there is no substitution check and, below, no graph.
    if (solved.everyValue) {
        page.lines.push_back(
            {LineRole::Answer, Txt(texts::Fill(texts::kAnswerAnyNumber, {reading.unknown}))});
    } else {
        if (options.substitutionCheck) {
            AppendLines(page.lines,
                        SubstitutionCheckLines(page.answer, reading.equation, reading.unknown));
        }
        page.lines.push_back(AnswerLine(page.answer, reading.unknown));
    }
    if (options.graph && !solved.everyValue) {
        AppendLines(page.lines, GraphOf(pupils, Approximations(page.answer)));
    }
    return page;
}

// The page of an equation solved within its ОДЗ, which the solution wrote with its answer.
ReduciblePage DomainPage(const equation::Reading& reading, std::string_view text,
                         FractionalSolution solved) {
    ReduciblePage page;
    page.lines = HeadingSteps(reading, text).lines;
    AppendLines(page.lines, std::move(solved.lines));
    page.answer = std::move(solved.answer);
    return page;
}

// The page of a reading this write-up is for; none for another.
std::optional<ReduciblePage> PageOf(const equation::Reading& reading, std::string_view text,
                                    const WriteupOptions& options, const equation::Reading* pupils,
                                    const Context& context, const Namer& namer) {
    // Cancelled roots are tested before the fractional case, so such an equation never takes the
    // fractional route.
    if (reading.cancelledRoots) {
        return DomainPage(reading, text, SolveCancelledRoots(reading, text, context));
    }
    if (reading.fractional()) {
        ReduciblePage page = DomainPage(reading, text, SolveFractional(reading, text, context));
        if (options.substitutionCheck && !page.lines.empty()) {
            // Each root kept, in the equation as written, before the answer.
            std::vector<Line> check =
                SubstitutionCheckLines(page.answer, reading.equation, reading.unknown);
            // The check goes in before the last line, which the fractional solution leaves as its
            // answer; the non-empty test keeps end() − 1 valid.
            page.lines.insert(page.lines.end() - 1, std::make_move_iterator(check.begin()),
                              std::make_move_iterator(check.end()));
        }
        return page;
    }
    std::optional<Solved> found;
    if (reading.degree == equation::Degree::Higher) {
        found = SolveReading(reading, context);
    } else {
        found = SolveWrittenKind(reading, context);
    }
    if (!found) {
        return std::nullopt;
    }
    // Without a separate pupil reading, the same reading serves for both the working and the
    // graph.
    return PolynomialPage(reading, pupils != nullptr ? *pupils : reading, text, options,
                          std::move(*found), namer);
}

}  // namespace

Result ComposeReducible(const equation::Reading& reading, std::string_view text,
                        const WriteupOptions& options, const equation::Reading* pupils) {
    Namer namer;
    QuadraticsSolved quadratics;
    // The Context holds pointers to namer and quadratics, which stay alive for the whole try
    // block.
    const Context context{reading.unknown, &namer, options.vietaCheck, &quadratics};
    try {
        std::optional<ReduciblePage> page = PageOf(reading, text, options, pupils, context, namer);
        if (!page) {
            return std::nullopt;
        }
        // Viète's check applies only if some quadratic solved on the way had real roots.
        page->vietaApplies = quadratics.withRealRoots > 0;
        return std::move(*page);
    } catch (const NotReducible& why) {
        return NotReduced(reading, text, why);
    } catch (const Refusal& refusal) {
        return Refused(refusal.message, refusal.where);
    }
}

}  // namespace morvela::writeup::reducible
