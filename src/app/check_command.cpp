/*
 * Reads pupils' solutions from a file or standard input, splits them at blank lines, checks each
 * one and writes each report through the caller's `write`, while faults go to `Message`.
 * `CheckSolutions` gathers all solutions before checking any of them. It then calls `CheckedText`
 * for each, which turns the checker's result into a status and either the text from `ReportText`
 * or an error. The returned status is folded with `Worse`, so one solution that could not be
 * checked outweighs another's mistake.
 */
#include "check_command.h"

#include <cstdio>
#include <memory>

#include "app_texts.h"
#include "line_reader.h"
#include "messages.h"
#include "solver/check/check.h"
#include "solver/exact/big_number.h"

namespace morvela::app {
namespace {

using texts::Fill;

// A mark and a blank before each of the pupil's lines; the task's line gets blanks in their place
// so that the lines stand in one column.
constexpr std::string_view kTaskIndent = "  ";
// Four blanks set the explanation sentences of the first wrong line apart from the marked lines
// above them.
constexpr std::string_view kExplanationIndent = "    ";

std::string_view MarkText(check::Mark mark) {
    switch (mark) {
        case check::Mark::Right:
            return texts::kMarkRight;
        case check::Mark::Wrong:
            return texts::kMarkWrong;
        case check::Mark::NotJudged:
            return texts::kMarkNotJudged;
    }
    // Each named mark returns inside the switch; this line serves any other value the enum may
    // hold.
    return texts::kMarkNotJudged;
}

std::string ReportText(const check::Report& report) {
    std::string out = std::string(kTaskIndent) + report.task + "\n";
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        const check::CheckedLine& line = report.lines[i];
        out += std::string(MarkText(line.mark)) + " " + line.text + "\n";
        // Explanations are printed only under the line whose index equals the report's
        // `firstWrong`; later wrong lines show just their mark.
        if (report.firstWrong == i) {
            for (const std::string& sentence : line.explanation) {
                out += std::string(kExplanationIndent) + sentence + "\n";
            }
        }
    }
    return out + report.verdictText + "\n";
}

// Deleter for the `unique_ptr` below, so an opened file is closed on every early return.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string CheckedText(std::string_view solution, ExitStatus& status, std::string& error) {
    const check::CheckResult result = check::CheckSolution(solution);
    if (result.error) {
        status = kNotChecked;
        error = result.error->message;
        return {};
    }
    const check::Report& report = *result.report;
    status = report.verdict == check::Verdict::Right ? kEverythingSolved : kMistakeFound;
    return ReportText(report);
}

ExitStatus CheckSolutions(const std::string& path,
                          const std::function<void(std::string_view)>& write) {
    // `opened` stays empty for "-", so standard input is used but never closed.
    std::unique_ptr<std::FILE, FileCloser> opened;
    std::FILE* in = stdin;
    if (path != "-") {
        opened.reset(std::fopen(path.c_str(), "rb"));
        if (!opened) {
            Message(Fill(texts::kFileNotOpened, {path}));
            return kNotChecked;
        }
        in = opened.get();
    }
    // Solutions are separated by blank lines; each is checked as soon as it ends.
    std::vector<std::string> solutions;
    std::string current;
    LineReader lines(in);
    InputLine line;
    ExitStatus worst = kEverythingSolved;
    while (lines.Next(line)) {
        // Checking starts only after all input has been read, so a cut line anywhere means no
        // report at all is written.
        if (line.cut) {
            Message(Fill(texts::kFileTooLong, {path}));
            return kNotChecked;
        }
        // A line of only spaces, tabs and carriage returns counts as blank. A run of blank lines
        // ends a solution once and adds no empty one, because `current` is empty after the first.
        if (line.text.find_first_not_of(" \t\r") == std::string::npos) {
            if (!current.empty()) {
                solutions.push_back(std::move(current));
                current.clear();
            }
            continue;
        }
        current += line.text + "\n";
    }
    if (!current.empty()) {
        solutions.push_back(std::move(current));
    }
    if (lines.Failed()) {
        Message(texts::kInputFailed);
        return kInputFailed;
    }
    if (solutions.empty()) {
        // The checker's own message for an empty solution serves as the message for input that
        // holds no solution.
        Message(check::CheckSolution("").error->message);
        return kNotChecked;
    }
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        const std::string number = IntText(BigInt(i + 1));
        ExitStatus status = kEverythingSolved;
        std::string error;
        const std::string text = CheckedText(solutions[i], status, error);
        worst = Worse(worst, status);
        // Headings appear only with several solutions, each but the first preceded by an empty
        // line: two solutions give "№ 1", its report, an empty line, "№ 2".
        if (solutions.size() > 1) {
            write((i == 0 ? "" : "\n") + Fill(texts::kSolutionNumber, {number}) + "\n");
        }
        // The error's status is already folded into `worst`; with several solutions the message
        // carries the solution's number.
        if (!error.empty()) {
            Message(solutions.size() > 1 ? Fill(texts::kSolutionMessage, {number, error}) : error);
            continue;
        }
        write(text);
    }
    return worst;
}

}  // namespace morvela::app
