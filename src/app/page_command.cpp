#include "page_command.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "app_texts.h"
#include "exit_status.h"
#include "messages.h"
#include "output_file.h"
#include "qt_messages.h"
#include "sheet_request.h"
#include "solver/worksheet/sheet_text.h"
#include "solver/writeup/render/svg_pictures.h"
#include "solver/writeup/typed_tasks.h"
#include "task_input.h"
#include "ui/application.h"

namespace morvela::app {

namespace {

ui::PageFormat DrawnFormat(PageOutput::Format format) {
    return format == PageOutput::Format::Pdf ? ui::PageFormat::Pdf : ui::PageFormat::Png;
}

std::vector<ui::PageFormat> FormatsOf(const std::vector<PageOutput>& outputs) {
    std::vector<ui::PageFormat> formats;
    for (const PageOutput& output : outputs) {
        formats.push_back(DrawnFormat(output.format));
    }
    return formats;
}

// The drawn pages written where the command names them; the status.
ExitStatus WriteDrawn(const std::optional<std::vector<QByteArray>>& pages, const QString& error,
                      const std::vector<PageOutput>& outputs) {
    if (!pages) {
        Message(error.toStdString());
        ShowHeldQtMessages();
        return kOutputFailed;
    }
    if (const std::string fault = WritePages(outputs, *pages); !fault.empty()) {
        Message(fault);
        ShowHeldQtMessages();
        return kOutputFailed;
    }
    return kEverythingSolved;
}

// The files of one solution. Its pictures as SVG are drawn by the solver layer, as the page in
// the browser draws them, and need no Qt; the pages are drawn by the notebook module, started
// only when a page is asked for.
ExitStatus WriteSolutionFiles(int argc, char** argv, const writeup::WorkedSolution& solution,
                              const std::vector<PageOutput>& outputs) {
    std::vector<QByteArray> files(outputs.size());
    std::vector<PageOutput> pageOutputs;
    std::vector<std::size_t> pageAt;  // the index of each of pageOutputs in outputs
    std::optional<graph::SvgPicture> pictures;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].format != PageOutput::Format::Svg) {
            pageOutputs.push_back(outputs[i]);
            pageAt.push_back(i);
            continue;
        }
        if (!pictures && !(pictures = writeup::SolutionSvg(solution))) {
            Message(std::string(texts::kNoPicture));
            return kOutputFailed;
        }
        files[i] = QByteArray::fromStdString(pictures->svg);
    }
    if (!pageOutputs.empty()) {
        HoldQtMessages();
        QString error;
        const auto pages = ui::DrawPages(argc, argv, solution, FormatsOf(pageOutputs), &error);
        if (!pages) {
            return WriteDrawn(pages, error, pageOutputs);
        }
        for (std::size_t j = 0; j < pages->size(); ++j) {
            files[pageAt[j]] = (*pages)[j];
        }
    }
    return WriteDrawn(files, {}, outputs);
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
    const auto pages = ui::DrawDocuments(argc, argv, documents, FormatsOf(command.pages), &error);
    return WriteDrawn(pages, error, command.pages);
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
    return WriteSolutionFiles(argc, argv, std::get<writeup::TypedSolution>(typed).solution,
                              command.pages);
}

}  // namespace morvela::app
