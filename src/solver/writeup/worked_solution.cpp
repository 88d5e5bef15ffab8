/*
 * Builds text, fraction and radical runs, compares lines, and concatenates runs in order.
 */
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

Run TextRun(std::string text) {
    Run run;
    run.text = std::move(text);
    return run;
}

Run FractionRun(Runs numerator, Runs denominator) {
    Run run;
    // The numerator goes in `upper` and the denominator in `lower`.
    run.kind = Run::Kind::Fraction;
    run.upper = std::move(numerator);
    run.lower = std::move(denominator);
    return run;
}

Run RadicalRun(Runs radicand) {
    Run run;
    run.kind = Run::Kind::Radical;
    // A radical uses only `upper`.
    run.upper = std::move(radicand);
    return run;
}

bool operator==(const Line& x, const Line& y) {
    auto sameGraph = [](const graph::Equation& g, const graph::Equation& h) {
        return g.a == h.a && g.b == h.b && g.c == h.c && g.roots == h.roots;
    };
    // Graphs are compared field by field (a, b, c, roots). Two lines without graphs are equal when
    // their role and runs match.
    return x.role == y.role && x.runs == y.runs && x.graph.has_value() == y.graph.has_value() &&
           (!x.graph || sameGraph(*x.graph, *y.graph));
}

Runs Join(std::initializer_list<Runs> parts) {
    Runs all;
    for (const Runs& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace morvela::writeup
