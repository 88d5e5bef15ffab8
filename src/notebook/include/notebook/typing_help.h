// «Как записывать»: a short help on typing a task, opened by F1 from the notebook window. Each
// rule has an example beside it; pressing the example puts it in the equation line.
#pragma once

#include <QString>
#include <QWidget>

namespace morvela::ui {

class TypingHelp : public QWidget {
    Q_OBJECT
  public:
    explicit TypingHelp(QWidget* notebook);

  Q_SIGNALS:
    void ExampleChosen(const QString& example);
};

}  // namespace morvela::ui
