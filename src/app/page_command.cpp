#include "page_command.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <string>
#include <variant>

#include "exit_status.h"
#include "messages.h"
#include "output_file.h"
#include "qt_messages.h"
#include "solver/writeup/typed_tasks.h"
#include "task_input.h"
#include "ui/application.h"

namespace morvela::app {

int RunPageCommand(int argc, char** argv, const Command& command) {
    std::string text = command.equation;
    if (text == "-") {
        TaskInput input = ReadTaskInput(stdin);
        if (input.status != kEverythingSolved) {
            Message(input.message);
            return input.status;
        }
        text = std::move(input.text);
    }
    // Read first: a text that is no equation needs no Qt at all.
    auto typed = writeup::ComposeTypedTasks(text, command.parts);
    if (const auto* error = std::get_if<equation::ReadError>(&typed)) {
        Message(error->message);
        return kSomeEquationNotRead;
    }
    const writeup::WorkedSolution& solution = std::get<writeup::TypedSolution>(typed).solution;
    const ExitStatus status = kEverythingSolved;

    HoldQtMessages();
    std::vector<ui::PageFormat> formats;
    for (const PageOutput& page : command.pages) {
        formats.push_back(page.format == PageOutput::Format::Pdf ? ui::PageFormat::Pdf
                                                                 : ui::PageFormat::Png);
    }
    QString error;
    const auto pages = ui::DrawPages(argc, argv, solution, formats, &error);
    if (!pages) {
        Message(error.toStdString());
        ShowHeldQtMessages();
        return Worse(status, kOutputFailed);
    }
    if (const std::string fault = WritePages(command.pages, *pages); !fault.empty()) {
        Message(fault);
        ShowHeldQtMessages();
        return Worse(status, kOutputFailed);
    }
    return status;
}

}  // namespace morvela::app
