/*
 * Turns a pupil's text into a Report. CheckSolution splits the text into lines and takes the first
 * non-blank line as the task; ReadTask can also strip lead-in words such as «Решите уравнение». It
 * builds one JudgeState from the task, then gives each later non-blank line to JudgeLine, which
 * picks a judge by the line's kind. Every judge reads and changes that same state in turn, so
 * lines must be judged in text order. SetVerdict turns the marks into one verdict sentence, and
 * SplitSolutions cuts a text of several solutions at its blank lines.
 */
#include "solver/check/check.h"

#include <algorithm>
#include <exception>

#include "judge_state.h"
#include "solver/check_texts.h"
#include "solver/equation/utf8.h"
#include "solver/equation/written_line.h"
#include "solver/texts.h"

namespace morvela::check {
namespace {

using texts::Fill;

// Splits at each '\n' and keeps empty pieces. Because the loop runs while start ≤ size, "" gives
// one empty line and "a\n" gives "a" and "". When there is no '\n', find gives npos and min caps
// the end at the size.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool IsBlankLine(std::string_view line) {
    return Trimmed(line).empty();
}

// The line as shown back: its blanks made plain, when it is valid UTF-8.
std::string Shown(std::string_view line) {
    if (equation::FirstInvalidByte(line) != line.size()) {
        return Trimmed(line);
    }
    return equation::WrittenLine(line);
}

// The task: the whole line, or what follows the words before it («Решите уравнение: …»).
std::variant<equation::Reading, equation::ReadError> ReadTask(const std::string& line) {
    auto read = equation::ReadEquation(line);
    if (std::holds_alternative<equation::Reading>(read)) {
        return read;
    }
    // This is reached only when the whole line fails to read. The code then tries what follows the
    // first colon, or else what follows the leading words.
    std::string rest = line;
    if (const std::size_t colon = rest.find(':'); colon != std::string::npos) {
        rest = rest.substr(colon + 1);
    } else {
        // Words of Cyrillic letters first: «Решите уравнение x² = 4» (a letter alone may be the
        // unknown, х or у).
        std::size_t at = 0;
        // Each pass reads one space-separated word. The word is skipped only if it has at least
        // two characters and all of them lie in U+0400–U+04FF. So «Решите уравнение x² = 4» stops
        // at «x²», because x is Latin, and the rest is «x² = 4». A double space makes a
        // zero-letter word and stops the skipping.
        while (at < rest.size()) {
            std::size_t end = at;
            int letters = 0;
            while (end < rest.size() && rest[end] != ' ') {
                const equation::Decoded d = equation::DecodeAt(rest, end);
                if (d.code < 0x0400 || d.code > 0x04FF) {
                    letters = -1;
                    break;
                }
                ++letters;
                end += d.length;
            }
            if (letters < 2) {
                break;
            }
            at = end < rest.size() ? end + 1 : end;
        }
        // If no word was skipped, the first error is returned, so its message is the one the pupil
        // sees.
        if (at == 0) {
            return read;
        }
        rest = rest.substr(at);
    }
    auto second = equation::ReadEquation(Trimmed(rest));
    // If the rest fails too, the error from the whole line is kept, not the one from the rest.
    return std::holds_alternative<equation::Reading>(second) ? second : read;
}

// Reads the line with the letters it may use: the unknown and, after a substitution, the new
// letter (an empty string otherwise). It then hands the line to the judge for its kind. Word
// lines, and any kind not listed, come back as the default Judged, which is not judged.
Judged JudgeLine(JudgeState& state, const std::string& text) {
    KnownLetters letters{state.unknown, state.substitution ? state.substitution->letter : ""};
    const PupilLine line = ReadPupilLine(text, letters);
    switch (line.kind) {
        case LineKind::Words:
            return {};
        case LineKind::Answer:
            return JudgeAnswer(state, line);
        case LineKind::Domain:
            return JudgeDomain(state, line);
        case LineKind::Substitution:
            return JudgeSubstitution(state, line);
        case LineKind::RootVerdict:
            return JudgeRootVerdict(state, line);
        case LineKind::DiscriminantSign:
            return JudgeDiscriminantSign(state, line);
        case LineKind::Coefficients:
            return JudgeCoefficients(state, line);
        case LineKind::Vieta:
            return JudgeVieta(state, line);
        case LineKind::NamedChain:
            return JudgeNamedChain(state, line);
        case LineKind::Roots:
            return JudgeRoots(state, line, Shown(text));
        case LineKind::ValueCheck:
            return JudgeValueCheck(line);
        case LineKind::Relation:
            return JudgeRelation(state, line);
    }
    return {};
}

// Joins the numbers with ", ", so {3, 5} gives "3, 5".
std::string LineNumbers(const std::vector<std::size_t>& numbers) {
    std::string out;
    for (std::size_t n : numbers) {
        out += (out.empty() ? "" : ", ") + std::to_string(n);
    }
    return out;
}

// Needs report.lines and report.lineNumbers to be parallel, as CheckSolution fills them. With no
// wrong line, the verdict depends only on whether an answer was written. With exactly one wrong
// line the verdict is SlipThenRight, and the sentence depends on whether any later line is right
// and whether there is an answer. With two or more, all their numbers are listed.
void SetVerdict(Report& report, bool answered) {
    std::vector<std::size_t> wrong;
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        if (report.lines[i].mark == Mark::Wrong) {
            wrong.push_back(i);
        }
    }
    // Line numbers as the pupil counts them: the task is line 1.
    std::vector<std::size_t> numbers;
    for (std::size_t i : wrong) {
        numbers.push_back(report.lineNumbers[i]);
    }
    if (wrong.empty()) {
        report.verdict = answered ? Verdict::Right : Verdict::NoAnswer;
        report.verdictText = answered ? texts::kVerdictRight : texts::kVerdictNoAnswer;
        return;
    }
    // firstWrong is an index into lines, not the pupil's line number.
    report.firstWrong = wrong.front();
    if (wrong.size() == 1) {
        const bool rightAfter = std::any_of(
            report.lines.begin() + static_cast<std::ptrdiff_t>(wrong.front()) + 1,
            report.lines.end(), [](const CheckedLine& l) { return l.mark == Mark::Right; });
        report.verdict = Verdict::SlipThenRight;
        const std::string_view text =
            rightAfter ? (answered ? texts::kVerdictSlipThenRight : texts::kVerdictSlipNoAnswer)
                       : (answered ? texts::kVerdictLastSlip : texts::kVerdictLastSlipNoAnswer);
        report.verdictText = Fill(text, {std::to_string(numbers.front())});
        return;
    }
    report.verdict = Verdict::Wrong;
    report.verdictText = Fill(texts::kVerdictWrong, {LineNumbers(numbers)});
}

