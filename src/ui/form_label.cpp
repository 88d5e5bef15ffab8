#include "ui/form_label.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/label_lines.h"

namespace morvela::ui {

FormLabel::FormLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void FormLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QStringList lines = BreakAtBlanks(
        text(), width(), [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
    int baseline = metrics.ascent();
    for (const QString& line : lines) {
        if (baseline - metrics.ascent() >= height()) {
            break;
        }
        const int lineWidth = metrics.horizontalAdvance(line);
        int x = 0;
        // A line too wide for the label keeps its beginning in view: the leading digits of a
        // number matter more than its last ones.
        if (lineWidth < width()) {
            if (alignment() & Qt::AlignRight) {
                x = width() - lineWidth;
            } else if (alignment() & Qt::AlignHCenter) {
                x = (width() - lineWidth) / 2;
            }
        }
        painter.drawText(x, baseline, line);
        baseline += metrics.lineSpacing();
    }
}

}  // namespace morvela::ui
