#include "notebook/printing.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/ui_texts.h"
#include "ui/utf8.h"
#include "notebook/writeup_page.h"

namespace morvela::ui {

void PrintWithDialog(const writeup::WorkedSolution& solution, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(texts::kProgramName));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        PrintWorkedSolution(solution, printer);
    }
}

void PrintWithPreview(const writeup::WorkedSolution& solution, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(texts::kProgramName));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&solution](QPrinter* target) { PrintWorkedSolution(solution, *target); });
    preview.exec();
}

}  // namespace morvela::ui
