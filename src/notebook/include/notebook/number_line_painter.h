// The interval method's number line drawn on the squared page as graph::NumberLineView lays it
// out: the line with its arrow and «x», the answer's intervals hatched under it, the points
// filled or hollow, their values under them and the signs over the intervals.
#pragma once

#include <QPointF>

#include "solver/graph/number_line.h"

class QPainter;

namespace morvela::ui {

// Draws view with the box's top left corner at topLeft, cells of `cell` device units and lines of
// `pen` device units, in the painter's current pen colour on white paper.
void PaintNumberLine(QPainter& painter, const graph::NumberLineView& view, QPointF topLeft,
                     double cell, double pen);

}  // namespace morvela::ui
