// Shared set-up of the window tests: a fresh main window per test, typing as a user does, the
// solution area read back by control names, and a watch over modal windows that records message
// boxes and factorization dialogs, closes them, and makes a test fail instead of hang when one
// appears that the test did not expect.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

#include "solver/solve_command.h"
#include "ui/form1.h"

class QDialog;

namespace morvela::ui::test {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
};

class ModalWatch : public QObject {
    Q_OBJECT
  public:
    ModalWatch();

    // Called with every factorization dialog while it is open; afterwards the watch presses its
    // "OK" if the dialog is still open.
    void SetDialogHook(std::function<void(QDialog*)> hook) { dialogHook_ = std::move(hook); }
    // Called with every message box while it is open, after it is recorded; afterwards the watch
    // presses its OK if the box is still open.
    void SetBoxHook(std::function<void(QMessageBox*)> hook) { boxHook_ = std::move(hook); }

    // What was seen since the last call; cleared by the call.
    QList<SeenBox> TakeBoxes();
    QStringList TakeDialogLines();
    QStringList TakeBoxTexts();

    // Everything seen but not taken, and modal windows of unknown kinds.
    QStringList Leftovers() const;

  private:
    void Poll();
    void GuardHook();
    void RunHook(QWidget* window, const std::function<void()>& hook);

    QTimer timer_;
    QTimer hookGuard_;  // active exactly while a hook runs
    QList<SeenBox> boxes_;
    QStringList dialogLines_;
    QStringList strangers_;
    std::function<void(QDialog*)> dialogHook_;
    std::function<void(QMessageBox*)> boxHook_;
    QPointer<QWidget> hooked_;  // the window the running hook was given
};

// What the solution area shows: for each slot, visible and caption; plus the factor command.
struct SheetView {
    std::map<QString, std::pair<bool, QString>> cells;
    bool factorEnabled = false;
    bool operator==(const SheetView&) const = default;
};

// The same, as the solver gives it.
SheetView ViewOf(const SolutionSheet& sheet);

// The slots in which two views differ, one line each; empty when they agree.
QString Difference(const SheetView& shown, const SheetView& wanted);

// The solver's answer for three field texts on a fresh state.
SolveOutcome SolverAnswer(const QString& a, const QString& b, const QString& c);

// Stands in for the desktop: records the addresses it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

class WindowFixture {
  public:
    // Creates, shows and activates a fresh main window.
    void SetUp();
    // Fails the current test if a modal window was left unchecked, then deletes the window.
    void TearDown();

    Form1* form() const { return form_.get(); }
    ModalWatch& watch() { return *watch_; }

    template <class T = QWidget>
    T* Find(const char* name) const {
        T* found = form_->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s of the expected type", name);
        }
        return found;
    }

    // Replaces the text of a field the way a user does: select all, then type (or delete).
    void Enter(const char* field, const QString& text);
    // Fills the three fields and presses Enter in one of them.
    void Solve(const QString& a, const QString& b, const QString& c, const char* enterIn = "Text3");
    void PressKey(QWidget* target, Qt::Key key);

    SheetView View() const;

    // Makes the main window active again (nothing does it without a window manager).
    bool Activate();

  private:
    std::unique_ptr<Form1> form_;
    std::unique_ptr<ModalWatch> watch_;
};

// The user's settings kept in a folder of the test's own, so that neither the user's nor another
// run's are touched: the notebook window remembers its place, switches and choices there.
class IsolatedSettings {
  public:
    // Called from initTestCase; false when the folder could not be made.
    bool Isolate();
    // Forgets everything remembered, before and after each test.
    static void Clear();
    QString Folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

// The main window's notebook window, or null before it is opened.
QWidget* NotebookOf(const WindowFixture& fx);

// A control of the notebook window by name; the test stops when it is missing.
template <class T = QWidget>
T* InNotebook(const WindowFixture& fx, const char* name) {
    QWidget* notebook = NotebookOf(fx);
    T* found = notebook ? notebook->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (found == nullptr) {
        qFatal("no %s in the notebook window", name);
    }
    return found;
}

// Makes the window the one the widgets' shortcuts go to: Qt reports the platform's activation
// first and makes it the application's active window after.
bool WaitActive(QWidget* window);

// One key event per character, so that characters outside Latin-1 arrive too.
void TypeText(QWidget* target, const QString& text);

}  // namespace morvela::ui::test
