/*
 * Writes out a linear inequality: CollectLinear first brings it to a coefficient b and a right
 * side d, and that step may itself add lines to `steps`. When b is 0 the inequality no longer
 * involves the unknown, so the constant comparison alone decides between every x and no x.
 * Otherwise the inequality is divided by b, with the relation turned when b is negative. The
 * single zero d/b then goes on a one-point sign chart, which SolutionOf turns into the answer set.
 * When the options ask for a graph, the line y = bx + c is appended with that set marked along Ox.
 */
#include "solver/writeup/inequality/linear_inequality.h"

#include "solver/texts.h"
#include "solver/writeup/inequality/pictures.h"
#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/methods/brief_solution.h"
#include "solver/writeup/methods/graph_lines.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

// Whether «0 ∨ d» holds.
bool Holds(Relation relation, const BigRational& d) {
    // With b = 0 the inequality reads 0·x ∨ d, so it holds for every x exactly when 0 ∨ d holds.
    // Example: Less with d = 3 gives 0 < 3, true, so every x is a solution.
    switch (relation) {
        case Relation::Less:
            return 0 < d;
        case Relation::Greater:
            return 0 > d;
        case Relation::LessOrEqual:
            return 0 <= d;
        case Relation::GreaterOrEqual:
            return 0 >= d;
        case Relation::Equal:
            break;
    }
    // Equal leaves the switch and holds only when d is 0.
    return d == 0;
}

}  // namespace

void SolveLinearInequality(const equation::Reading& reading, const WriteupOptions& options,
                           WrittenSteps& steps) {
    const std::string_view letter = reading.unknown;
    const LinearSides sides = CollectLinear(reading, steps);
    Relation relation = reading.equation.relation;
    if (sides.b == 0) {
        const bool every = Holds(relation, sides.d);
        steps.lines.push_back(StepLine(Txt(texts::Fill(
            every ? texts::kInequalityTrueForEveryX : texts::kInequalityTrueForNoX, {letter}))));
        // A Piece with neither end is the whole line, and an empty set means no solution.
        steps.lines.push_back(
            SetAnswerLine(every ? SolutionSet{Piece{}} : SolutionSet{}, letter, false));
        return;
    }
    // Example: 2x < 6 gives x = 3; the quotient is shown in decimals when either b or d was
    // written that way.
    const BigRational x = sides.d / sides.b;
    const bool decimal = sides.bDecimal || sides.dDecimal;
    // With b = 1 the collected form is already «x ∨ d», so no dividing line is written.
    if (sides.b != 1) {
        const bool turns = sides.b < 0;
        if (turns) {
            // Dividing by a negative number reverses the sign, so Less becomes Greater and so on
            // before the result is written.
            relation = Turned(relation);
        }
        Runs lead = FillRuns(turns ? texts::kDivideInequalityTurning : texts::kDivideInequalityBy,
                             {Print(math::Number(sides.b, sides.bDecimal))});
        Append(lead,
               Chain({math::Letter(letter), math::Number(x, decimal)}, RelationBetween(relation)));
        steps.lines.push_back(StepLine(std::move(lead)));
    }
    // After the division the side is x − x₀, with one simple zero and «+» to its right; this is
    // why the rightmost sign is 1.
    const SignChart chart = ChartOf({{RationalValue(x, decimal), 1, false}}, 1);
    const SolutionSet set = SolutionOf(chart, relation);
    steps.lines.push_back(SetAnswerLine(set, letter, AnswerInDecimals(chart.points)));
    if (options.graph) {
        // The pupil's line y = bx + c, all terms on the left, with the solution along Ox.
        graph::Equation graphed{0, reading.b, reading.c, {LongDoubleOf(-reading.c / reading.b)}};
        // The graph's root is −c/b, taken from the pupil's own coefficients, and the solution set
        // from the chart is drawn along Ox.
        graphed.solution = AxisPartsOf(set);
        for (Line& line : GraphLines(graphed)) {
            steps.lines.push_back(std::move(line));
        }
    }
}

}  // namespace morvela::writeup
