/*
 * Links printing to Qt's print dialogs and to the remembered paper choice. MakePaperSwitch returns
 * a check box that starts from the remembered paper and stores each toggle at once. Each print
 * function sets up a high-resolution QPrinter and passes it to PrintWorkedSolution, either once
 * the print dialog is accepted or each time the preview asks to be painted.
 */
#include "notebook/printing.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "notebook/page_choices.h"
#include "notebook/writeup_page.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {

QCheckBox* MakePaperSwitch(QWidget* parent) {
    auto* paper = new QCheckBox(FromUtf8(texts::kPrintGrid), parent);
    paper->setObjectName(QStringLiteral("PrintGrid"));
    paper->setChecked(RememberedPaper() == Paper::Squared);
    paper->setToolTip(FromUtf8(texts::kDescribePrintGrid));
    // The box is the connection's context object, so the connection ends when the box is
    // destroyed.
    QObject::connect(paper, &QCheckBox::toggled, paper,
                     [](bool on) { RememberPaper(on ? Paper::Squared : Paper::Plain); });
    return paper;
}

void PrintWithDialog(const writeup::WorkedSolution& solution, QWidget* parent, Paper paper) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(texts::kProgramName));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        // The dialog prints with an empty marking, so unlike the preview it prints no marks.
        PrintWorkedSolution(solution, printer, {}, paper);
    }
}

void PrintWithPreview(const writeup::WorkedSolution& solution, QWidget* parent,
                      const Marking& marking, Paper paper) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(texts::kProgramName));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&solution, &marking, paper](QPrinter* target) {
                         PrintWorkedSolution(solution, *target, marking, paper);
                     });
    preview.exec();
}

}  // namespace morvela::ui
