#include "solver/writeup/compose.h"

#include <algorithm>
#include <cmath>

#include "solver/writeup/exact_roots.h"
#include "solver/writeup/school_text.h"
#include "solver/writeup/sheet_lines.h"
#include "solver/number_text.h"
#include "solver/roots.h"
#include "solver/solve_command.h"

namespace morvela::writeup {
namespace {

enum class Kind { Complete, BZero, CZero, BCZero };

// The case the solve command chose, from the same single-precision coefficients.
Kind KindOf(const SolverState& state) {
    if (state.B == 0) {
        return state.C == 0 ? Kind::BCZero : Kind::BZero;
    }
    return state.C == 0 ? Kind::CZero : Kind::Complete;
}

Coefficients ReadTyped(const std::array<std::string_view, 3>& texts) {
    std::array<Rational, 3> values;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto value = ReadExact(texts[i].empty() ? std::string_view("0") : texts[i]);
        if (!value) {
            throw ExactOverflow{};  // more digits than 64 bits hold
        }
        values[i] = *value;
    }
    return {values[0], values[1], values[2]};
}

std::vector<Line> ExactLines(const Coefficients& k, const SolverState& state) {
    ExactPart part;
    switch (KindOf(state)) {
        case Kind::Complete:
            part = CompleteEquationPart(k, state);
            break;
        case Kind::BZero:
            part = BZeroPart(k);
            break;
        case Kind::CZero:
            part = CZeroPart(k);
            break;
        case Kind::BCZero:
            part = BCZeroPart();
            break;
    }
    std::vector<Line> lines = std::move(part.lines);
    for (Line& line : VietaCheck(k, part.roots)) {
        lines.push_back(std::move(line));
    }
    lines.push_back(AnswerLine(part.roots));
    return lines;
}

// The roots as the sheet computes and prints them, in ascending order.
std::vector<double> SheetRoots(const SolverState& s) {
    const double a = s.A, b = s.B, c = s.C;
    switch (KindOf(s)) {
        case Kind::Complete: {
            Discriminant d = ComputeDiscriminant(s.A, s.B, s.C);
            int sign = DiscriminantSign(d);
            if (sign < 0) {
                return {};
            }
            if (sign == 0) {
                return {-b / (2.0 * a)};
            }
            RootPair x = ComputeRoots(s.A, s.B, s.C, d.exact);
            return {std::min(x.plus, x.minus), std::max(x.plus, x.minus)};
        }
        case Kind::BZero: {
            double q = -c / a;
            q = SingleHolds(q) ? static_cast<float>(q) : q;
            if (q < 0) {
                return {};
            }
            return {-std::sqrt(q), std::sqrt(q)};
        }
        case Kind::CZero:
            return {std::min(0.0, -b / a), std::max(0.0, -b / a)};
        case Kind::BCZero:
            return {0.0};
    }
    return {};
}

// When the exact forms do not fit: say so, and answer with the sheet's decimals.
std::vector<Line> FallbackLines(const SolverState& state) {
    std::vector<Line> lines;
    lines.push_back({LineRole::Note, Txt("Числа слишком велики для точного счёта: ответ записан "
                                         "приближённо, по значениям на экране.")});
    std::vector<double> roots = SheetRoots(state);
    if (roots.empty()) {
        lines.push_back({LineRole::Answer, Txt("Ответ: корней нет")});
        return lines;
    }
    std::string answer = "Ответ: ";
    for (std::size_t i = 0; i < roots.size(); ++i) {
        std::string name = roots.size() == 1 ? "x" : i == 0 ? "x\u2081" : "x\u2082";
        std::string relation = roots[i] == 0 ? " = " : " \u2248 ";
        answer += (i > 0 ? "; " : "") + name + relation +
                  SchoolDecimal(roots[i] == 0 ? "0" : SignedStoredText(roots[i]));
    }
    lines.push_back({LineRole::Answer, Txt(answer)});
    return lines;
}

}  // namespace

std::optional<WorkedSolution> ComposeWorkedSolution(const std::array<std::string_view, 3>& texts) {
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, texts);
    if (!outcome.sheet) {
        return std::nullopt;
    }
    WorkedSolution solution;
    solution.lines = SheetLines(*outcome.sheet);
    std::vector<Line> added;
    try {
        added = ExactLines(ReadTyped(texts), state);
    } catch (const ExactOverflow&) {
        added = FallbackLines(state);
        solution.exact = false;
    } catch (const CheckFailed&) {
        added = FallbackLines(state);
        solution.exact = false;
    }
    solution.lines.insert(solution.lines.end(), added.begin(), added.end());
    return solution;
}

}  // namespace morvela::writeup
