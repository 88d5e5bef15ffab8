// The text --help prints: the usage, every option of the command line's table with its
// description wrapped beside it, the optional parts, the arguments and the exit statuses, each
// table read from where the program keeps it.
#pragma once

#include <string>

namespace morvela::app {

std::string HelpText();

}  // namespace morvela::app
