#include "notebook/page_view.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "notebook/graph_painter.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/table_text.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// White over the sheet: its grid and its ink fade to a pale grey.
const QColor kInactiveWash(255, 255, 255, 170);
constexpr double kFocusPen = 3;

}  // namespace

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NotebookPage"));
    setAccessibleName(FromUtf8(texts::kDescribePage));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    layout_ = LayOutWorkedSheet(solution_, this);
    Resize();
}

void PageView::SetSolution(const writeup::WorkedSolution& solution, const Marking& marking) {
    solution_ = solution;
    marking_ = marking;
    layout_ = LayOutWorkedSheet(solution_, this);
    Resize();
    update();
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

void PageView::SetInactive(bool inactive) {
    if (inactive != inactive_) {
        inactive_ = inactive;
        update();
    }
}

void PageView::SetZoom(double zoom) {
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    Resize();
    update();
}

void PageView::Resize() {
    setFixedSize(static_cast<int>(std::ceil(layout_.sheet.width() * zoom_)),
                 static_cast<int>(std::ceil(layout_.sheet.height() * zoom_)));
}

int PageView::LineCount() const {
    return static_cast<int>(layout_.page.lines.size());
}

QString PageView::LineText(int line) const {
    const PlacedLine& placed = layout_.page.lines.at(static_cast<std::size_t>(line));
    const writeup::Line& source = solution_.lines[placed.index];
    if (placed.graph) {
        return FromUtf8(texts::kGraphPicture);
    }
    if (placed.systemGraph && source.systemGraph) {
        return QString::fromStdString(graph::SystemGraphDescription(*source.systemGraph));
    }
    // A table is read row by row, each row's heading before its entries.
    if (source.table) {
        return FromUtf8(texts::kTablePicture) + QStringLiteral(": ") +
               QString::fromStdString(TableText(*source.table, writeup::TextStyle::Spoken));
    }
    const QString text =
        QString::fromStdString(writeup::LinearText(source.runs, writeup::TextStyle::Spoken));
    // The number line is read with its marks and signs, which are its whole content.
    if (placed.numberLine) {
        return FromUtf8(texts::kNumberLinePicture) + QStringLiteral(": ") + text;
    }
    const std::string* word =
        placed.index < marking_.size() ? &marking_[placed.index].word : nullptr;
    return word != nullptr && !word->empty()
               ? FromUtf8(texts::kMarkedLine).arg(QString::fromStdString(*word), text)
               : text;
}

QRect PageView::LineRect(int line) const {
    const QRectF& ink = layout_.page.lines.at(static_cast<std::size_t>(line)).ink;
    return QRectF(ink.topLeft() * zoom_, ink.size() * zoom_).toAlignedRect();
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.save();
    painter.scale(zoom_, zoom_);
    PaintWorkedSheet(solution_, layout_, painter, marking_);
    painter.restore();
    if (inactive_) {
        painter.fillRect(rect(), kInactiveWash);
    }
    if (hasFocus()) {
        // Around the part of the sheet the scroll area shows, so that it is seen wherever the
        // page is scrolled to.
        const QRect seen = visibleRegion().boundingRect();
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusPen));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(seen).adjusted(kFocusPen / 2, kFocusPen / 2, -kFocusPen / 2, -kFocusPen / 2));
    }
}

void PageView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PageView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Scrolled: the frame moved with the pixels is drawn again at the edges.
void PageView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (hasFocus()) {
        update();
    }
}

}  // namespace morvela::ui
