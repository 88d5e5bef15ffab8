// Printing the worked solution: through the print dialog (the main window's «Печать…») or through
// the print preview, from which it is printed (the notebook window's).
#pragma once

#include "solver/writeup/model/worked_solution.h"

class QWidget;

namespace morvela::ui {

void PrintWithDialog(const writeup::WorkedSolution& solution, QWidget* parent);
void PrintWithPreview(const writeup::WorkedSolution& solution, QWidget* parent);

}  // namespace morvela::ui
