// The program's exit statuses: one table that the code returns, the help prints and the manual
// page lists (a test holds the manual page to it). The window, once open, returns Qt's own.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "app_texts.h"

namespace morvela::app {

enum ExitStatus {
    kEverythingSolved = 0,
    kSomeEquationNotRead = 1,
    kUsageError = 2,
    kOutputFailed = 3,  // standard output, or a page's file, could not be written
    kInputFailed = 4,   // standard input could not be read
    kNoDisplay = 5,     // the window could not start
    kNotChecked = 6,    // --check: no task, a task that does not read, a file that does not open
};
// --check: a solution with a mistake is an answer, not a fault, and has the low status a found
// difference has in diff.
inline constexpr ExitStatus kMistakeFound = kSomeEquationNotRead;

struct ExitStatusRow {
    ExitStatus status;
    std::string_view meaning;
};

inline constexpr std::array kExitStatuses{
    ExitStatusRow{kEverythingSolved, texts::kStatusSolved},
    ExitStatusRow{kSomeEquationNotRead, texts::kStatusNotRead},
    ExitStatusRow{kUsageError, texts::kStatusUsage},
    ExitStatusRow{kOutputFailed, texts::kStatusOutputFailed},
    ExitStatusRow{kInputFailed, texts::kStatusInputFailed},
    ExitStatusRow{kNoDisplay, texts::kStatusNoDisplay},
    ExitStatusRow{kNotChecked, texts::kStatusNotChecked},
};

// When several things went wrong, the status is the largest of theirs.
inline ExitStatus Worse(ExitStatus a, ExitStatus b) {
    return std::max(a, b);
}

}  // namespace morvela::app
