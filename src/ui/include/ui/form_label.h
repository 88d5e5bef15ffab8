// A label drawn the way the layout expects: caption from the top of the rectangle, broken into
// lines at blanks, each line aligned left, right or centred, and whatever falls outside the
// rectangle cut off. Opaque or transparent through autoFillBackground.
#pragma once

#include <QLabel>

namespace morvela::ui {

class FormLabel : public QLabel {
    Q_OBJECT
  public:
    explicit FormLabel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace morvela::ui
