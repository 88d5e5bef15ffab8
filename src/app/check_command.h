// «morvela --check FILE»: the pupil's solutions of a file (or of standard input) checked one after
// another, each printed back with its marks, the explanation under its first wrong line and its
// verdict; several solutions, separated by blank lines, each under «№ N». How a line is judged
// is the checker's business.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "exit_status.h"

namespace morvela::app {

// Writes the report through `write`; returns kEverythingSolved when every solution is right,
// kMistakeFound when one has a mistake, kNotChecked when one could not be checked, kInputFailed
// when the input could not be read (the worst of them).
ExitStatus CheckSolutions(const std::string& path,
                          const std::function<void(std::string_view)>& write);

// One solution's report as printed, without the «№ N» heading.
std::string CheckedText(std::string_view solution, ExitStatus& status, std::string& error);

}  // namespace morvela::app
