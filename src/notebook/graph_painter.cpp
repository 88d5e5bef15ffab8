/*
 * Paints a function's graph, or the curves of a system, on squared paper, with grid mapping cell
 * coordinates to device points. PaintGraph draws in a fixed order: the axes, the clipped curve,
 * the thick solution intervals on the x axis, the marks, and the texts last so that they lie on
 * top. The text list is gathered once and used both to leave gaps in the dashed axis of symmetry
 * and to write the labels. Both entry points save and restore the painter, so their pen, brush and
 * antialiasing do not reach the caller.
 */
#include "notebook/graph_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "notebook/grid_text.h"
#include "notebook/page_colours.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

using graph::Cell;

// Draws an open arrowhead: two strokes from the tip to the points on either side of back, each
// offset by across.
void Arrow(QPainter& painter, QPointF tip, QPointF back, QPointF across) {
    const QPointF wing[] = {back + across, tip, back - across};
    painter.drawPolyline(wing, 3);
}

void PaintAxes(QPainter& painter, const graph::View& view, const CellGrid& grid) {
    const double cell = grid.cell;
    const double ox = view.origin.x;
    const double oy = view.origin.y;
    // The x axis runs across the whole box at the origin's row, and the y axis up the whole box at
    // its column, each with an arrow at its far end.
    const QPointF xEnd = grid.At(view.box.columns, oy);
    const QPointF yEnd = grid.At(ox, view.box.rows);
    painter.drawLine(grid.At(0, oy), xEnd);
    painter.drawLine(grid.At(ox, 0), yEnd);
    Arrow(painter, xEnd, xEnd - QPointF(graph::kArrowLengthCells * cell, 0),
          QPointF(0, graph::kArrowHalfWidthCells * cell));
    Arrow(painter, yEnd, yEnd + QPointF(0, graph::kArrowLengthCells * cell),
          QPointF(graph::kArrowHalfWidthCells * cell, 0));
    // Ticks reach kTickHalfCells to each side of the axis.
    const double tick = graph::kTickHalfCells;
    for (const graph::Tick& t : view.xTicks) {
        painter.drawLine(grid.At(t.at, oy - tick), grid.At(t.at, oy + tick));
    }
    for (const graph::Tick& t : view.yTicks) {
        painter.drawLine(grid.At(ox - tick, t.at), grid.At(ox + tick, t.at));
    }
}

