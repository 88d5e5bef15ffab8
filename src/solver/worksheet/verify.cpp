/*
 * Decides whether a builder's proposed text is a task of its kind. SolveAsKind composes the page
 * with SheetOptions and re-reads the printed first line when it differs from the proposal. It then
 * has UsesMethodOf match the kind against the step texts by the phrases they start with or
 * contain. Finally AnswerRuns strips the answer prefix from the answer line to form the key, and
 * the printed text, page and key are returned together.
 */
#include "solver/worksheet/verify.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::worksheet {
namespace {

using writeup::LineRole;

// Picture lines are skipped, so the method checks look only at written steps.
std::vector<std::string> StepTexts(const writeup::WorkedSolution& solution) {
    std::vector<std::string> texts;
    for (const writeup::Line& line : solution.lines) {
        if (!writeup::IsPicture(line.role)) {
            texts.push_back(writeup::LinearText(line.runs));
        }
    }
    return texts;
}

bool AnyStarts(const std::vector<std::string>& lines, std::string_view lead) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(lead); });
}

bool AnyContains(const std::vector<std::string>& lines, std::string_view piece) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(piece) != std::string::npos;
    });
}

// The roots from the discriminant: its verdict line.
bool ByDiscriminant(const std::vector<std::string>& lines) {
    return AnyStarts(lines, texts::kExactTwoRoots) || AnyStarts(lines, texts::kExactOneRoot);
}

// «Пусть x² = t»: the substitution of x², or of another expression.
bool SubstitutesSquare(const std::vector<std::string>& lines) {
    return AnyStarts(lines, std::string(texts::kLet) + "x² = ");
}

bool ByFactors(const std::vector<std::string>& lines) {
    return AnyStarts(lines, texts::kProductIsZero) || AnyStarts(lines, texts::kGroupTerms) ||
           AnyStarts(lines, texts::kTakeOutCommonFactor) ||
           AnyStarts(lines, texts::kRootAmongDivisors);
}

bool BroughtToStandard(const std::vector<std::string>& lines) {
    return AnyStarts(lines, texts::kOpenBrackets) || AnyStarts(lines, texts::kMultiplyBothSidesBy);
}

// The page of a text as the sheet writes it; none when it does not read, or reads as more than
// it says (no text for a pupil).
std::optional<writeup::WorkedSolution> Solved(Kind kind, std::string_view text) {
    auto typed = writeup::ComposeTypedEquation(text, SheetOptions(kind));
    auto* solved = std::get_if<writeup::TypedSolution>(&typed);
    // A page is refused when the composer reports anything in `understood`, when it has no lines,
    // or when it does not open with the equation line that SolveAsKind compares with the proposal.
    if (solved == nullptr || !solved->understood.empty() || solved->solution.lines.empty() ||
        solved->solution.lines.front().role != LineRole::Equation) {
        return std::nullopt;
    }
    return std::move(solved->solution);
}

}  // namespace

writeup::WriteupOptions SheetOptions(Kind kind) {
    writeup::WriteupOptions options;
    options.graph = false;
    // Only the Vieta kind turns on the Vieta guess, so its heading can appear on no other kind's
    // page.
    options.vietaGuess = kind == Kind::Vieta;
    return options;
}

bool UsesMethodOf(Kind kind, const writeup::WorkedSolution& solution) {
    const std::vector<std::string> lines = StepTexts(solution);
    switch (kind) {
        case Kind::Full:
            // A full equation must be solved by the discriminant directly; a page that first
            // opened brackets or multiplied both sides belongs to the Brackets kind instead.
            return ByDiscriminant(lines) && !BroughtToStandard(lines);
        case Kind::Incomplete:
            // An incomplete equation passes for any page whose roots come without the
            // discriminant's verdict.
            return !ByDiscriminant(lines);
        case Kind::Vieta:
            return std::find(lines.begin(), lines.end(), texts::kVietaGuessHeading) != lines.end();
        case Kind::Brackets:
            return BroughtToStandard(lines) && ByDiscriminant(lines);
        case Kind::Biquadratic:
            return SubstitutesSquare(lines);
        case Kind::Substitution:
            return AnyStarts(lines, texts::kLet) && !SubstitutesSquare(lines);
        case Kind::Product:
            return ByFactors(lines);
        case Kind::Fractional:
            return AnyStarts(lines, texts::kDomain);
        case Kind::Inequality:
            // The parabola reasoning is required, and pages solved by the interval method are
            // refused here because they belong to Intervals.
            return AnyContains(lines, texts::kParabolaUp) &&
                   !AnyStarts(lines, texts::kIntervalMethod);
        case Kind::Intervals:
            return AnyStarts(lines, texts::kIntervalMethod);
    }
    // Reached only for a Kind value outside the listed cases.
    return false;
}

writeup::Runs AnswerRuns(const writeup::WorkedSolution& solution) {
    for (const writeup::Line& line : solution.lines) {
        if (line.role != LineRole::Answer) {
            continue;
        }
        writeup::Runs runs = line.runs;
        // The prefix is removed only from a leading text run, and a run left empty is dropped, so
        // the key starts with the answer itself.
        if (!runs.empty() && runs.front().kind == writeup::Run::Kind::Text &&
            runs.front().text.starts_with(texts::kAnswer)) {
            runs.front().text.erase(0, texts::kAnswer.size());
            if (runs.front().text.empty()) {
                runs.erase(runs.begin());
            }
        }
        return runs;
    }
    // A page without an Answer line gives empty runs, which SolveAsKind treats as a refusal.
    return {};
}

std::string AnswerBody(const writeup::WorkedSolution& solution) {
    return writeup::LinearText(AnswerRuns(solution));
}

std::optional<Verified> SolveAsKind(Kind kind, std::string_view proposed) {
    std::optional<writeup::WorkedSolution> solution = Solved(kind, proposed);
    if (!solution) {
        return std::nullopt;
    }
    std::string text = writeup::LinearText(solution->lines.front().runs);
    // When the printed first line differs from the proposal, for example in spacing, that printed
    // text is solved again. It must give identical lines, so the text a pupil reads and the key
    // cannot disagree.
    if (text != proposed) {
        // The text a pupil reads is the one printed: it must read back to the same page.
        std::optional<writeup::WorkedSolution> again = Solved(kind, text);
        if (!again || again->lines != solution->lines) {
            return std::nullopt;
        }
    }
    if (!UsesMethodOf(kind, *solution)) {
        return std::nullopt;
    }
    writeup::Runs key = AnswerRuns(*solution);
    if (key.empty()) {
        return std::nullopt;
    }
    return Verified{std::move(text), std::move(*solution), std::move(key)};
}

}  // namespace morvela::worksheet