// The domain starts as every number and, for each denominator in the task, loses the zeros of its
// polynomial. For example, denominators x − 2 and x leave everything but 2 and 0.
JudgeState StateOf(const equation::Reading& task) {
    JudgeState state;
    state.unknown = task.unknown;
    state.denominators = task.denominators;
    state.domain = Everything();
    for (const equation::WrittenDenominator& d : task.denominators) {
        state.domain = Both(state.domain, OfCondition(PolynomialIs(d.zeros, Rel::NotEqual)));
    }
    return state;
}

}  // namespace

// A text of blank lines only has no task; an empty text counts, since LinesOf makes it one empty
// line. A task that reads but for which StepOf gives no step is also reported as unread, with an
// empty message.
CheckResult CheckSolution(std::string_view text) {
    const std::vector<std::string> lines = LinesOf(text);
    std::size_t first = 0;
    while (first < lines.size() && IsBlankLine(lines[first])) {
        ++first;
    }
    if (first == lines.size()) {
        return {std::nullopt, CheckError{std::string(texts::kCheckNoTask)}};
    }
    const std::string taskLine = Trimmed(lines[first]);
    auto read = ReadTask(taskLine);
    if (const auto* error = std::get_if<equation::ReadError>(&read)) {
        return {std::nullopt, CheckError{Fill(texts::kCheckTaskNotRead, {error->message})}};
    }
    const auto& task = std::get<equation::Reading>(read);
    JudgeState state = StateOf(task);
    const auto taskStep = StepOf({task});
    if (!taskStep) {
        return {std::nullopt, CheckError{Fill(texts::kCheckTaskNotRead, {""})}};
    }
    state.task = *taskStep;
    state.quadratic = QuadraticOf(state.task);

    Report report;
    report.task = Shown(taskLine);
    // Numbering counts from the task: text line i becomes number i − first + 1. Blank lines
    // between pupil lines are counted, but those above the task are not.
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        if (IsBlankLine(lines[i])) {
            continue;
        }
        Judged judged;
        try {
            judged = JudgeLine(state, Trimmed(lines[i]));
        } catch (const std::exception&) {
            judged = Judged{};  // a line the checker's arithmetic cannot take is not judged
        }
        // erred is raised only after the line is judged, so each line sees only earlier slips.
        // JudgeAnswer reads it to accept roots that are right given a slip.
        state.erred = state.erred || judged.mark == Mark::Wrong;
        report.lines.push_back(
            CheckedLine{Shown(lines[i]), judged.mark, std::move(judged.reasons)});
        // Pushed together with each line so that both vectors stay parallel for SetVerdict.
        report.lineNumbers.push_back(i - first + 1);
    }
    SetVerdict(report, state.answered);
    return {std::move(report), std::nullopt};
}

// Each solution keeps its lines untrimmed, each ended by '\n'. For example, "a\nb\n\n\nc" gives
// "a\nb\n" and "c\n". A run of blank lines closes at most one solution.
std::vector<std::string> SplitSolutions(std::string_view text) {
    std::vector<std::string> solutions;
    std::string current;
    for (const std::string& line : LinesOf(text)) {
        if (IsBlankLine(line)) {
            if (!current.empty()) {
                solutions.push_back(std::move(current));
                current.clear();
            }
            continue;
        }
        current += line;
        current += '\n';
    }
    if (!current.empty()) {
        solutions.push_back(std::move(current));
    }
    return solutions;
}

}  // namespace morvela::check
