// A worked solution of a typed equation with the graph's line after the answer, as the write-up
// ends it when the graph is asked for, so that the page's painters and files can be checked with
// a graph whatever the composer of the day writes.
#pragma once

#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/writeup/typed_equation.h"

namespace morvela::ui::test {

struct GraphCase {
    const char* equation;  // as typed
    int a, b, c;           // the same brought to a·x² + b·x + c = 0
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

inline writeup::WorkedSolution WithGraph(const GraphCase& graph) {
    auto composed = writeup::ComposeTypedEquation(graph.equation);
    writeup::WorkedSolution solution = std::get<writeup::TypedSolution>(composed).solution;
    writeup::Line line;
    line.role = writeup::LineRole::Graph;
    line.graph = graph::Equation{graph.a, graph.b, graph.c, RealRoots(graph.a, graph.b, graph.c)};
    solution.lines.push_back(std::move(line));
    return solution;
}

}  // namespace morvela::ui::test
