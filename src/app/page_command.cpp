#include "page_command.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "exit_status.h"
#include "messages.h"
#include "output_file.h"
#include "qt_messages.h"
#include "sheet_request.h"
#include "solver/worksheet/sheet_text.h"
#include "solver/writeup/typed_tasks.h"
#include "task_input.h"
#include "ui/application.h"

namespace morvela::app {

namespace {

std::vector<ui::PageFormat> FormatsOf(const Command& command) {
    std::vector<ui::PageFormat> formats;
    for (const PageOutput& page : command.pages) {
        formats.push_back(page.format == PageOutput::Format::Pdf ? ui::PageFormat::Pdf
                                                                 : ui::PageFormat::Png);
    }
    return formats;
}

// The drawn pages written where the command names them; the status.
ExitStatus WriteDrawn(const std::optional<std::vector<QByteArray>>& pages, const QString& error,
                      const Command& command) {
    if (!pages) {
        Message(error.toStdString());
        ShowHeldQtMessages();
        return kOutputFailed;
    }
    if (const std::string fault = WritePages(command.pages, *pages); !fault.empty()) {
        Message(fault);
        ShowHeldQtMessages();
        return kOutputFailed;
    }
    return kEverythingSolved;
}

}  // namespace

int RunWorksheetPageCommand(int argc, char** argv, const Command& command) {
    auto sheet = worksheet::MakeSheet(SheetRequest(command));
    if (const auto* fault = std::get_if<std::string>(&sheet)) {
        Message(*fault);
        return kUsageError;
    }
    const auto documents =
        worksheet::SheetPages(std::get<worksheet::Sheet>(sheet), command.solutions);
    HoldQtMessages();
    QString error;
    const auto pages = ui::DrawDocuments(argc, argv, documents, FormatsOf(command), &error);
    return WriteDrawn(pages, error, command);
}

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
    HoldQtMessages();
    QString error;
    const auto pages = ui::DrawPages(argc, argv, solution, FormatsOf(command), &error);
    return WriteDrawn(pages, error, command);
}

}  // namespace morvela::app
