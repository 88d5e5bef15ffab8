// The worksheet a command asks for, with its seed: the one given, or one chosen now, which the
// sheet then prints so that the same sheet can be made again.
#pragma once

#include "command_line.h"
#include "solver/worksheet/worksheet.h"

namespace morvela::app {

worksheet::Request SheetRequest(const Command& command);

}  // namespace morvela::app
