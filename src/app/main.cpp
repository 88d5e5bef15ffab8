// Morvela: quadratic equations worked out the way a pupil writes them in an exercise book. With
// an option of the command line it writes solutions as text, or a solution's page to files, and
// opens no window.

#include "app/identity.h"
#include "command_line.h"
#include "text_commands.h"
#include "ui/application.h"

namespace {

// The files of a page request, for the window layer, which writes them without a window.
morvela::ui::PageRequest PageRequestOf(const morvela::app::Command& command) {
    morvela::ui::PageRequest request;
    request.equation = QString::fromStdString(command.equation);
    for (const morvela::app::PageOutput& page : command.pages) {
        const auto format = page.format == morvela::app::PageOutput::Format::Pdf
                                ? morvela::ui::PageFormat::Pdf
                                : morvela::ui::PageFormat::Png;
        request.files.push_back({format, QString::fromStdString(page.path)});
    }
    return request;
}

int WritePages(int argc, char** argv, const morvela::app::Command& command) {
    using Outcome = morvela::ui::PageWritten::Outcome;
    switch (morvela::ui::WritePages(argc, argv, PageRequestOf(command))) {
        case Outcome::Written:
            return morvela::app::kEveryEquationRead;
        case Outcome::UnreadEquation:
            return morvela::app::kSomeEquationNotRead;
        case Outcome::NotWritten:
            break;
    }
    return morvela::app::kOutputFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
    const morvela::app::Command command = morvela::app::ReadCommandLine(argc, argv);
    switch (command.mode) {
        case morvela::app::Mode::Window:
            return morvela::ui::RunProgram(argc, argv,
                                           {morvela::app::kVersion, morvela::app::kAppId});
        case morvela::app::Mode::Pages:
            return WritePages(argc, argv, command);
        default:
            return morvela::app::RunTextCommand(command, morvela::app::kVersion);
    }
}
