// What a screen reader says about the main window, in Russian.
//
// The solution area is a grid of separate labels: a fraction is a numerator label over a
// denominator label with a line between them, a root is a label under three lines. Read one by
// one, the labels make no sense, so the solution is also read as whole lines of text: the label
// that starts a line of the solution carries the whole line as its accessible name, fractions
// written as "(-3 + 7) / 4" and roots as "√4"; the other labels of the line name their part. The
// window's accessible description holds the whole solution, line after line.
#pragma once

#include <QWidget>
#include <span>

#include "solver/solution_sheet.h"
#include "ui/control_table.h"

namespace morvela::ui {

// Names and descriptions of the input fields, the buttons and the link label of the main window,
// from its controls.
void DescribeControls(const CreatedControls& form1);

// Names and descriptions of the solution labels for the sheet being shown, and the summary of the
// solution as the window's description. slots are the window's solution slots in Slot order.
void DescribeSheet(QWidget* window, std::span<QWidget* const, kSlotCount> slots,
                   const SolutionSheet& sheet);

}  // namespace morvela::ui
