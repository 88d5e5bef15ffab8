/*
 * Writes the sentences about a graph before its picture. A polynomial with more than three
 * coefficients gets none, and a zero a gets a straight-line sentence. Otherwise the vertex, the
 * axis through its x and the direction of the branches are written. Every path ends with a Graph
 * line carrying the equation.
 */
#include "solver/writeup/graph_lines.h"

#include "solver/graph/vertex.h"
#include "solver/texts.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {

std::vector<Line> GraphLines(const graph::Equation& equation) {
    const BigRational& a = equation.a;
    std::vector<Line> lines;
    if (graph::CoefficientsOf(equation).size() > 3) {
        // Degree 3 and more: the picture alone, its roots marked on it.
    } else if (Sign(a) == 0) {
        lines.push_back(
            {LineRole::Step, Join(Txt(texts::kGraphStraightLine),
                                  PolynomialRuns(0, equation.b, equation.c), Txt("."))});
    } else {
        graph::Vertex vertex = graph::VertexOf(a, equation.b, equation.c);
        lines.push_back(
            {LineRole::Step, Join(Txt(texts::kGraphVertex), Txt("("), AnswerRuns(vertex.x),
                                  Txt("; "), AnswerRuns(vertex.y), Txt(")"), Txt(texts::kGraphAxis),
                                  AnswerRuns(vertex.x), Txt("."))});
        // A positive a gives the upward branches sentence.
        lines.push_back({LineRole::Step,
                         Txt(Sign(a) > 0 ? texts::kGraphBranchesUp : texts::kGraphBranchesDown)});
    }
    lines.push_back({LineRole::Graph, {}, equation});
    return lines;
}

}  // namespace morvela::writeup