// A curve's polyline, clipped to the box.
void PaintPolyline(QPainter& painter, const std::vector<Cell>& line, graph::GridSize box,
                   const CellGrid& grid, double pen) {
    // An empty curve or a single point draws nothing.
    if (line.size() < 2) {
        return;
    }
    std::vector<QPointF> points;
    points.reserve(line.size());
    for (const Cell& c : line) {
        points.push_back(grid.At(c.x, c.y));
    }
    painter.save();
    // The clip cuts the curve at the box's edges, so its points may lie outside the box.
    painter.setClipRect(
        QRectF(grid.topLeft, QSizeF(box.columns * grid.cell, box.rows * grid.cell)));
    painter.setPen(QPen(painter.pen().color(), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

void Circle(QPainter& painter, QPointF at, double radius, const QBrush& fill) {
    painter.save();
    painter.setBrush(fill);
    painter.drawEllipse(at, radius, radius);
    painter.restore();
}

void Dot(QPainter& painter, const CellGrid& grid, Cell at) {
    Circle(painter, grid.At(at.x, at.y), graph::kDotRadiusCells * grid.cell, painter.pen().color());
}

void Ring(QPainter& painter, const CellGrid& grid, Cell at, bool filled) {
    Circle(painter, grid.At(at.x, at.y), graph::kRingRadiusCells * grid.cell,
           filled ? painter.pen().color() : kPaper);
}

void PaintSolution(QPainter& painter, const graph::View& view, const CellGrid& grid) {
    const double oy = view.origin.y;
    painter.save();
    // The pen width is twice the half-thickness; flat caps end the band exactly at from and to,
    // where the rings show whether each end belongs to the solution.
    painter.setPen(QPen(painter.pen().color(), 2 * graph::kThickHalfCells * grid.cell,
                        Qt::SolidLine, Qt::FlatCap));
    for (const graph::SolutionPart& part : view.solution) {
        // A part whose end is not right of its start has no band; only its rings are drawn.
        if (part.to > part.from) {
            painter.drawLine(grid.At(part.from, oy), grid.At(part.to, oy));
        }
    }
    painter.restore();
}

// Every text the view writes, with its box.
std::vector<graph::Label> Texts(const graph::View& view) {
    // Both axis names are always written; the origin's label only when the view has one.
    std::vector<graph::Label> texts = {view.axisX, view.axisY};
    if (view.origin0) {
        texts.push_back(*view.origin0);
    }
    for (const auto* ticks : {&view.xTicks, &view.yTicks}) {
        for (const graph::Tick& t : *ticks) {
            // Ticks and marks without a box have no place for a text and are left out.
            if (t.box) {
                texts.push_back({t.label, *t.box});
            }
        }
    }
    auto add = [&](const graph::Mark& m) {
        if (m.box) {
            texts.push_back({m.label, *m.box});
        }
    };
    if (view.vertex) {
        add(*view.vertex);
    }
    if (view.intercept) {
        add(*view.intercept);
    }
    for (const auto* marks : {&view.roots, &view.holes, &view.ends}) {
        for (const graph::Mark& m : *marks) {
            add(m);
        }
    }
    return texts;
}

// The axis of symmetry, dashed, with a gap wherever a text stands across it.
void PaintAxisOfSymmetry(QPainter& painter, const graph::View& view, const CellGrid& grid,
                         const std::vector<graph::Label>& texts, double pen) {
    constexpr double kGap = 0.05;
    const double x = view.vertex->at.x;
    std::vector<std::pair<double, double>> gaps;  // from the bottom up
    for (const graph::Label& t : texts) {
        // A text blocks the axis when its box, grown by kGap, straddles x; the gap covers the
        // box's height, grown in the same way.
        if (t.box.left - kGap < x && x < t.box.right + kGap) {
            gaps.push_back({t.box.bottom - kGap, t.box.top + kGap});
        }
    }
    // Sorting by lower edge lets one upward sweep draw the pieces between gaps, and because from
    // only rises, overlapping gaps merge. Example: gaps (1, 2) and (1.5, 3) on 6 rows draw 0–1 and
    // 3–6.
    std::sort(gaps.begin(), gaps.end());
    painter.save();
    painter.setPen(QPen(painter.pen().color(), pen * 0.7, Qt::DashLine));
    double from = 0;
    for (const auto& [below, above] : gaps) {
        if (below > from) {
            painter.drawLine(grid.At(x, from), grid.At(x, below));
        }
        from = std::max(from, above);
    }
    if (from < view.box.rows) {
        painter.drawLine(grid.At(x, from), grid.At(x, view.box.rows));
    }
    painter.restore();
}

void PaintMarks(QPainter& painter, const graph::View& view, const CellGrid& grid,
                const std::vector<graph::Label>& texts, double pen) {
    if (view.vertex) {
        // The axis is drawn before the vertex dot, so the dot covers it.
        PaintAxisOfSymmetry(painter, view, grid, texts, pen);
        Dot(painter, grid, view.vertex->at);
    }
    for (const graph::Mark& root : view.roots) {
        Dot(painter, grid, root.at);
    }
    if (view.intercept) {
        Dot(painter, grid, view.intercept->at);
    }
    for (const graph::Mark& hole : view.holes) {
        // Holes are filled with the paper colour, which hides the curve under them.
        Ring(painter, grid, hole.at, false);
    }
    const double oy = view.origin.y;
    for (const graph::SolutionPart& part : view.solution) {
        if (part.fromFilled) {
            Ring(painter, grid, {part.from, oy}, *part.fromFilled);
        }
        // When a part's two ends are one point and both carry a ring, only the start's ring is
        // drawn, so the point is not ringed twice.
        if (part.toFilled && (part.to != part.from || !part.fromFilled)) {
            Ring(painter, grid, {part.to, oy}, *part.toFilled);
        }
    }
}

void PaintTexts(QPainter& painter, const graph::View& view, const std::vector<graph::Label>& labels,
                const GridTexts& texts) {
    for (const graph::Label& label : labels) {
        texts.Write(painter, label);
    }
    for (std::size_t i = 0; i < view.scaleCaption.size(); ++i) {
        // Caption rows are written at x 0 with negative baselines, outside the box; each row lies
        // kCaptionRowCells beyond the one before.
        texts.WriteAt(
            painter, view.scaleCaption[i], 0,
            -graph::kCaptionBaselineCells - static_cast<double>(i) * graph::kCaptionRowCells);
    }
}

}  // namespace

void PaintGraph(QPainter& painter, const graph::View& view, QPointF topLeft, double cell,
                double pen) {
    const CellGrid grid{topLeft, cell, view.box.rows};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    PaintAxes(painter, view, grid);
    // The curve is drawn 1.3 times as thick as the axes.
    PaintPolyline(painter, view.curve, view.box, grid, pen * 1.3);
    PaintSolution(painter, view, grid);
    // The texts are gathered before the marks because PaintMarks needs their boxes to break the
    // axis of symmetry.
    const std::vector<graph::Label> texts = Texts(view);
    PaintMarks(painter, view, grid, texts, pen);
    PaintTexts(painter, view, texts, GridTexts(grid));
    painter.restore();
}

void PaintSystemGraph(QPainter& painter, const graph::SystemView& view, QPointF topLeft,
                      double cell, double pen) {
    const graph::View& axes = view.axes;
    const CellGrid grid{topLeft, cell, axes.box.rows};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    PaintAxes(painter, axes, grid);
    std::vector<graph::Label> texts = Texts(axes);
    for (const graph::CurveView& curve : view.curves) {
        // Each piece is drawn as its own polyline, so the breaks between pieces are not joined.
        for (const std::vector<Cell>& piece : curve.pieces) {
            PaintPolyline(painter, piece, axes.box, grid, pen * 1.3);
        }
        if (curve.name) {
            // A curve's name is written with the other texts after all curves are painted, so no
            // curve covers it.
            texts.push_back(*curve.name);
        }
    }
    for (const graph::Mark& point : view.points) {
        Dot(painter, grid, point.at);
        if (point.box) {
            texts.push_back({point.label, *point.box});
        }
    }
    // The system view draws no solution bands, rings or axis of symmetry; its texts go on top of
    // the curves and points.
    PaintTexts(painter, axes, texts, GridTexts(grid));
    painter.restore();
}

}  // namespace morvela::ui
