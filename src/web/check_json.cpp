// The pupil's own solution checked for the page, as morvela --check checks it.
#include "json_text.h"
#include "page_json.h"
#include "solver/check/check.h"

namespace morvela::web {
namespace {

std::string_view MarkName(check::Mark mark) {
    switch (mark) {
        case check::Mark::Right:
            return "right";
        case check::Mark::Wrong:
            return "wrong";
        case check::Mark::NotJudged:
            return "notJudged";
    }
    // Reached only for a value outside the three marks, which then reads as not judged.
    return "notJudged";
}

std::string ReportJson(const check::Report& report) {
    std::string lines;
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        const check::CheckedLine& line = report.lines[i];
        std::string explanation;
        // Only the first wrong line carries its explanation; every other line gets an empty array.
        if (report.firstWrong == i) {
            for (const std::string& sentence : line.explanation) {
                explanation += (explanation.empty() ? "" : ",") + Quoted(sentence);
            }
        }
        lines += std::string(lines.empty() ? "" : ",") + "{\"text\":" + Quoted(line.text) +
                 ",\"mark\":\"" + std::string(MarkName(line.mark)) + "\",\"explanation\":[" +
                 explanation + "]}";
    }
    // firstWrong is the index into lines or null, and right is true only for a Right verdict.
    return "{\"ok\":true,\"task\":" + Quoted(report.task) + ",\"lines\":[" + lines +
           "],\"firstWrong\":" +
           (report.firstWrong ? std::to_string(*report.firstWrong) : std::string("null")) +
           ",\"right\":" + (report.verdict == check::Verdict::Right ? "true" : "false") +
           ",\"verdict\":" + Quoted(report.verdictText) + "}";
}

}  // namespace

std::string CheckJson(std::string_view text) {
    std::string solutions;
    for (const std::string& solution : check::SplitSolutions(text)) {
        // Each solution becomes one entry, in order: its report when there is one, otherwise ok
        // false with the error's message.
        const check::CheckResult result = check::CheckSolution(solution);
        solutions +=
            (solutions.empty() ? "" : ",") +
            (result.report ? ReportJson(*result.report)
                           : "{\"ok\":false,\"message\":" + Quoted(result.error->message) + "}");
    }
    // Text that splits into no solutions gives an empty array.
    return "{\"solutions\":[" + solutions + "]}";
}

}  // namespace morvela::web
