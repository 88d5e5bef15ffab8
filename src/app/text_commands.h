// The text commands: the help, the version, and the worked solutions of equations written to
// standard output, of one equation given on the command line or of one per line of standard
// input (an answer key). They use the standard streams only: no application object, no display.
#pragma once

#include <string_view>

#include "command_line.h"

namespace morvela::app {

// Runs any command but Mode::Window and Mode::Pages; returns its exit status (exit_status.h).
int RunTextCommand(const Command& command, std::string_view version);

}  // namespace morvela::app
