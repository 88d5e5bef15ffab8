/*
 * Builds the pieces of a written line: text, fraction and radical runs, equality of lines, and
 * ways to append or join lists of runs. Append merges a trailing text run with a leading one, so
 * adjacent plain text stays one run. Join concatenates its parts without merging.
 */
#include "solver/writeup/model/worked_solution.h"

#include <iterator>
#include <type_traits>
#include <utility>

namespace morvela::writeup {

Run TextRun(std::string text) {
    Run run;
    run.text = std::move(text);
    return run;
}

// The denominator goes in lower; RadicalRun reuses upper for its radicand and leaves lower empty.
Run FractionRun(Runs numerator, Runs denominator) {
    Run run;
    run.kind = Run::Kind::Fraction;
    run.upper = std::move(numerator);
    run.lower = std::move(denominator);
    return run;
}

Run RadicalRun(Runs radicand) {
    Run run;
    run.kind = Run::Kind::Radical;
    run.upper = std::move(radicand);
    return run;
}

// Lines are equal only when role, runs, graphs, number line and table all match.
bool operator==(const Line& x, const Line& y) {
    return x.role == y.role && x.runs == y.runs && x.graph == y.graph &&
           x.systemGraph == y.systemGraph && x.numberLine == y.numberLine && x.table == y.table;
}

namespace {

template <class Part>
void AppendRuns(Runs& runs, Part&& part) {
    auto first = part.begin();
    if (first == part.end()) {
        return;
    }
    // Only the first run of part can merge, into the last run of runs: appending ["b", fraction]
    // to ["a"] gives ["ab", fraction].
    if (!runs.empty() && runs.back().kind == Run::Kind::Text && first->kind == Run::Kind::Text) {
        runs.back().text += first->text;
        ++first;
    }
    // When part is an rvalue, the remaining runs are moved instead of copied.
    if constexpr (std::is_rvalue_reference_v<Part&&>) {
        runs.insert(runs.end(), std::make_move_iterator(first),
                    std::make_move_iterator(part.end()));
    } else {
        runs.insert(runs.end(), first, part.end());
    }
}

}  // namespace

void Append(Runs& runs, const Runs& part) {
    AppendRuns(runs, part);
}

void Append(Runs& runs, Runs&& part) {
    AppendRuns(runs, std::move(part));
}

// Reserves the total size first, then copies each part in order, leaving neighbouring text runs
// unmerged.
Runs Join(std::initializer_list<Runs> parts) {
    std::size_t size = 0;
    for (const Runs& part : parts) {
        size += part.size();
    }
    Runs all;
    all.reserve(size);
    for (const Runs& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace morvela::writeup
