#include "solver/writeup/inequality/parabola_method.h"

#include <iterator>
#include <utility>

#include "solver/equation/polynomial.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/interval_lines.h"
#include "solver/writeup/inequality/linear_factor.h"
#include "solver/writeup/inequality/pictures.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/methods/graph_lines.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

using Lines = std::vector<Line>;
using math::Expr;

// «y», or «f(y)» when the unknown itself is y.
std::string FunctionName(std::string_view letter) {
    return letter == "y" ? "f(y)" : "y";
}

Expr Trinomial(const WholeCoefficients& w, std::string_view letter) {
    std::vector<equation::Monomial> terms;
    int power = 2;
    for (const BigInt* k : {&w.a, &w.b, &w.c}) {
        if (*k != 0) {
            terms.push_back({BigRational(*k), power, false, {}});
        }
        --power;
    }
    return TermsFormula(terms, letter);
}

// a(x − x₁)(x − x₂), or a(x − x₀)² for one zero.
Expr Factored(const WholeCoefficients& w, std::string_view letter,
              const std::vector<ExactValue>& zeros, bool decimals) {
    std::vector<Expr> factors;
    if (w.a != 1) {
        factors.push_back(math::Number(w.a));
    }
    const auto bracketed = [&](const ExactValue& zero) {
        const Expr factor = LinearFactorAt(letter, zero, decimals);
        return factor.kind == Expr::Kind::Letter ? factor : math::Bracketed(factor);
    };
    if (zeros.size() == 1) {
        factors.push_back(math::Squared(bracketed(zeros[0])));
    } else {
        for (const ExactValue& zero : zeros) {
            factors.push_back(bracketed(zero));
        }
    }
    return factors.size() == 1 ? factors[0] : math::Times(std::move(factors));
}

// The factored trinomial solved by intervals, as a part of its own.
Lines IntervalPart(const ParabolaInequality& p, const std::vector<ExactValue>& zeros,
                   const SignChart& chart, bool decimals) {
    const Relation relation = p.whole.relation;
    const Expr product = Factored(p.whole, p.letter, zeros, decimals);
    Lines lines{HeadingLine(texts::kIntervalMethodHeading),
                StepLine(Chain({Trinomial(p.whole, p.letter), product})),
                StepLine(Chain({product, math::Number(0)}, RelationBetween(relation)))};
    for (Line& line :
         IntervalLines(chart, {relation, p.letter, IntervalSide::Kind::Product, decimals})) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// Where the parabola lies against Ox, by its zeros.
Line PositionLine(const std::vector<ExactValue>& zeros, const SignChart& chart,
                  std::string_view letter, bool decimals) {
    const auto point = [&](const ExactValue& zero) { return Print(ValueExpr(zero, decimals)); };
    switch (zeros.size()) {
        case 0:
            return StepLine(Txt(texts::kParabolaAbove));
        case 1:
            return StepLine(FillRuns(texts::kParabolaTouches, {point(zeros[0]), Txt(letter)}));
        default:
            return StepLine(
                FillRuns(texts::kParabolaCrosses,
                         {point(zeros[0]), point(zeros[1]),
                          SetInWords(SolutionOf(chart, Relation::Greater), letter, decimals),
                          SetInWords(SolutionOf(chart, Relation::Less), letter, decimals)}));
    }
}

// The zeros on the number line: one of a double zero, touching Ox; a > 0, so «+» on the right.
SignChart ChartOfZeros(const std::vector<ExactValue>& zeros) {
    std::vector<ChartPoint> marked;
    for (const ExactValue& zero : zeros) {
        marked.push_back({zero, zeros.size() == 1 ? 2 : 1, false});
    }
    return ChartOf(std::move(marked), 1);
}

// The function the lines above reason about, with the solution drawn thick along Ox: after a
// multiplication by −1 it is that of the text, not the pupil's, so the page tells one story.
Lines Graph(const ParabolaInequality& p, const std::vector<ExactValue>& zeros,
            const SolutionSet& set) {
    std::vector<long double> roots;
    for (const ExactValue& zero : zeros) {
        roots.push_back(zero.approx);
    }
    const WholeCoefficients& w = p.whole;
    graph::Equation graphed{BigRational(w.a), BigRational(w.b), BigRational(w.c), std::move(roots)};
    graphed.solution = AxisPartsOf(set);
    return GraphLines(graphed);
}

}  // namespace

Lines ParabolaLines(const ParabolaInequality& p, const WriteupOptions& options) {
    const WholeCoefficients& w = p.whole;
    const std::string name = FunctionName(p.letter);
    const Expr trinomial = Trinomial(w, p.letter);
    Lines lines{StepLine(Join(Txt(texts::kConsiderFunction), Chain({math::Letter(name), trinomial}),
                              Txt(texts::kParabolaUp))),
                StepLine(Join(Txt(texts::kFunctionZeros), Chain({trinomial, math::Number(0)})))};
    QuadraticSolution solved = SolveQuadratic(w.a, w.b, w.c, p.letter);
    std::move(solved.lines.begin(), solved.lines.end(), std::back_inserter(lines));

    const std::vector<ExactValue> zeros = ValuesOf(solved.roots);
    const SignChart chart = ChartOfZeros(zeros);
    // The working solves with whole coefficients and finds its zeros as fractions; the sentences
    // keep that form, the answer takes the equations' own.
    const bool decimals = WrittenInDecimals(chart.points);
    const SolutionSet set = SolutionOf(chart, w.relation);
    lines.push_back(PositionLine(zeros, chart, p.letter, decimals));
    lines.push_back(StepLine(Join(Txt(texts::kSoFunction), Txt(name + RelationBetween(w.relation)),
                                  Txt("0 "), SetInWords(set, p.letter, decimals), Txt("."))));
    if (options.intervalMethod && !zeros.empty()) {
        Lines part = IntervalPart(p, zeros, chart, decimals);
        std::move(part.begin(), part.end(), std::back_inserter(lines));
    }
    lines.push_back(SetAnswerLine(set, p.letter, AnswerInDecimals(chart.points)));
    if (options.graph) {
        Lines graph = Graph(p, zeros, set);
        std::move(graph.begin(), graph.end(), std::back_inserter(lines));
    }
    return lines;
}

}  // namespace morvela::writeup
