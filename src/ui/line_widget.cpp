#include "ui/line_widget.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace morvela::ui {

LineWidget::LineWidget(QPoint from, QPoint to, QColor colour, QWidget* parent)
    : QWidget(parent), from_(from), to_(to), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 0));  // cosmetic: one device pixel, not antialiased
    painter.drawLine(from_ - pos(), to_ - pos());
}

}  // namespace morvela::ui
