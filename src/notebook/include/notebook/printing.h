// Printing the worked solution: through the print dialog (the main window's «Печать…») or through
// the print preview, from which it is printed (the notebook window's), with the page's marking if
// it has one.
#pragma once

#include "notebook/writeup_page.h"
#include "solver/writeup/model/worked_solution.h"

class QWidget;

namespace morvela::ui {

void PrintWithDialog(const writeup::WorkedSolution& solution, QWidget* parent);
void PrintWithPreview(const writeup::WorkedSolution& solution, QWidget* parent,
                      const Marking& marking = {});

}  // namespace morvela::ui
