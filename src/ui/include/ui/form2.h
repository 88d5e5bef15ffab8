// The factorization dialog: one line and "OK". Created for one showing and discarded on close.
#pragma once

#include <QDialog>

namespace morvela::ui {

class Form2 : public QDialog {
    Q_OBJECT
  public:
    Form2(const QString& line, QWidget* owner);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace morvela::ui
