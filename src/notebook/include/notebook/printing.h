// Printing the worked solution: through the print dialog (the main window's «Печать…») or through
// the print preview, from which it is printed (the notebook window's), with the page's marking if
// it has one, on squared or plain paper.
#pragma once

#include "notebook/writeup_page.h"
#include "solver/writeup/model/worked_solution.h"

class QCheckBox;
class QWidget;

namespace morvela::ui {

// The switch between squared and plain paper, for printing and PDF: checked for squared, as
// remembered (page_choices.h); toggling it is remembered.
QCheckBox* MakePaperSwitch(QWidget* parent);

void PrintWithDialog(const writeup::WorkedSolution& solution, QWidget* parent,
                     Paper paper = Paper::Squared);
void PrintWithPreview(const writeup::WorkedSolution& solution, QWidget* parent,
                      const Marking& marking = {}, Paper paper = Paper::Squared);

}  // namespace morvela::ui
