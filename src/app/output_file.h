// The pages of one command written where the command line names them. A name is passed to the
// system as the bytes given, so a name in any encoding is written as given.
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "command_line.h"

namespace morvela::app {

// Writes pages[i] to outputs[i], «-» being standard output: all or none. Every file is written
// beside its name first (files/staged_files.h); only when all of them are, and standard output
// took its page, do they take their places. The message for the user when the pages cannot be
// written; empty when they are.
std::string WritePages(const std::vector<PageOutput>& outputs,
                       const std::vector<QByteArray>& pages);

}  // namespace morvela::app
