// Morvela: quadratic equations worked out the way a pupil writes them in an exercise book. With
// an option of the command line it writes solutions as text and opens no window.

#include "app/identity.h"
#include "command_line.h"
#include "text_commands.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    const morvela::app::Command command = morvela::app::ReadCommandLine(argc, argv);
    if (command.mode != morvela::app::Mode::Window) {
        return morvela::app::RunTextCommand(command, morvela::app::kVersion);
    }
    return morvela::ui::RunProgram(argc, argv, {morvela::app::kVersion, morvela::app::kAppId});
}
