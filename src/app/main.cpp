// Morvela: quadratic equations worked out the way a pupil writes them in an exercise book. With
// an option of the command line it writes solutions as text, or a solution's page to files, and
// opens no window.

#include <string>
#include <vector>

#include "app/identity.h"
#include "command_line.h"
#include "page_command.h"
#include "qt_messages.h"
#include "text_commands.h"
#include "ui/application.h"

namespace {

// The window, with Qt given the program's name, Qt's own options and the equation, if any; the
// notebook window too when asked for.
int RunWindow(char* program, const morvela::app::Command& command) {
    std::vector<std::string> arguments = command.windowArguments;
    std::vector<char*> argv{program};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(argv.size()) - 1;
    morvela::app::GuardWindowStart();
    return morvela::ui::RunProgram(argc, argv.data(),
                                   {morvela::app::kVersion, morvela::app::kAppId}, nullptr,
                                   command.notebook);
}

}  // namespace

int main(int argc, char* argv[]) {
    const morvela::app::Command command = morvela::app::ReadCommandLine(argc, argv);
    switch (command.mode) {
        case morvela::app::Mode::Window: {
            static char name[] = "morvela";
            return RunWindow(argc > 0 ? argv[0] : name, command);
        }
        case morvela::app::Mode::Pages:
            return morvela::app::RunPageCommand(argc, argv, command);
        case morvela::app::Mode::WorksheetPages:
            return morvela::app::RunWorksheetPageCommand(argc, argv, command);
        case morvela::app::Mode::Help:
        case morvela::app::Mode::Version:
        case morvela::app::Mode::Solve:
        case morvela::app::Mode::Check:
        case morvela::app::Mode::Worksheet:
        case morvela::app::Mode::UsageError:
            break;
    }
    return morvela::app::RunTextCommand(command, morvela::app::kVersion);
}
