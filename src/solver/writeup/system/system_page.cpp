#include "solver/writeup/system/system_page.h"

#include <algorithm>
#include <utility>

#include "graphs.h"
#include "methods.h"
#include "radical_sum.h"
#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace system {

Solved SolveSystem(const Equations& system, int depth) {
    using Method = std::optional<Solved> (*)(const Equations&, int);
    static constexpr std::array<Method, 7> kMethods{
        [](const Equations& s, int d) { return SolveByProduct(s, d); },
        [](const Equations& s, int) { return SolveOneUnknownFirst(s); },
        [](const Equations& s, int) { return SolveBySubstitution(s, true); },
        [](const Equations& s, int) { return SolveBySquares(s); },
        [](const Equations& s, int) { return SolveByEqualSquareParts(s); },
        [](const Equations& s, int d) { return SolveByNewUnknowns(s, d); },
        [](const Equations& s, int) { return SolveBySubstitution(s, false); },
    };
    for (const Method method : kMethods) {
        try {
            if (std::optional<Solved> solved = method(system, depth)) {
                return std::move(*solved);
            }
        } catch (const NotSolved&) {
            // The one-unknown write-up stopped on this way: the next method may not.
        }
    }
    throw NotSolved{};
}

namespace {

// Whether the pair satisfies both equations, exactly.
bool Satisfies(const Equations& system, const Pair& pair) {
    const std::optional<RadicalSum> x = RadicalSum::Of(pair.first);
    const std::optional<RadicalSum> y = RadicalSum::Of(pair.second);
    return x && y &&
           std::all_of(system.polynomial.begin(), system.polynomial.end(),
                       [&](const equation::Bivariate& p) { return p.ValueAt(*x, *y).IsZero(); });
}

// Each pair once, ordered by the first unknown, then the second.
std::vector<Pair> Ordered(std::vector<Pair> pairs) {
    std::vector<Pair> once;
    for (Pair& pair : pairs) {
        if (std::none_of(once.begin(), once.end(), [&](const Pair& p) {
                return Same(p.first, pair.first) && Same(p.second, pair.second);
            })) {
            once.push_back(std::move(pair));
        }
    }
    std::sort(once.begin(), once.end(), [](const Pair& a, const Pair& b) {
        const int first = Compare(a.first, b.first);
        return first != 0 ? first < 0 : Compare(a.second, b.second) < 0;
    });
    return once;
}

Line PairsAnswer(const std::vector<Pair>& pairs) {
    if (pairs.empty()) {
        return {LineRole::Answer, Txt(texts::kAnswerNoSolutions)};
    }
    return {LineRole::Answer, Join(Txt(texts::kAnswer), PairsRuns(pairs))};
}

// «Проверка подстановкой:», then for each pair «При x = 2, y = 3: 2 + 3 = 5 — верно; 2 · 3 = 6 —
// верно.»
std::vector<Line> CheckLines(const Equations& system, const std::vector<Pair>& pairs) {
    std::vector<Line> lines{HeadingLine(texts::kSubstitutionHeading)};
    for (const Pair& pair : pairs) {
        Runs runs = Join(Txt(texts::kSubstitutionAt),
                         Chain(math::Letter(system.letters[0]), pair.first.written), Txt(", "),
                         Chain(math::Letter(system.letters[1]), pair.second.written), Txt(": "));
        for (std::size_t e = 0; e < 2; ++e) {
            Append(runs,
                   EquationRunsAt(system.written[e], {&pair.first.written, &pair.second.written}));
            Append(runs, Txt(texts::kCheckHolds));
            Append(runs, Txt(e == 0 ? "; " : "."));
        }
        lines.push_back(StepLine(std::move(runs)));
    }
    return lines;
}

}  // namespace
}  // namespace system

std::variant<TypedSolution, equation::ReadError> ComposeSystem(
    const equation::SystemReading& reading, std::string_view text, const WriteupOptions& options) {
    system::Equations equations;
    for (std::size_t e = 0; e < 2; ++e) {
        equations.written[e] = reading.equations[e].equation;
        equations.polynomial[e] = reading.equations[e].difference;
    }
    equations.letters = reading.letters;
    TypedSolution typed;
    std::vector<Line>& lines = typed.solution.lines;
    // Left-aligned steps, so that the two halves of the brace stand under one another.
    lines = system::SystemLines(equations);
    const equation::ReadError refused{std::string(texts::kSystemNotSolved), {0, text.size()}};
    try {
        system::Solved solved = system::SolveSystem(equations, 0);
        for (Line& line : solved.lines) {
            lines.push_back(std::move(line));
        }
        if (options.partsFit) {
            typed.fit = FitOfSystemParts(system::CurvesOf(equations).has_value(),
                                         solved.everyValue.has_value());
        }
        if (solved.everyValue) {
            lines.push_back(std::move(*solved.everyValue));
            return typed;
        }
        for (const system::Pair& pair : solved.pairs) {
            if (!system::Satisfies(equations, pair)) {
                return refused;  // never a pair the check does not pass
            }
        }
        const std::vector<system::Pair> pairs = system::Ordered(std::move(solved.pairs));
        if (options.substitutionCheck && !pairs.empty()) {
            for (Line& line : system::CheckLines(equations, pairs)) {
                lines.push_back(std::move(line));
            }
        }
        lines.push_back(system::PairsAnswer(pairs));
        for (Line& line : system::SystemGraphLines(equations, pairs, options)) {
            lines.push_back(std::move(line));
        }
    } catch (const system::NotSolved&) {
        return refused;
    }
    return typed;
}

}  // namespace morvela::writeup
