#include "ui/graph_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solver/texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// Sizes in cells.
constexpr double kTickHalf = 0.15;
constexpr double kArrowLength = 0.5;
constexpr double kArrowHalfWidth = 0.2;
constexpr double kDotRadius = 0.12;
constexpr double kLabelGap = 0.15;
// Digits of the labels about 2 mm wide on 5 mm cells, as the view spaces them for.
constexpr double kLabelHeightCells = 0.38;

// The view's cells on the page: x to the right from the box's left edge, y up from its bottom.
struct Grid {
    QPointF topLeft;
    double cell;
    int rows;

    QPointF At(graph::Cell c) const {
        return {topLeft.x() + c.x * cell, topLeft.y() + (rows - c.y) * cell};
    }
    QPointF At(double x, double y) const { return At(graph::Cell{x, y}); }
};

QFont LabelFont(double cell) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")});
    // Pixel size so that the labels scale with the cell, whatever the device's resolution.
    font.setPixelSize(std::max(1, qRound(kLabelHeightCells * cell / 0.73)));
    return font;
}

enum class Side { Below, Above, Left, Right, BelowLeft, BelowRight, AboveRight };

// Writes text beside the point, kLabelGap cells off it on the given side.
void Label(QPainter& painter, const QFontMetricsF& metrics, QPointF at, const QString& text,
           Side side, double cell) {
    const double gap = kLabelGap * cell;
    const double width = metrics.horizontalAdvance(text);
    const double ascent = metrics.capHeight();
    QPointF base;  // the baseline's left end
    switch (side) {
        case Side::Below:
            base = {at.x() - width / 2, at.y() + gap + ascent};
            break;
        case Side::Above:
            base = {at.x() - width / 2, at.y() - gap};
            break;
        case Side::Left:
            base = {at.x() - gap - width, at.y() + ascent / 2};
            break;
        case Side::Right:
            base = {at.x() + gap, at.y() + ascent / 2};
            break;
        case Side::BelowLeft:
            base = {at.x() - gap - width, at.y() + gap + ascent};
            break;
        case Side::BelowRight:
            base = {at.x() + gap, at.y() + gap + ascent};
            break;
        case Side::AboveRight:
            base = {at.x() + gap, at.y() - gap};
            break;
    }
    painter.drawText(base, text);
}

void Arrow(QPainter& painter, QPointF tip, QPointF back, QPointF across) {
    const QPointF wing[] = {back + across, tip, back - across};
    painter.drawPolyline(wing, 3);
}

void PaintAxes(QPainter& painter, const QFontMetricsF& metrics, const graph::View& view,
               const Grid& grid) {
    const double cell = grid.cell;
    const double ox = view.origin.x;
    const double oy = view.origin.y;
    const QPointF xEnd = grid.At(view.box.columns, oy);
    const QPointF yEnd = grid.At(ox, view.box.rows);
    painter.drawLine(grid.At(0, oy), xEnd);
    painter.drawLine(grid.At(ox, 0), yEnd);
    Arrow(painter, xEnd, xEnd - QPointF(kArrowLength * cell, 0),
          QPointF(0, kArrowHalfWidth * cell));
    Arrow(painter, yEnd, yEnd + QPointF(0, kArrowLength * cell),
          QPointF(kArrowHalfWidth * cell, 0));
    Label(painter, metrics, xEnd - QPointF(0.3 * cell, 0), FromUtf8(texts::kGraphAxisX),
          Side::Below, cell);
    Label(painter, metrics, yEnd + QPointF(0, 0.3 * cell), FromUtf8(texts::kGraphAxisY), Side::Left,
          cell);
    Label(painter, metrics, grid.At(ox, oy), FromUtf8(texts::kGraphOrigin), Side::BelowLeft, cell);

    for (const graph::Tick& tick : view.xTicks) {
        const QPointF at = grid.At(tick.at, oy);
        painter.drawLine(at - QPointF(0, kTickHalf * cell), at + QPointF(0, kTickHalf * cell));
        Label(painter, metrics, at + QPointF(0, kTickHalf * cell),
              QString::fromStdString(tick.label), Side::Below, cell);
    }
    for (const graph::Tick& tick : view.yTicks) {
        const QPointF at = grid.At(ox, tick.at);
        painter.drawLine(at - QPointF(kTickHalf * cell, 0), at + QPointF(kTickHalf * cell, 0));
        Label(painter, metrics, at - QPointF(kTickHalf * cell, 0),
              QString::fromStdString(tick.label), Side::Left, cell);
    }
}

