#include "solver/writeup/compose.h"

#include "solver/number_text.h"
#include "solver/texts.h"
#include "solver/writeup/exact_roots.h"
#include "solver/writeup/school_text.h"
#include "solver/writeup/sheet_lines.h"

namespace morvela::writeup {
namespace {

Coefficients ReadTyped(const std::array<std::string, 3>& texts) {
    std::array<Rational, 3> values;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto value = ReadExact(texts[i]);
        if (!value) {
            throw ExactOverflow{};  // more digits than 64 bits hold
        }
        values[i] = *value;
    }
    return {values[0], values[1], values[2]};
}

std::vector<Line> ExactLines(const Coefficients& k, const SolvedEquation& solved) {
    ExactPart part;
    switch (solved.kind) {
        case EquationKind::Complete:
            part = CompleteEquationPart(k, solved);
            break;
        case EquationKind::BZero:
            part = BZeroPart(k);
            break;
        case EquationKind::CZero:
            part = CZeroPart(k);
            break;
        case EquationKind::BCZero:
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

// When the exact forms do not fit: say so, and answer with the sheet's decimals.
std::vector<Line> FallbackLines(const std::vector<double>& roots) {
    std::vector<Line> lines;
    lines.push_back({LineRole::Note, Txt(texts::kTooLargeNote)});
    if (roots.empty()) {
        lines.push_back({LineRole::Answer, Txt(texts::kAnswerNoRoots)});
        return lines;
    }
    std::string answer(texts::kAnswer);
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

WorkedSolution ComposeWorkedSolution(const SolvedEquation& solved) {
    WorkedSolution solution;
    solution.lines = SheetLines(solved.sheet);
    std::vector<Line> added;
    try {
        added = ExactLines(ReadTyped(solved.texts), solved);
    } catch (const ExactOverflow&) {
        added = FallbackLines(solved.roots);
        solution.exact = false;
    } catch (const CheckFailed&) {
        added = FallbackLines(solved.roots);
        solution.exact = false;
    }
    solution.lines.insert(solution.lines.end(), added.begin(), added.end());
    return solution;
}

}  // namespace morvela::writeup
