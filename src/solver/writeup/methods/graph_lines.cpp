#include "solver/writeup/methods/graph_lines.h"

#include "solver/graph/vertex.h"
#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

// The function as the caption writes it: «y = −x² + 2x + 8», «y = x⁴ − 5x² + 4».
Runs FunctionRuns(const graph::Equation& equation) {
    const std::vector<BigRational> coefficients = graph::CoefficientsOf(equation);
    std::vector<math::Expr> terms;
    for (int power = static_cast<int>(coefficients.size()) - 1; power >= 0; --power) {
        const BigRational& k = coefficients[static_cast<std::size_t>(power)];
        if (k.sign() != 0 || (power == 0 && terms.empty())) {
            terms.push_back(math::Monomial(k, power, "x"));
        }
    }
    return Chain(math::Letter("y"), math::Terms(std::move(terms)));
}

// The point «(x; y)» in the form the caller chose.
Runs PointRuns(const BigRational& x, const BigRational& y, bool decimals) {
    return Join(Txt("("), Print(math::Number(x, decimals)), Txt("; "),
                Print(math::Number(y, decimals)), Txt(")"));
}

}  // namespace

std::vector<Line> GraphLines(const graph::Equation& equation) {
    const BigRational& a = equation.a;
    std::vector<Line> lines;
    lines.push_back(
        {LineRole::Heading, Join(Txt(texts::kGraphOfFunction), FunctionRuns(equation))});
    if (graph::CoefficientsOf(equation).size() > 3) {
        // Degree 3 and more: the picture alone, its roots marked on it.
    } else if (a.sign() == 0) {
        lines.push_back(StepLine(Txt(texts::kGraphStraightLine)));
    } else {
        const graph::Vertex vertex = graph::VertexOf(a, equation.b, equation.c);
        // Both coordinates in one form: decimals when both have short ones, fractions otherwise.
        const bool decimals = ShortDecimals({RationalValue(vertex.x), RationalValue(vertex.y)});
        lines.push_back(StepLine(
            Join(Txt(texts::kGraphVertex), PointRuns(vertex.x, vertex.y, decimals),
                 Txt(texts::kGraphAxis), Print(math::Number(vertex.x, decimals)), Txt("."))));
        Runs branches = Txt(a.sign() > 0 ? texts::kGraphBranchesUp : texts::kGraphBranchesDown);
        const bool decimal = ShortDecimals({RationalValue(a)});
        Append(branches, Chain({math::Letter("a"), math::Number(a, decimal)}));
        Append(branches, Txt(a.sign() > 0 ? " > 0." : " < 0."));
        lines.push_back(StepLine(std::move(branches)));
    }
    lines.push_back({LineRole::Graph, {}, equation});
    return lines;
}

}  // namespace morvela::writeup
