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
    // One pixel of the layout wide, through the centres of the end pixels and covering both, not
    // antialiased: one device pixel at 96 dpi, and scaled with the text on a screen of higher
    // density, where a cosmetic pen would stay one device pixel thin.
    painter.setPen(QPen(colour_, 1, Qt::SolidLine, Qt::SquareCap));
    const QPointF centre(0.5, 0.5);
    painter.drawLine(QPointF(from_ - pos()) + centre, QPointF(to_ - pos()) + centre);
}

}  // namespace morvela::ui
