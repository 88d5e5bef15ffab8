// Checks a pupil's own solution line by line: the task on the first line, then the lines as a
// pupil writes them in an exercise book. Each line gets a mark (right, wrong, or not judged: words,
// headings, what the checker does not read), and a wrong line the teacher's sentences that say
// why. Everything is decided exactly, on the exact polynomials and numbers; after the first wrong
// line the rest is judged against the pupil's own previous lines, so that the verdict can say
// whether the later steps are right given the slip. How the marks are shown (a terminal, the
// notebook's margin, a printed page) is the caller's business.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvela::check {

enum class Mark { Right, Wrong, NotJudged };

struct CheckedLine {
    std::string text;  // the line as written, its blanks made plain
    Mark mark = Mark::NotJudged;
    // For a wrong line, one or more sentences a teacher writes in the margin; for a line not
    // judged because it is not read, a sentence saying so is kept only where it helps
    // (an equation that does not read); empty otherwise.
    std::vector<std::string> explanation;
};

enum class Verdict {
    Right,          // every judged line right, the answer written
    NoAnswer,       // every judged line right, but no «Ответ:»
    SlipThenRight,  // one wrong line, every later judged line right given it
    Wrong,          // more than one wrong line
};

struct Report {
    std::string task;  // the task line as written
    std::vector<CheckedLine>
        lines;  // the pupil's lines after the task, in order, blank ones left out
    Verdict verdict = Verdict::Right;
    std::string verdictText;  // one sentence: «Решение верное.», «Ошибка в строке 3; …»
    // The line index (in `lines`) of the first wrong line.
    std::optional<std::size_t> firstWrong;
    // Each line's number in the text as the pupil counts it, the task being line 1.
    std::vector<std::size_t> lineNumbers;
};

// Why a text could not be checked at all: no task, or a task that does not read.
struct CheckError {
    std::string message;
};

struct CheckResult {
    std::optional<Report> report;     // when the task was read
    std::optional<CheckError> error;  // otherwise
};

// One solution: the task, then the lines, separated by new lines.
CheckResult CheckSolution(std::string_view text);

// A text of several solutions, separated by one or more blank lines, each as CheckSolution gets
// it; blank lines at either end are no solution.
std::vector<std::string> SplitSolutions(std::string_view text);

}  // namespace morvela::check
