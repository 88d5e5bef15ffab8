/*
 * Solves a system of two equations in two unknowns and builds its page. ComposeSystem copies the
 * reading into Equations, writes the system, may clear denominators, and hands the cleared or
 * original equations to SolveSystem. SolveSystem tries a fixed list of methods until one gives a
 * result. The result is accepted only if every pair and every family passes an exact substitution.
 * Pairs are then deduplicated, sorted, merged with the families and filtered by the domain, before
 * the check, answer and graph lines are added. Any NotSolved along the way turns into one refusal
 * covering the whole text.
 */
#include "solver/writeup/system/system_page.h"

#include <algorithm>
#include <utility>

#include "domain.h"
#include "graphs.h"
#include "methods.h"
#include "radical_sum.h"
#include "solver/equation/system.h"
#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace system {

// Methods are tried in array order and the first that returns a value wins. A method that returns
// nullopt or throws NotSolved hands over to the next one. Only the product, new-unknown and
// square-of-sum methods receive `depth`.
Solved SolveSystem(const Equations& system, int depth) {
    using Method = std::optional<Solved> (*)(const Equations&, int);
    // Captureless lambdas convert to plain function pointers, so the table can be a static
    // constexpr array. Substitution appears twice: with true it is tried second, and with false it
    // is the last resort.
    static constexpr std::array<Method, 8> kMethods{
        [](const Equations& s, int d) { return SolveByProduct(s, d); },
        [](const Equations& s, int) { return SolveOneUnknownFirst(s); },
        [](const Equations& s, int) { return SolveBySubstitution(s, true); },
        [](const Equations& s, int) { return SolveBySquares(s); },
        [](const Equations& s, int) { return SolveByEqualSquareParts(s); },
        [](const Equations& s, int d) { return SolveByNewUnknowns(s, d); },
        [](const Equations& s, int d) { return SolveBySquareOfSum(s, d); },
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
    // Reached only when all eight methods declined; ComposeSystem turns this into its refusal.
    throw NotSolved{};
}

namespace {

// Whether the pair satisfies both equations, exactly.
bool Satisfies(const Equations& system, const Pair& pair) {
    // When both values are rational, the polynomials are evaluated on rationals directly; for
    // example, x + y − 5 at (2; 3) gives 0.
    if (pair.first.IsRational() && pair.second.IsRational()) {
        return std::all_of(system.polynomial.begin(), system.polynomial.end(),
                           [&](const equation::Bivariate& p) {
                               return p.ValueAt(pair.first.rational, pair.second.rational) == 0;
                           });
    }
    const std::optional<RadicalSum> x = RadicalSum::Of(pair.first);
    const std::optional<RadicalSum> y = RadicalSum::Of(pair.second);
    // If either value cannot be made a RadicalSum, the pair counts as not satisfying, so the page
    // is refused.
    return x && y &&
           std::all_of(system.polynomial.begin(), system.polynomial.end(),
                       [&](const equation::Bivariate& p) { return p.ValueAt(*x, *y).IsZero(); });
}

// Each pair once, ordered by the first unknown, then the second.
std::vector<Pair> Ordered(std::vector<Pair> pairs) {
    // Duplicates are found by a quadratic scan with Same, and the first copy is kept. The sort is
    // lexicographic by Compare: (3; 2), (2; 3), (3; 2) becomes (2; 3), (3; 2).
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

// The family's polynomial of its other unknown, in both unknowns' numbering.
equation::Bivariate OtherOf(const Family& family) {
    return equation::PolynomialOf(family.other);
}

// Whether every pair of the family satisfies both equations: each polynomial with the other
// unknown replaced is 0 whatever the free one.
bool FamilyHolds(const Equations& system, const Family& family) {
    // The check is symbolic: the free unknown stays a polynomial and the other one is replaced by
    // the family's polynomial. For the family y = 5 − x, the polynomial x + y − 5 becomes x + (5 −
    // x) − 5, which is 0.
    const equation::Bivariate free = equation::Bivariate::Unknown(family.free);
    const equation::Bivariate other = OtherOf(family);
    return std::all_of(
        system.polynomial.begin(), system.polynomial.end(), [&](const equation::Bivariate& p) {
            // ValueAt takes the first unknown's value first, so the argument order follows which
            // unknown is free.
            return (family.free == 0 ? p.ValueAt(free, other) : p.ValueAt(other, free)).IsZero();
        });
}

// Whether a single pair lies on the family; a pair not expressible as RadicalSums is never on one.
bool InFamily(const Pair& pair, const Family& family) {
    const std::optional<RadicalSum> x = RadicalSum::Of(pair.first);
    const std::optional<RadicalSum> y = RadicalSum::Of(pair.second);
    if (!x || !y) {
        return false;
    }
    const RadicalSum& free = family.free == 0 ? *x : *y;
    const RadicalSum& other = family.free == 0 ? *y : *x;
    // The free value fills both slots, so it reaches the polynomial whichever unknown that
    // polynomial is written in. For the family y = 5 − x and the pair (2; 3): 5 − 2 − 3 = 0, so
    // the pair is in the family.
    return (OtherOf(family).ValueAt(free, free) - other).IsZero();
}

// Each family once, in the order found; the pairs in none of them.
void Merge(std::vector<Family>& families, std::vector<Pair>& pairs) {
    // Two families are the same when they have the same free unknown and equal polynomials.
    std::vector<Family> once;
    for (Family& family : families) {
        if (std::none_of(once.begin(), once.end(), [&](const Family& f) {
                return f.free == family.free && OtherOf(f) == OtherOf(family);
            })) {
            once.push_back(std::move(family));
        }
    }
    families = std::move(once);
    // A pair on any kept family is dropped, so the answer does not list it both alone and inside
    // the family.
    std::erase_if(pairs, [&](const Pair& pair) {
        return std::any_of(families.begin(), families.end(),
                           [&](const Family& f) { return InFamily(pair, f); });
    });
}

// «(x; 5 − x), где x — любое число».
Runs FamilyRuns(const Equations& system, const Family& family) {
    // `f` is 0 or 1. The free slot gets the bare letter and the other slot gets the formula, so a
    // free x prints (x; 5 − x).
    const auto f = static_cast<std::size_t>(family.free);
    math::Expr pair[2];
    pair[f] = math::Letter(system.letters[f]);
    pair[1 - f] = FormulaOf(family.other, system.Letters());
    return Join(Txt("("), Print(pair[0]), Txt("; "), Print(pair[1]), Txt(")"),
                Txt(texts::Fill(texts::kSystemAnyNumber, {system.letters[f]})));
}

Line PairsAnswer(const Equations& system, const std::vector<Pair>& pairs,
                 const std::vector<Family>& families) {
    if (pairs.empty() && families.empty()) {
        return {LineRole::Answer, Txt(texts::kAnswerNoSolutions)};
    }
    Runs runs = Join(Txt(texts::kAnswer), PairsRuns(pairs));
    for (std::size_t i = 0; i < families.size(); ++i) {
        // The separator is empty only before the first family when there are no pairs. For
        // example, one pair and one family print as "pair; family".
        Append(runs, Txt(i > 0 || !pairs.empty() ? "; " : ""));
        Append(runs, FamilyRuns(system, families[i]));
    }
    return {LineRole::Answer, std::move(runs)};
}

// «Проверка подстановкой:», then for each pair «При x = 2, y = 3: 2 + 3 = 5 — верно; 2 · 3 = 6 —
// верно.»
std::vector<Line> CheckLines(const Equations& system, const std::vector<Pair>& pairs) {
    // The holds text is written without evaluating anything here. ComposeSystem calls this only
    // after its exact Satisfies checks.
    std::vector<Line> lines{HeadingLine(texts::kSubstitutionHeading)};
    for (const Pair& pair : pairs) {
        Runs runs = Join(Txt(texts::kSubstitutionAt),
                         Chain(math::Letter(system.letters[0]), pair.first.written), Txt(", "),
                         Chain(math::Letter(system.letters[1]), pair.second.written), Txt(": "));
        for (std::size_t e = 0; e < 2; ++e) {
            Append(runs,
                   EquationRunsAt(system.written[e], {&pair.first.written, &pair.second.written}));
            Append(runs, Txt(texts::kCheckHolds));
            // A semicolon follows the first equation and a full stop the second.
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
    // One error value, spanning the whole text, serves every refusal below.
    const equation::ReadError refused{std::string(texts::kSystemNotSolved), {0, text.size()}};
    try {
        const std::optional<system::Cleared> cleared =
            system::ClearDenominators(equations, reading.equations, lines);
        // Solving and the exact checks use the cleared equations when there are any. The written
        // check and the answer use the pupil's equations.
        const system::Equations& whole = cleared ? cleared->whole : equations;
        system::Solved solved = system::SolveSystem(whole, 0);
        for (Line& line : solved.lines) {
            lines.push_back(std::move(line));
        }
        if (!solved.families.empty() && cleared) {
            return refused;  // every pair but those the ОДЗ excludes: no such answer yet
        }
        for (const system::Pair& pair : solved.pairs) {
            if (!system::Satisfies(whole, pair)) {
                return refused;  // never a pair the check does not pass
            }
        }
        // Families are checked symbolically, just as pairs were checked by value above.
        for (const system::Family& family : solved.families) {
            if (!system::FamilyHolds(whole, family)) {
                return refused;
            }
        }
        // Ordering comes first so that Merge works on distinct pairs; the domain filter then sees
        // only the pairs outside every family.
        std::vector<system::Pair> pairs = system::Ordered(std::move(solved.pairs));
        system::Merge(solved.families, pairs);
        if (cleared) {
            pairs = system::PairsInDomain(cleared->excluded, pairs, lines);
        }
        if (options.substitutionCheck && !pairs.empty()) {
            for (Line& line : system::CheckLines(equations, pairs)) {
                lines.push_back(std::move(line));
            }
        }
        lines.push_back(system::PairsAnswer(equations, pairs, solved.families));
        // The excluded values are passed only when denominators were cleared, otherwise null. The
        // last flag is true only when there are no families.
        const system::Drawn drawn{equations, whole, cleared ? &cleared->excluded : nullptr,
                                  solved.families.empty()};
        for (Line& line : system::SystemGraphLines(drawn, pairs, options)) {
            lines.push_back(std::move(line));
        }
        if (options.partsFit) {
            typed.fit = FitOfSystemParts(system::WhyNotDrawn(drawn));
        }
    } catch (const system::NotSolved&) {
        // NotSolved from clearing, solving or any later helper discards the partial page and
        // returns the refusal.
        return refused;
    }
    return typed;
}

}  // namespace morvela::writeup
