// The worked solution printed as a page of a squared exercise book: a light blue 5 mm grid with a
// red margin line, the equation as the heading, then every line in order with drawn fraction bars
// and radicals, and the answer framed.
#pragma once

#include <QRectF>
#include <cstddef>

#include "solver/writeup/worked_solution.h"

class QPainter;
class QPagedPaintDevice;

namespace morvela::ui {

// Paints one page into page (in the painter's device units): the grid, then the lines from first
// on while they fit, at least one. Returns the index of the first line left for the next page.
std::size_t PaintWorkedPage(const writeup::WorkedSolution& solution, std::size_t first,
                            QPainter& painter, const QRectF& page);

// Paints the whole solution on as many pages of device as it needs.
void PrintWorkedSolution(const writeup::WorkedSolution& solution, QPagedPaintDevice& device);

}  // namespace morvela::ui
