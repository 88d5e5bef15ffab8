// Fuzz target over the check of a pupil's solution: the input is a whole text, any bytes, lines
// and all. Checking never crashes or hangs; a text that cannot be checked gets one non-empty
// sentence; a report has one line per non-blank line after the task, numbered upwards, each in
// valid UTF-8, a first wrong line with at least one reason, and a verdict. Any fault prints the
// input and aborts, so that libFuzzer keeps it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "solver/check/check.h"
#include "solver/equation/utf8.h"

namespace morvela::check::fuzz {
namespace {

std::string_view input;

bool ValidUtf8(std::string_view text) {
    return equation::FirstInvalidByte(text) == text.size();
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "check fuzz: %s\ninput: %.*s\n", what.c_str(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

void CheckReport(const Report& report) {
    if (report.lines.size() != report.lineNumbers.size()) {
        Fail("a line without its number");
    }
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        if (!ValidUtf8(report.lines[i].text) && ValidUtf8(input)) {
            Fail("a line shown in invalid UTF-8");
        }
        if (i > 0 && report.lineNumbers[i] <= report.lineNumbers[i - 1]) {
            Fail("line numbers not increasing");
        }
        for (const std::string& reason : report.lines[i].explanation) {
            if (reason.empty() || !ValidUtf8(reason)) {
                Fail("an empty or invalid reason");
            }
        }
    }
    if (report.firstWrong) {
        const CheckedLine& first = report.lines.at(*report.firstWrong);
        if (first.mark != Mark::Wrong || first.explanation.empty()) {
            Fail("the first wrong line without its reason");
        }
    }
    if (report.verdictText.empty()) {
        Fail("no verdict");
    }
}

}  // namespace
}  // namespace morvela::check::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace morvela::check;
    fuzz::input = std::string_view(reinterpret_cast<const char*>(data), size);
    const CheckResult result = CheckSolution(fuzz::input);
    if (result.report.has_value() == result.error.has_value()) {
        fuzz::Fail("neither a report nor an error, or both");
    }
    if (result.error && result.error->message.empty()) {
        fuzz::Fail("an empty message");
    }
    if (result.report) {
        fuzz::CheckReport(*result.report);
    }
    return 0;
}
