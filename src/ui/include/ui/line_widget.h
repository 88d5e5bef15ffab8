// A drawn line: one pixel wide, solid, from one end point to the other, both in the parent's
// coordinates. It takes no mouse events, so the window under it gets them.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace morvela::ui {

class LineWidget : public QWidget {
    Q_OBJECT
  public:
    LineWidget(QPoint from, QPoint to, QColor colour, QWidget* parent = nullptr);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    QColor colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
};

}  // namespace morvela::ui
