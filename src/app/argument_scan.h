// The program's arguments sorted out: the options of the command line's table with their values,
// Qt's own options (kept for the window), the plain arguments, and the first fault met, a
// misspelt long option answered with the name it was likely meant to be. What the options mean
// is command_line.h's business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"

namespace morvela::app {

// An option of the program's table as given, with its value.
struct Given {
    const OptionRow* row;
    std::string value;
};

// The arguments sorted out, up to the first fault.
struct Scanned {
    std::vector<Given> options;
    std::vector<std::string> qtArguments;  // Qt's options and their values
    std::string firstQtOption;             // as written, for a message
    std::vector<std::string> plain;
    std::string error;
    std::string hint;
};

Scanned ScanArguments(std::vector<std::string_view> arguments);

}  // namespace morvela::app
