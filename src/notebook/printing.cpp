#include "notebook/printing.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "notebook/writeup_page.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {

void PrintWithDialog(const writeup::WorkedSolution& solution, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(texts::kProgramName));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        PrintWorkedSolution(solution, printer);
    }
}

void PrintWithPreview(const writeup::WorkedSolution& solution, QWidget* parent,
                      const Marking& marking) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(texts::kProgramName));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&solution, &marking](QPrinter* target) {
                         PrintWorkedSolution(solution, *target, marking);
                     });
    preview.exec();
}

}  // namespace morvela::ui
