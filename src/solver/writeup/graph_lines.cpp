#include "solver/writeup/graph_lines.h"

#include "solver/graph/vertex.h"
#include "solver/texts.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {

std::vector<Line> GraphLines(const graph::Equation& equation) {
    const BigRational& a = equation.a;
    Runs text;
    if (Sign(a) == 0) {
        text = Join(
            {Txt(texts::kGraphStraightLine), PolynomialRuns(0, equation.b, equation.c), Txt(".")});
    } else {
        graph::Vertex vertex = graph::VertexOf(a, equation.b, equation.c);
        text = Join(Txt(texts::kGraphVertex), Txt("("), AnswerRuns(vertex.x), Txt("; "),
                    AnswerRuns(vertex.y), Txt(")"), Txt(texts::kGraphAxis), AnswerRuns(vertex.x),
                    Txt(Sign(a) > 0 ? texts::kGraphBranchesUp : texts::kGraphBranchesDown));
    }
    return {{LineRole::Step, std::move(text)}, {LineRole::Graph, {}, equation}};
}

}  // namespace morvela::writeup
