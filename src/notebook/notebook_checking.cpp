// The notebook window's checking mode: the tabs and the key that switch to it, the editor the
// pupil writes the solution in, made the first time the mode is used, and what the mode shows.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "notebook/notebook_window.h"
#include "notebook/page_view.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

constexpr int kPageShare = 2;  // of the height the editor and the page share, the editor has one
constexpr int kCheckingTab = 1;

QKeySequence CheckKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_G);
}

// Renamed only when the name changes: each renaming is announced to the screen reader.
void RenameForReader(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

}  // namespace

QWidget* NotebookWindow::BuildModes() {
    modes_ = new QTabBar(this);
    modes_->setObjectName(QStringLiteral("NotebookModes"));
    modes_->addTab(FromUtf8(texts::kWorkedSolutionTab));
    modes_->addTab(FromUtf8(texts::kCheckSolution));
    modes_->setTabToolTip(kCheckingTab, FromUtf8(texts::kCheckSolution) + QStringLiteral(" (") +
                                            CheckKey().toString(QKeySequence::NativeText) +
                                            QStringLiteral(")"));
    modes_->setExpanding(false);
    modes_->setDrawBase(false);
    connect(modes_, &QTabBar::currentChanged, this,
            [this](int tab) { CheckToggled(tab == kCheckingTab); });
    checkAction_ = new QAction(FromUtf8(texts::kCheckSolution), this);
    checkAction_->setObjectName(QStringLiteral("CheckSolution"));
    checkAction_->setCheckable(true);
    checkAction_->setShortcut(CheckKey());
    checkAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(checkAction_);
    // Triggered, not toggled: only the pupil's switching is input; Apply sets the state shown.
    connect(checkAction_, &QAction::triggered, this, &NotebookWindow::CheckToggled);
    return modes_;
}

void NotebookWindow::BuildChecking() {
    checkEditor_ = new QPlainTextEdit(this);
    checkEditor_->setObjectName(QStringLiteral("CheckEditor"));
    checkEditor_->setPlaceholderText(FromUtf8(texts::kCheckPlaceholder));
    checkEditor_->setAccessibleName(FromUtf8(texts::kCheckEditorName));
    checkEditor_->setAccessibleDescription(FromUtf8(texts::kDescribeCheckEditor));
    checkEditor_->setTabChangesFocus(true);
    checkEditor_->setLineWrapMode(QPlainTextEdit::NoWrap);  // a row of the editor is a line
    checkMessage_ = new QLabel(this);
    checkMessage_->setObjectName(QStringLiteral("CheckMessage"));
    checkMessage_->setTextFormat(Qt::PlainText);
    checkMessage_->setWordWrap(true);
    checkMessage_->setStyleSheet(QStringLiteral("color: #a01010"));
    checkMessage_->hide();

    auto* column = static_cast<QVBoxLayout*>(layout());
    const int at = column->indexOf(scroll_);
    column->insertWidget(at, checkEditor_, 1);
    column->insertWidget(at + 1, checkMessage_);
    column->setStretchFactor(scroll_, kPageShare);
    setTabOrder(modes_, checkEditor_);  // the editor where the line is in the other mode
    connect(checkEditor_, &QPlainTextEdit::textChanged, this, &NotebookWindow::CheckTyped);
    checkEditor_->installEventFilter(this);
}

void NotebookWindow::CheckToggled(bool on) {
    if (on && checkEditor_ == nullptr) {
        BuildChecking();
    }
    // The editor's text changes only in this mode: checked once when it is first entered.
    const bool unchecked = !state_.checked && !state_.checkError;
    NotebookState next = on && unchecked ? Checked() : state_;
    next.checking = on;
    Apply(std::move(next));
    if (on) {
        checkEditor_->setFocus();
    } else {
        line_->setFocus();
    }
}

void NotebookWindow::CheckTyped() {
    Apply(Checked());
}

// The state with the editor's text checked; the rest as it is.
NotebookState NotebookWindow::Checked() const {
    NotebookState next = state_;
    const QString text = checkEditor_->toPlainText();
    check::CheckResult result = check::CheckSolution(text.toStdString());
    if (result.report) {
        next.checked = CheckedPageOf(*result.report);
        next.checkedTask = text.section(u'\n', 0, 0).trimmed();
        next.checkError.reset();
    } else {
        next.checkError = std::move(result.error);  // the last page checked stays, greyed
    }
    return next;
}

void NotebookWindow::ApplyMode(const NotebookState& state) {
    {
        const QSignalBlocker quietKey(checkAction_);
        const QSignalBlocker quietTabs(modes_);
        checkAction_->setChecked(state.checking);
        modes_->setCurrentIndex(state.checking ? kCheckingTab : 0);
    }
    for (QWidget* part : equationPart_) {
        part->setVisible(!state.checking);
    }
    if (checkEditor_ != nullptr) {
        checkEditor_->setVisible(state.checking);
    }
    setWindowTitle(FromUtf8(state.checking ? texts::kCheckTitle : texts::kNotebookTitle));
    RenameForReader(page_,
                    FromUtf8(state.checking ? texts::kDescribeCheckedPage : texts::kDescribePage));
}

void NotebookWindow::ApplyCheckMessage(const NotebookState& state) {
    if (checkMessage_ == nullptr) {
        return;
    }
    const bool shown = state.checking && state.checkError;
    const QString message = shown ? QString::fromStdString(state.checkError->message) : QString();
    checkMessage_->setText(message);
    RenameForReader(checkMessage_, message);
    checkMessage_->setVisible(shown);
}

}  // namespace morvela::ui
