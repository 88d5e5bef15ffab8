/*
 * A Qt layout that places its items left to right and wraps them into new rows when the width runs
 * out. In Columns mode every item gets the same cell width, taken from the widest size hint, and
 * each row holds as many cells as fit. Otherwise each item keeps its hinted width, cut down to the
 * area's width. Arrange both computes the height for heightForWidth and places items from
 * setGeometry, so the two agree. The layout owns its items and deletes them when it is destroyed.
 */
#include "notebook/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace morvela::ui {

FlowLayout::FlowLayout(QWidget* parent, Cells cells) : QLayout(parent), cells_(cells) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // takeAt returns null past the end, which ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // QList::value gives a null pointer for an index out of range, which is what Qt expects from
    // itemAt.
    return items_.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        size = size.expandedTo(item->minimumSize());
    }
    if (cells_ == Cells::Columns) {
        // In Columns mode the layout must be at least one full cell wide.
        size.setWidth(std::max(size.width(), CellWidth()));
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Everything in one row.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    const int cell = CellWidth();
    for (const QLayoutItem* item : items_) {
        // Each item adds its width and one spacing, and the last spacing is taken off below.
        // Example: three 40-wide cells with spacing 6 give 3·46 − 6 = 126.
        width += (cells_ == Cells::Columns ? cell : item->sizeHint().width()) + spacing();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {std::max(0, width - spacing()) + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::CellWidth() const {
    int widest = 0;
    for (const QLayoutItem* item : items_) {
        widest = std::max(widest, item->sizeHint().width());
    }
    return widest;
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    const int cell = CellWidth();
    int columns = 1;
    int cellWidth = cell;
    if (cells_ == Cells::Columns && cell > 0) {
        // As many equal columns as fit, sharing the width left over.
        columns = std::max(1, (area.width() + gap) / (cell + gap));
        cellWidth = std::max(cell, (area.width() - (columns - 1) * gap) / columns);
    }
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    int column = 0;
    for (QLayoutItem* item : items_) {
        // Hidden items take no room and do not count as a column.
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        const int width =
            cells_ == Cells::Columns ? cellWidth : std::min(hint.width(), area.width());
        const bool full = cells_ == Cells::Columns ? column == columns
                                                   : x > area.x() && x + width > area.right() + 1;
        if (full) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
            column = 0;
        }
        if (place) {
            // Each item keeps its own hinted height, and a row is as tall as its tallest item.
            item->setGeometry(QRect(QPoint(x, y), QSize(width, hint.height())));
        }
        x += width + gap;
        rowHeight = std::max(rowHeight, hint.height());
        ++column;
    }
    const QMargins m = contentsMargins();
    // y already includes the top margin, so this is the height from rect's top to the bottom of
    // the last row, plus the bottom margin.
    return y + rowHeight - rect.y() + m.bottom();
}

}  // namespace morvela::ui
