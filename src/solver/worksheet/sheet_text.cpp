/*
 * Turns a finished Sheet into writeup lines and pages, so the writeup renderers draw it instead of
 * formatting text here. SheetLines builds one flat list: the code note, each variant's numbered
 * tasks, the keys of every variant, and optionally the solutions, with blank step lines between
 * the blocks. SheetPlainText and SheetHtml only wrap that list for their renderers. SheetPages
 * builds separate pages from the same helpers: one per variant, then one for all keys, then one
 * for all solutions.
 */
#include "solver/worksheet/sheet_text.h"

#include <charconv>

#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"

namespace morvela::worksheet {
namespace {

using writeup::Line;
using writeup::LineRole;
using writeup::Txt;

// The 24 chars hold any 64-bit integer with its sign (at most 20 digits), so the unchecked
// to_chars result always fits.
template <class Number>
std::string Decimal(Number value) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// Indices are zero-based, so index 0 is filled as "1".
std::string TaskNumber(std::size_t index) {
    return texts::Fill(texts::kSheetTaskNumber, {Decimal(index + 1)});
}

Line VariantHeading(std::size_t index) {
    return {LineRole::Heading, Txt(texts::Fill(texts::kSheetVariant, {Decimal(index + 1)}))};
}

// A step line with no runs stands as the empty separator between blocks and as the writing room on
// pages.
Line Blank() {
    return writeup::StepLine({});
}

// «1) » before the task's heading as the write-up typeset it.
Line NumberedTask(std::size_t index, const Task& task) {
    // The number's runs go ahead of the task's own typeset heading, so keys and solutions repeat
    // it exactly.
    return {LineRole::Equation, writeup::Join(Txt(TaskNumber(index)), task.heading.runs)};
}

// The keys, typeset as the answers are.
std::vector<Line> KeyLines(const Sheet& sheet) {
    // Numbering restarts at each variant, so variant 2's first key is again "1)".
    std::vector<Line> lines{{LineRole::Heading, Txt(texts::kSheetAnswers)}};
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        lines.push_back(VariantHeading(v));
        const std::vector<Task>& tasks = sheet.variants[v].tasks;
        for (std::size_t t = 0; t < tasks.size(); ++t) {
            lines.push_back(writeup::StepLine(writeup::Join(Txt(TaskNumber(t)), tasks[t].keyRuns)));
        }
    }
    return lines;
}

// Each task's model solution, its heading numbered; on pages, an empty line after each.
std::vector<Line> SolutionLines(const Sheet& sheet, bool pages) {
    std::vector<Line> lines{{LineRole::Heading, Txt(texts::kSheetSolutions)}};
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        lines.push_back(VariantHeading(v));
        const std::vector<Task>& tasks = sheet.variants[v].tasks;
        for (std::size_t t = 0; t < tasks.size(); ++t) {
            const std::vector<Line>& solution = tasks[t].solution.lines;
            lines.push_back(NumberedTask(t, tasks[t]));
            // begin() + 1 drops the solution's own first line, its heading, which the numbered
            // line above replaces; every solution must therefore hold at least that line.
            lines.insert(lines.end(), solution.begin() + 1, solution.end());
            // Only pages get a blank after each solution; the flat text form runs them together.
            if (pages) {
                lines.push_back(Blank());
            }
        }
    }
    return lines;
}

}  // namespace

std::string SheetCodeText(const Sheet& sheet) {
    return texts::Fill(texts::kSheetCode, {Decimal(sheet.request.seed)});
}

std::vector<Line> SheetLines(const Sheet& sheet, bool solutions) {
    // The code comes first, so the seed is printed and the same sheet can be made again.
    std::vector<Line> lines{writeup::NoteLine(Txt(SheetCodeText(sheet)))};
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        lines.push_back(Blank());
        lines.push_back(VariantHeading(v));
        const std::vector<Task>& tasks = sheet.variants[v].tasks;
        for (std::size_t t = 0; t < tasks.size(); ++t) {
            // Only the numbered runs are kept, and they go into a step line.
            lines.push_back(writeup::StepLine(NumberedTask(t, tasks[t]).runs));
        }
    }
    lines.push_back(Blank());
    // The keys follow every variant rather than each one, so the tasks can be handed out without
    // their answers.
    for (Line& line : KeyLines(sheet)) {
        lines.push_back(std::move(line));
    }
    if (solutions) {
        lines.push_back(Blank());
        for (Line& line : SolutionLines(sheet, false)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::string SheetPlainText(const Sheet& sheet, bool solutions) {
    // The braces wrap the lines as a WorkedSolution for the plain-text renderer.
    return writeup::RenderPlainText({SheetLines(sheet, solutions)});
}

std::string SheetHtml(const Sheet& sheet, bool solutions) {
    return writeup::HtmlDocumentStart(texts::kSheetTitle) +
           writeup::HtmlLines(SheetLines(sheet, solutions)) +
           std::string(writeup::HtmlDocumentEnd());
}

// Every variant page repeats the code under its heading, so each handed-out sheet can be traced to
// its seed.
std::vector<writeup::WorkedSolution> SheetPages(const Sheet& sheet, bool solutions) {
    std::vector<writeup::WorkedSolution> pages;
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        writeup::WorkedSolution page;
        page.lines.push_back(writeup::StepLine(Txt(texts::kSheetNameLine)));
        page.lines.push_back(VariantHeading(v));
        page.lines.push_back(writeup::NoteLine(Txt(SheetCodeText(sheet))));
        const std::vector<Task>& tasks = sheet.variants[v].tasks;
        for (std::size_t t = 0; t < tasks.size(); ++t) {
            // The task at the margin, as a pupil's task stands, with room to write under it.
            page.lines.push_back(Blank());
            page.lines.push_back(writeup::StepLine(NumberedTask(t, tasks[t]).runs));
        }
        pages.push_back(std::move(page));
    }
    // The keys of all variants share one page.
    pages.push_back({KeyLines(sheet)});
    if (solutions) {
        pages.push_back({SolutionLines(sheet, true)});
    }
    return pages;
}

}  // namespace morvela::worksheet
