// The notebook window: an equation line that takes anything the equation reader takes, switches
// for the optional parts, and the worked solution as an exercise-book page that follows the line
// as the pupil types. While the text is not an equation the reader's message shows under the
// line, and the last good page stays only greyed, under the text it was solved for, with nothing
// to copy, print or save: what those act on is always the line's own task. A switch whose part
// does not apply to the task is disabled and its tip says why. In its other mode it checks the
// pupil's own solution: the pupil writes the task and the lines in an editor, and the page shows
// them with the checker's marks as they type (checked_page.h), greyed the same way while the text
// cannot be checked. The window opens within the screen, where it was last closed, and keeps the
// pupil's task when it is closed and opened again on the same sheet. The window only gathers
// input and shows; composing is the write-up's, checking the checker's.
#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "notebook/checked_page.h"
#include "notebook/writeup_page.h"
#include "solver/check/check.h"
#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/part_fit.h"
#include "solver/writeup/writeup_options.h"
#include "ui/notebook_module.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabBar;
class QTimer;

namespace morvela::ui {

class PageView;

// Everything the window shows, applied by one function.
struct NotebookState {
    QString equation;                             // the line's text
    std::optional<writeup::WorkedSolution> page;  // the last good page
    QString pageEquation;                         // the text it is the page of
    writeup::PartsFit fit;                        // of the page's task
    std::optional<equation::ReadError> error;     // while the text is not an equation
    QStringList understood;  // «Понято как: …» for the page's tasks
    writeup::WriteupOptions options;
    // Checking the pupil's own solution instead: the mode, the last page checked, and while the
    // text cannot be checked (no task, or a task that does not read) why.
    bool checking = false;
    std::optional<CheckedPage> checked;
    QString checkedTask;  // the first line of the text checked
    std::optional<check::CheckError> checkError;
};

class NotebookWindow : public QWidget {
    Q_OBJECT
  public:
    explicit NotebookWindow(QWidget* owner);

    // Shows an equation from elsewhere (the main window, the command line) and forgets that the
    // pupil typed; its worked solution was asked for, so a check being made gives way to it.
    void ShowEquation(const QString& equation);
    // The main window solved: followed unless the pupil typed into the line since it was shown;
    // the mode stays.
    void Follow(const QString& equation);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildActions();
    void PlaceOnScreen();
    QWidget* BuildToolbar();
    QWidget* BuildSwitches();
    void OrderTabStops();
    QWidget* BuildModes();
    void BuildChecking();
    NotebookState TakeEquation(const QString& equation);
    NotebookState Composed(const QString& equation) const;
    NotebookState Checked() const;
    void Apply(NotebookState state);
    void ApplyMode(const NotebookState& state);
    void ApplyMessage(const NotebookState& state);
    void ApplyUnderstood(const NotebookState& state);
    void ApplyCheckMessage(const NotebookState& state);
    void ApplyPage(const NotebookState& state);
    void ApplyStaleNote(const NotebookState& state);
    void ApplySwitches(const NotebookState& state);

    // The page drawn, current or greyed; null while there is none.
    static const writeup::WorkedSolution* DrawnSolution(const NotebookState& state);
    // Whether the page drawn is of a text other than the one being typed.
    static bool Stale(const NotebookState& state);
    // The page of the text being typed, the one that is copied, printed and saved; null while
    // there is none.
    static const writeup::WorkedSolution* ShownSolution(const NotebookState& state);
    static const Marking& ShownMarking(const NotebookState& state);

    void Typed(const QString& text);
    void CheckToggled(bool on);
    void CheckTyped();
    void SwitchToggled();
    void Copy();
    void ShowCopied();
    void ShowTypingHelp();
    void ShowWorksheet();
    void TakeExample(const QString& example);
    void Print();
    void Save(PageFormat format);
    void ZoomBy(double factor);
    void FitWidth();
    bool HasSelection(const QObject* input) const;

    NotebookState state_;
    bool typed_ = false;
    QString given_;        // the last equation given from elsewhere, shown or not
    bool fitting_ = true;  // the zoom follows the window's width until the pupil zooms

    QLineEdit* line_;
    QLabel* message_;
    QLabel* understood_;  // how the text was read, beside the line: a remark, not the page's
    QLabel* staleNote_;
    QLabel* copied_ = nullptr;
    QTimer* copiedTimer_ = nullptr;
    QWidget* typingHelp_ = nullptr;  // made on its first use
    QWidget* worksheet_ = nullptr;   // the worksheet dialog, made on its first use
    std::vector<QCheckBox*> switches_;
    std::vector<QWidget*> equationPart_;  // what only the worked solution's mode shows
    QTabBar* modes_ = nullptr;
    QAction* checkAction_ = nullptr;         // the key that switches the mode
    QPlainTextEdit* checkEditor_ = nullptr;  // the checking mode's, made on its first use
    QLabel* checkMessage_ = nullptr;
    QScrollArea* scroll_;
    PageView* page_;
    std::vector<QAction*> pageActions_;  // those that need a page
};

}  // namespace morvela::ui
