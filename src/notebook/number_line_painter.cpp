/*
 * Draws a number line from a graph::NumberLineView onto a QPainter, turning cell positions into
 * pixels through a CellGrid anchored at topLeft. Hatched spans go first, then the line with its
 * open arrowhead, then a ring for each point, and last the point labels, the signs and the letter,
 * each written with kPaper as its ground. The painter's state is saved and restored around the
 * whole drawing and around each hatch, so the caller's pen, brush and clip come back as they were.
 */
#include "notebook/number_line_painter.h"

#include <QPainter>
#include <QPen>

#include "notebook/grid_text.h"
#include "notebook/page_colours.h"
#include "solver/graph/view.h"

namespace morvela::ui {
namespace {

// Strokes slanting down to the left, kHatchStepCells apart along the line, cut at the span's ends.
void Hatch(QPainter& painter, const CellGrid& grid, double lineY, graph::NumberLineView::Span span,
           double pen) {
    const double depth = graph::kHatchDepthCells;
    // Saved so that the clip and the thinner pen stay with this span and do not reach the next
    // span or the line itself.
    painter.save();
    const QPointF corner = grid.At(span.from, lineY);
    // The clip runs from the span's start to its end and one hatch depth down from the line, so
    // the strokes cannot leave the span.
    painter.setClipRect(
        QRectF(corner, QSizeF((span.to - span.from) * grid.cell, depth * grid.cell)));
    painter.setPen(QPen(painter.pen().color(), pen * 0.7, Qt::SolidLine, Qt::FlatCap));
    // Strokes start half a step in, and the loop runs depth cells past the span's end because a
    // stroke that starts beyond the end still slants back into the span. For example, one that
    // starts at to + depth/2 ends at to - depth/2, and the clip trims the part outside.
    for (double x = span.from + graph::kHatchStepCells / 2; x < span.to + depth;
         x += graph::kHatchStepCells) {
        painter.drawLine(grid.At(x, lineY), grid.At(x - depth, lineY - depth));
    }
    painter.restore();
}

}  // namespace

void PaintNumberLine(QPainter& painter, const graph::NumberLineView& view, QPointF topLeft,
                     double cell, double pen) {
    const CellGrid grid{topLeft, cell, view.rows};
    const double y = view.lineY;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    // The hatches are drawn before the line so that the line's stroke lies over their top ends.
    for (const auto& span : view.hatched) {
        Hatch(painter, grid, y, span, pen);
    }
    const QPointF tip = grid.At(view.lineEnd, y);
    painter.drawLine(grid.At(0, y), tip);
    // The arrowhead is two wings drawn as an open polyline, with the brush empty. Each wing runs
    // from a point kArrowLengthCells back along the line, offset across it by the half width, to
    // the tip.
    const QPointF back = grid.At(view.lineEnd - graph::kArrowLengthCells, y);
    const QPointF across(0, graph::kArrowHalfWidthCells * cell);
    const QPointF wing[] = {back + across, tip, back - across};
    painter.drawPolyline(wing, 3);

    const double radius = graph::kRingRadiusCells * cell;
    for (const auto& point : view.points) {
        // Rings are drawn after the line, so an open ring filled with the paper colour hides the
        // line inside it, and a filled ring takes the pen's colour.
        painter.setBrush(point.filled ? QBrush(painter.pen().color()) : QBrush(kPaper));
        painter.drawEllipse(grid.At(point.x, y), radius, radius);
    }
    painter.setBrush(Qt::NoBrush);

    // Text is written last, so no stroke or ring is drawn over a label.
    const GridTexts texts(grid);
    for (const auto& point : view.points) {
        texts.WriteOnPaper(painter, point.label, kPaper);
    }
    for (const graph::Label& sign : view.signs) {
        texts.WriteOnPaper(painter, sign, kPaper);
    }
    texts.WriteOnPaper(painter, view.letter, kPaper);
    painter.restore();
}

}  // namespace morvela::ui
