// The page command: the exercise-book page of the tasks given, graph included, written to files
// or to standard output with no window and no display, as the notebook window saves it, and the
// task's pictures alone as SVG, as the page in the browser draws them. The tasks are those of the
// equation given (several separated by «;») or, for «-», every task of standard input.
#pragma once

#include "command_line.h"

namespace morvela::app {

// Runs a Mode::Pages command; returns its exit status (exit_status.h). Its files are written all
// or none.
int RunPageCommand(int argc, char** argv, const Command& command);

// Runs a Mode::WorksheetPages command: each variant on its own page, the keys, the solutions.
int RunWorksheetPageCommand(int argc, char** argv, const Command& command);

}  // namespace morvela::app
