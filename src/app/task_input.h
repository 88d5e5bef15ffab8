// Standard input read as the tasks of one page (--solve - with --pdf): its lines, blank ones left
// out, as one text for the write-up to split into tasks. Memory stays bounded: a line is held up to
// the reader's cap (line_reader.h), and reading stops once there are more tasks than a page takes.
#pragma once

#include <cstdio>
#include <string>

#include "exit_status.h"

namespace morvela::app {

struct TaskInput {
    std::string text;  // the lines with tasks, each ended by «\n»
    ExitStatus status = kEverythingSolved;
    std::string message;  // why the page cannot be made, when status says so
};

TaskInput ReadTaskInput(std::FILE* in);

}  // namespace morvela::app
