// The program's start-up and run, shared by the program and the start-up benchmark so that both
// take the same path: the application with its name, version and desktop entry, then the main
// window, shown until it closes.
#pragma once

#include <string_view>

class QObject;

namespace morvela::ui {

struct ProgramIdentity {
    std::string_view version;
    std::string_view appId;  // the desktop entry's id
};

// Returns the application's exit code. windowFilter, when given, watches the main window's events
// from before its first showing.
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity,
               QObject* windowFilter = nullptr);

}  // namespace morvela::ui
