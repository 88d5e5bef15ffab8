// The graph of the function drawn as a pupil draws it on the squared page: the axes with arrows,
// «x», «y», «0» and the unit marks with their numbers, the curve, the dashed axis of symmetry, the
// vertex, the roots and (0; c) marked and written, the points where the function is not defined as
// hollow circles, an inequality's solution drawn thick along Ox with its ends filled or hollow,
// and the scale of both axes written under the graph. Everything, the texts' places included,
// comes from graph::View in grid cells; this only multiplies by the cell size, so the graph's
// cells are the page's.
// A system's two curves are drawn the same way from their own view (system_view.h).
#pragma once

#include <QPointF>
#include <string>

#include "solver/graph/system_view.h"
#include "solver/graph/view.h"

class QPainter;

namespace morvela::ui {

// Draws view with the box's top left corner at topLeft, cells of `cell` device units and lines of
// `pen` device units, in the painter's current pen colour on white paper.
void PaintGraph(QPainter& painter, const graph::View& view, QPointF topLeft, double cell,
                double pen);

// The same of the graphs of a system's equations: the axes, both curves, each curve's name and the
// points where they meet, marked and written.
void PaintSystemGraph(QPainter& painter, const graph::SystemView& view, QPointF topLeft,
                      double cell, double pen);


}  // namespace morvela::ui
