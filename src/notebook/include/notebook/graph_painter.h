// The graph of the function drawn as a pupil draws it on the squared page: the axes with arrows,
// «x», «y», «0» and the unit marks with their numbers, the curve, the dashed axis of symmetry, the
// vertex, the roots and (0; c) marked and written, the points where the function is not defined as
// hollow circles, an inequality's solution drawn thick along Ox with its ends filled or hollow,
// and the scale of both axes written under the graph. Everything, the texts' places included,
// comes from graph::View in grid cells; this only multiplies by the cell size, so the graph's
// cells are the page's.
#pragma once

#include <QPointF>

#include "solver/graph/view.h"

class QPainter;

namespace morvela::ui {

// Draws view with the box's top left corner at topLeft, cells of `cell` device units and lines of
// `pen` device units, in the painter's current pen colour on white paper.
void PaintGraph(QPainter& painter, const graph::View& view, QPointF topLeft, double cell,
                double pen);

}  // namespace morvela::ui
