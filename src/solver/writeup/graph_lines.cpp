#include "solver/writeup/graph_lines.h"

#include "solver/graph/vertex.h"
#include "solver/texts.h"
#include "solver/writeup/answer.h"
#include "solver/writeup/formula.h"
#include "solver/writeup/lines.h"
#include "solver/writeup/school_print.h"

namespace morvela::writeup {
namespace {

// y = ax² + bx + c as the caption writes it: «y = −x² + 2x + 8».
Runs FunctionRuns(const graph::Equation& equation) {
    math::Expr right = math::Number(0);
    bool first = true;
    int power = 2;
    for (const BigRational* k : {&equation.a, &equation.b, &equation.c}) {
        if (k->sign() != 0 || (power == 0 && first)) {
            math::Expr term = math::Monomial(*k, power, "x");
            right = first ? std::move(term) : math::Plus(std::move(right), std::move(term));
            first = false;
        }
        --power;
    }
    return Chain({math::Letter("y"), right});
}

// Both coordinates in one form: decimals when both have short ones, fractions otherwise.
Runs PointRuns(const BigRational& x, const BigRational& y) {
    const bool decimals = AnswerInDecimals({{x, math::Number(x), 0}, {y, math::Number(y), 0}});
    return Join(Txt("("), Print(math::Number(x, decimals)), Txt("; "),
                Print(math::Number(y, decimals)), Txt(")"));
}

}  // namespace

std::vector<Line> GraphLines(const graph::Equation& equation) {
    const BigRational& a = equation.a;
    std::vector<Line> lines;
    lines.push_back(
        {LineRole::Heading, Join(Txt(texts::kGraphOfFunction), FunctionRuns(equation))});
    if (a.sign() == 0) {
        lines.push_back(StepLine(Txt(texts::kGraphStraightLine)));
    } else {
        const graph::Vertex vertex = graph::VertexOf(a, equation.b, equation.c);
        const bool decimals = AnswerInDecimals(
            {{vertex.x, math::Number(vertex.x), 0}, {vertex.y, math::Number(vertex.y), 0}});
        lines.push_back(StepLine(Join(Txt(texts::kGraphVertex), PointRuns(vertex.x, vertex.y),
                                      Txt(texts::kGraphAxis),
                                      Print(math::Number(vertex.x, decimals)), Txt("."))));
        Runs branches = Txt(a.sign() > 0 ? texts::kGraphBranchesUp : texts::kGraphBranchesDown);
        const bool decimal = AnswerInDecimals({{a, math::Number(a), 0}});
        Append(branches, Chain({math::Letter("a"), math::Number(a, decimal)}));
        Append(branches, Txt(a.sign() > 0 ? " > 0." : " < 0."));
        lines.push_back(StepLine(std::move(branches)));
    }
    lines.push_back({LineRole::Graph, {}, equation});
    return lines;
}

}  // namespace morvela::writeup
