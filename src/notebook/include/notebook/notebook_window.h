// The notebook window: an equation line that takes anything the equation reader takes, switches
// for the optional parts, and the worked solution as an exercise-book page that follows the line
// as the pupil types. While the text is not an equation the reader's message shows under the
// line and the last good page stays. Copy, print with a preview, and saving as PDF, PNG or SVG act
// on the page shown. The window only gathers input and shows; composing is the write-up's.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/writeup_options.h"
#include "ui/notebook_module.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace morvela::ui {

class PageView;

// Everything the window shows, applied by one function.
struct NotebookState {
    QString equation;
    std::optional<writeup::WorkedSolution> page;  // the last good page
    std::optional<equation::ReadError> error;     // while the text is not an equation
    writeup::WriteupOptions options;
};

class NotebookWindow : public QWidget {
    Q_OBJECT
  public:
    explicit NotebookWindow(QWidget* owner);

    // Shows an equation from elsewhere (the main window, the command line) and forgets that the
    // pupil typed.
    void ShowEquation(const QString& equation);
    // The main window solved: followed unless the pupil typed into the line since it was shown.
    void Follow(const QString& equation);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildActions();
    QWidget* BuildSwitches();
    void Compose(const QString& equation);
    void Apply(NotebookState state);
    void ApplyMessage(const NotebookState& state);

    void Typed(const QString& text);
    void SwitchToggled();
    void Copy();
    void Print();
    void Save(PageFormat format);
    void ZoomBy(double factor);
    void FitWidth();

    NotebookState state_;
    bool typed_ = false;
    bool fitting_ = true;  // the zoom follows the window's width until the pupil zooms

    QLineEdit* line_;
    QLabel* message_;
    std::vector<QCheckBox*> switches_;
    QScrollArea* scroll_;
    PageView* page_;
    std::vector<QAction*> pageActions_;  // those that need a page
};

}  // namespace morvela::ui
