// A worked solution of a typed equation with the graph's line after the answer, as the write-up
// ends it, and the graph the case expects it to draw: the pupil's own function, all terms on the
// left before any multiplying or dividing (so a may be negative), and its real roots.
#pragma once

#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/writeup/typed_equation.h"

namespace morvela::ui::test {

struct GraphCase {
    const char* equation;  // as typed
    int a, b, c;           // the same with all terms on the left: a·x² + b·x + c = 0
};

// The real roots of a·x² + b·x + c = 0 (a = 0: b·x + c = 0), ascending.
inline std::vector<long double> RealRoots(int a, int b, int c) {
    if (a == 0) {
        return {static_cast<long double>(-c) / b};
    }
    const long double d = static_cast<long double>(b) * b - 4.0L * a * c;
    if (d < 0) {
        return {};
    }
    const long double low = (-b - std::sqrt(d)) / (2.0L * a);
    const long double high = (-b + std::sqrt(d)) / (2.0L * a);
    if (d == 0) {
        return {low};
    }
    return {std::min(low, high), std::max(low, high)};
}

inline writeup::WorkedSolution WithGraph(const GraphCase& graph,
                                         const writeup::WriteupOptions& options = {}) {
    auto composed = writeup::ComposeTypedEquation(graph.equation, options);
    return std::get<writeup::TypedSolution>(composed).solution;
}

// Whether the solution's last line is the graph of the case's equation, its roots within a
// rounding of the long double values.
inline bool EndsWithGraphOf(const writeup::WorkedSolution& solution, const GraphCase& graph) {
    if (solution.lines.empty() || solution.lines.back().role != writeup::LineRole::Graph ||
        !solution.lines.back().graph) {
        return false;
    }
    const graph::Equation& drawn = *solution.lines.back().graph;
    const std::vector<long double> roots = RealRoots(graph.a, graph.b, graph.c);
    if (drawn.a != graph.a || drawn.b != graph.b || drawn.c != graph.c ||
        drawn.roots.size() != roots.size()) {
        return false;
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (std::fabs(drawn.roots[i] - roots[i]) > 1e-12L * (1 + std::fabs(roots[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace morvela::ui::test