void PaintCurve(QPainter& painter, const graph::View& view, const Grid& grid, double pen) {
    if (view.curve.size() < 2) {
        return;
    }
    std::vector<QPointF> points;
    points.reserve(view.curve.size());
    for (const graph::Cell& c : view.curve) {
        points.push_back(grid.At(c));
    }
    painter.save();
    painter.setClipRect(
        QRectF(grid.topLeft, QSizeF(view.box.columns * grid.cell, view.box.rows * grid.cell)));
    painter.setPen(QPen(painter.pen().color(), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

void Dot(QPainter& painter, QPointF at, double cell) {
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(at, kDotRadius * cell, kDotRadius * cell);
    painter.restore();
}

// A mark on an axis whose value a tick already writes at the same place is not written again.
bool WrittenByTick(const std::vector<graph::Tick>& ticks, double at, const std::string& label) {
    return std::ranges::any_of(ticks, [&](const graph::Tick& tick) {
        return std::abs(tick.at - at) < 0.01 && tick.label == label;
    });
}

void PaintMarks(QPainter& painter, const QFontMetricsF& metrics, const graph::View& view,
                const Grid& grid, double pen) {
    const double cell = grid.cell;
    if (view.vertex) {
        const QPointF at = grid.At(view.vertex->at);
        painter.save();
        painter.setPen(QPen(painter.pen().color(), pen * 0.7, Qt::DashLine));
        painter.drawLine(grid.At(view.vertex->at.x, 0), grid.At(view.vertex->at.x, view.box.rows));
        painter.restore();
        Dot(painter, at, cell);
        // Written on the side away from the branches, right of the axis of symmetry.
        const bool opensUp = view.curve.empty() || view.curve.front().y > view.vertex->at.y;
        Label(painter, metrics, at, QString::fromStdString(view.vertex->label),
              opensUp ? Side::BelowRight : Side::AboveRight, cell);
    }
    for (const graph::Mark& root : view.roots) {
        const QPointF at = grid.At(root.at);
        Dot(painter, at, cell);
        if (WrittenByTick(view.xTicks, root.at.x, root.label)) {
            continue;
        }
        Label(painter, metrics, at - QPointF(0, kTickHalf * cell),
              QString::fromStdString(root.label), Side::Above, cell);
    }
    if (view.intercept) {
        const QPointF at = grid.At(view.intercept->at);
        Dot(painter, at, cell);
        if (WrittenByTick(view.yTicks, view.intercept->at.y, view.intercept->label)) {
            return;
        }
        Label(painter, metrics, at, QString::fromStdString(view.intercept->label), Side::Right,
              cell);
    }
}

}  // namespace

int GraphRows(const graph::View& view) {
    return view.box.rows + (view.yScaleCaption.empty() ? 0 : 1);
}

void PaintGraph(QPainter& painter, const graph::View& view, QPointF topLeft, double cell,
                double pen) {
    const Grid grid{topLeft, cell, view.box.rows};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QFont font = LabelFont(cell);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());

    PaintAxes(painter, metrics, view, grid);
    PaintCurve(painter, view, grid, pen * 1.3);
    PaintMarks(painter, metrics, view, grid, pen);
    if (!view.yScaleCaption.empty()) {
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + (view.box.rows + 0.8) * cell),
                         QString::fromStdString(view.yScaleCaption));
    }
    painter.restore();
}

}  // namespace morvela::ui
