/*
 * A label that acts as a link. Moving the mouse over it turns it orange-red and underlined. A left
 * press followed by a release inside it emits clicked. SetCaption sizes it to exactly its text.
 */
#include "ui/link_label.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "ui/colours.h"

namespace morvela::ui {

LinkLabel::LinkLabel(QWidget* parent) : FormLabel(parent) {
    setMouseTracking(true);
}

void LinkLabel::SetCaption(const QString& caption) {
    setText(caption);
    const QFontMetrics metrics(font());
    // The size is the caption's advance and line height, so the rect that the release test uses
    // covers just the text.
    resize(metrics.horizontalAdvance(caption), metrics.height());
}

void LinkLabel::SetHot(bool hot) {
    QPalette colours = palette();
    colours.setColor(foregroundRole(), QColor((hot ? kOrangeRed : kNavy).rgb));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(hot);
    setFont(underlined);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    SetHot(true);
    event->accept();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged out and released outside the label is no click, as with buttons.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        Q_EMIT clicked();
    }
}

// Host followed by path with every trailing slash chopped; scheme, port and query are left out of
// the caption.
QString LinkCaption(const QUrl& address) {
    QString path = address.path();
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    return address.host() + path;
}

}  // namespace morvela::ui
