/*
 * Builds a CheckedPage from a checker report. Every line is added together with its marking entry,
 * so solution.lines and marking share length and index. The task comes first with an empty
 * marking. Each pupil line follows, with the sign and word for its mark. The joined explanation
 * appears only after the first wrong line, and the verdict closes the page in teacher's ink.
 * CheckedPlainText walks both vectors together to make clipboard text.
 */
#include "notebook/checked_page.h"

#include <utility>

#include "solver/writeup/render/plain_text.h"
#include "ui/ui_texts.h"

namespace morvela::ui {
namespace {

using writeup::LineRole;

LineMarking MarkingOf(check::Mark mark) {
    switch (mark) {
        case check::Mark::Right:
            return {.sign = std::string(texts::kSignRight), .word = std::string(texts::kWordRight)};
        case check::Mark::Wrong:
            return {.sign = std::string(texts::kSignWrong), .word = std::string(texts::kWordWrong)};
        case check::Mark::NotJudged:
            // Not-judged lines, and any value outside the listed marks, get the not-judged sign
            // and word.
            break;
    }
    return {.sign = std::string(texts::kSignNotJudged), .word = std::string(texts::kWordNotJudged)};
}

void AddCheckedLine(CheckedPage& page, LineRole role, std::string text, LineMarking marking) {
    page.solution.lines.push_back({.role = role, .runs = {writeup::TextRun(std::move(text))}});
    page.marking.push_back(std::move(marking));
}

// The teacher's sentences as one paragraph, which the page breaks between words.
std::string JoinedSentences(const std::vector<std::string>& sentences) {
    std::string joined;
    for (const std::string& sentence : sentences) {
        // A space goes only between sentences: {"A.", "B."} gives "A. B.".
        joined += (joined.empty() ? "" : " ") + sentence;
    }
    return joined;
}

}  // namespace

CheckedPage CheckedPageOf(const check::Report& report) {
    LineMarking teachers;
    teachers.teachersInk = true;
    CheckedPage page;
    // The task line gets an empty marking, so it has no sign in the margin and no prefix in the
    // plain text.
    AddCheckedLine(page, LineRole::Equation, report.task, {});
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        const check::CheckedLine& line = report.lines[i];
        AddCheckedLine(page, LineRole::Step, line.text, MarkingOf(line.mark));
        // The note is added only at the index the report names as the first wrong line, and only
        // when that line has explanation sentences.
        if (report.firstWrong == i && !line.explanation.empty()) {
            AddCheckedLine(page, LineRole::Note, JoinedSentences(line.explanation), teachers);
        }
    }
    if (!report.verdictText.empty()) {
        AddCheckedLine(page, LineRole::Heading, report.verdictText, teachers);
    }
    return page;
}

std::string CheckedPlainText(const CheckedPage& page) {
    std::string text;
    for (std::size_t i = 0; i < page.solution.lines.size(); ++i) {
        const std::string& sign = page.marking[i].sign;
        // An empty sign adds nothing, so the task line starts the row; a line with sign S becomes
        // "S x = 2\n".
        text += (sign.empty() ? "" : sign + " ") +
                writeup::LinearText(page.solution.lines[i].runs) + "\n";
    }
    return text;
}

}  // namespace morvela::ui
