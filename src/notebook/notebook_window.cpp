/*
 * Builds and drives the notebook window: an equation line, part switches, notes, and a zoomable
 * page in a scroll area, plus commands to copy, print, save, zoom, get help and open a worksheet.
 * Every input (typing, a switch, an equation from the main window, a mode change) produces a whole
 * NotebookState. Composed and Checked copy state_ and change only their own fields. Apply runs the
 * ApplyX steps while the old state_ is still in place, then stores the new state, so steps can
 * compare before and after. Page commands act only on ShownSolution, which is null while the page
 * is stale.
 */
#include "notebook/notebook_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "notebook/flow_layout.h"
#include "notebook/notebook_switches.h"
#include "notebook/page_choices.h"
#include "notebook/page_files.h"
#include "notebook/page_view.h"
#include "notebook/printing.h"
#include "notebook/save_name.h"
#include "notebook/typing_help.h"
#include "notebook/window_place.h"
#include "notebook/worksheet_dialog.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_tasks.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// Zooming in multiplies by 1.25 and zooming out divides by it, clamped to 0.25–4. From 1.0, six
// steps in reach about 3.81, and the seventh is clamped to 4.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4;
// The window's size when no place has been remembered; it is then centred on its screen's
// available area.
constexpr QSize kUsualSize(860, 760);
// A window manager's title bar and borders, until the window has been shown and has its own.
constexpr QMargins kUsualFrame(8, 32, 8, 8);
// How long, in milliseconds, the copied note stays beside the commands after each copy.
constexpr int kCopiedShownMs = 2000;

// Per page format, the file dialog's filter text and the suffix added to a typed name that lacks
// one.
struct SaveKind {
    PageFormat format;
    std::string_view filter;
    const char* suffix;
};

constexpr SaveKind kSaveKinds[] = {
    {PageFormat::Pdf, texts::kPdfFilter, "pdf"},
    {PageFormat::Png, texts::kPngFilter, "png"},
    {PageFormat::Svg, texts::kSvgFilter, "svg"},
};

// Precondition: format has a row in kSaveKinds. Save is only reached with Pdf, Png or Svg.
const SaveKind& SaveKindOf(PageFormat format) {
    return *std::ranges::find(kSaveKinds, format, &SaveKind::format);
}

// The pupil's text with the reader's span in it marked, as rich text.
QString MarkedText(const QString& text, const equation::Span& where) {
    // The span's offset and end count bytes of the UTF-8 text, so the text is cut as bytes and
    // each piece is turned back into a QString.
    const std::string bytes = text.toStdString();
    const auto piece = [&bytes](std::size_t from, std::size_t to) {
        // Both ends are clamped to the text, and to no earlier than from, so a span past the end
        // or reversed yields an empty piece. Example: text "x+" and offset 5 give from = to = 2,
        // an empty piece.
        from = std::min(from, bytes.size());
        to = std::min(std::max(from, to), bytes.size());
        return QString::fromStdString(bytes.substr(from, to - from)).toHtmlEscaped();
    };
    // The span is escaped apart from the text around it, so the span tags added below are the only
    // markup in the result.
    QString marked = piece(where.offset, where.end());
    if (marked.isEmpty()) {
        marked = QStringLiteral("&nbsp;&nbsp;");  // the place where something is missing
    }
    // Example: for text "x^2+=1" with a span at offset 4 of length 1, the result is "x^2+", then
    // "=" inside the highlighted span, then "1".
    return piece(0, where.offset) +
           QStringLiteral("<span style=\"background:#ffd0d0; text-decoration:underline\">") +
           marked + QStringLiteral("</span>") + piece(where.end(), bytes.size());
}

}  // namespace

// The page view starts without a parent. scroll_->setWidget reparents it into the scroll area,
// which owns it from then on.
NotebookWindow::NotebookWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      line_(new QLineEdit(this)),
      message_(new QLabel(this)),
      understood_(new QLabel(this)),
      staleNote_(new QLabel(this)),
      scroll_(new QScrollArea(this)),
      page_(new PageView) {
    setObjectName(QStringLiteral("NotebookWindow"));
    setWindowTitle(FromUtf8(texts::kNotebookTitle));

    line_->setObjectName(QStringLiteral("EquationLine"));
    line_->setPlaceholderText(FromUtf8(texts::kEquationPlaceholder));
    line_->setAccessibleName(FromUtf8(texts::kEquationCaption));
    line_->setAccessibleDescription(FromUtf8(texts::kDescribeEquationLine));
    // Filtered so eventFilter can let the copy key through when the line has no selection, and the
    // window copies the page instead.
    line_->installEventFilter(this);
    auto* caption = new QLabel(FromUtf8(texts::kEquationCaption), this);
    caption->setObjectName(QStringLiteral("EquationCaption"));
    caption->setBuddy(line_);
    message_->setObjectName(QStringLiteral("EquationMessage"));
    // Rich text because ApplyMessage builds HTML to highlight where a read error is. The other
    // notes are plain text, so their contents are never read as markup.
    message_->setTextFormat(Qt::RichText);
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #a01010"));
    message_->hide();
    understood_->setObjectName(QStringLiteral("UnderstoodNote"));
    understood_->setTextFormat(Qt::PlainText);
    understood_->setWordWrap(true);
    understood_->setStyleSheet(QStringLiteral("color: #606060"));
    understood_->hide();
    staleNote_->setObjectName(QStringLiteral("StalePageNote"));
    staleNote_->setTextFormat(Qt::PlainText);
    staleNote_->setWordWrap(true);
    staleNote_->setStyleSheet(QStringLiteral("color: #606060"));  // grey, as the page under it
    staleNote_->hide();

    scroll_->setObjectName(QStringLiteral("PageScroll"));
    scroll_->setWidget(page_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // The page is the stop that Tab reaches and that shows it has the keys, not its frame.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // Always there, so that the width the page is fitted to stays put as the page grows.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The viewport is watched for resizes, to refit the page while fitting_ is set, and for
    // Ctrl+wheel zooming.
    scroll_->viewport()->installEventFilter(this);

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(caption);
    lineRow->addWidget(line_, 1);
    // Made with this as parent, it becomes the window's layout. BuildChecking later reaches it
    // through layout() to insert the editor above scroll_.
    auto* layout = new QVBoxLayout(this);
    // The actions must exist before the toolbar, because BuildToolbar makes one button per action
    // already added to the window.
    BuildActions();
    layout->addWidget(BuildToolbar());
    layout->addLayout(lineRow);
    layout->addWidget(message_);
    layout->addWidget(understood_);
    QWidget* switches = BuildSwitches();
    layout->addWidget(switches);
    layout->addWidget(staleNote_);
    layout->addWidget(scroll_, 1);
    // The parts ApplyMode hides while checking mode is on.
    equationPart_ = {caption, line_, switches};
    auto* modesRow = new QHBoxLayout;  // the modes, and the paper for printing and PDF
    modesRow->addWidget(BuildModes());
    modesRow->addStretch(1);
    modesRow->addWidget(MakePaperSwitch(this));
    // Inserted at index 0, so the mode tabs and the paper switch sit above the toolbar although
    // they are built last.
    layout->insertLayout(0, modesRow);

    // textEdited fires only on the pupil's own edits, not on setText. TakeEquation can therefore
    // fill the line without calling Typed and marking the text as typed.
    connect(line_, &QLineEdit::textEdited, this, &NotebookWindow::Typed);
    // The switches are set before their toggled signals are connected, so this does not run
    // SwitchToggled and write the settings back.
    state_.options = RememberedOptions();
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        // switches_ was filled by walking NotebookSwitches in order, so index i names the same
        // option in both.
        switches_[i]->setChecked(state_.options.*NotebookSwitches()[i].part);
        connect(switches_[i], &QCheckBox::toggled, this, &NotebookWindow::SwitchToggled);
    }
    // Needs the toolbar buttons, the tabs and the paper switch to exist, so it runs after every
    // part is built.
    OrderTabStops();
    // Runs every ApplyX step once, so each part shows the starting state and the options just
    // read.
    Apply(state_);
    line_->setFocus();
    // Placing is done again on each non-spontaneous show in showEvent, when the real frame margins
    // may be known.
    PlaceOnScreen();
}

// Tab in reading order: the line, the switches, the page, the commands, the tabs, the paper.
void NotebookWindow::OrderTabStops() {
    std::vector<QWidget*> stops{line_};
    stops.insert(stops.end(), switches_.begin(), switches_.end());
    stops.push_back(page_);
    for (QAction* action : actions()) {
        // Buttons are found by the name BuildToolbar gives them: the action's object name plus
        // "Button". Actions without a button, such as checkAction_, are skipped.
        if (auto* button =
                findChild<QToolButton*>(action->objectName() + QStringLiteral("Button"))) {
            stops.push_back(button);
        }
    }
    stops.push_back(modes_);
    // The paper switch isn't kept in a member, so it is found by object name. If no child has that
    // name, it is left out of the chain.
    if (auto* paper = findChild<QWidget*>(QStringLiteral("PrintGrid"))) {
        stops.push_back(paper);  // beside the tabs
    }
    // Chains each stop to the next, so Tab moves through them in the order collected above.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        setTabOrder(stops[i - 1], stops[i]);
    }
}

void NotebookWindow::BuildActions() {
    // One row per command: object name, caption, shortcuts, a member to run on trigger, and
    // whether the command needs a current page. The member is null when the command is connected
    // below with an argument.
    struct ActionRow {
        const char* name;
        std::string_view text;
        QList<QKeySequence> keys;
        void (NotebookWindow::*run)();
        bool needsPage;
    };
    using K = QKeySequence;
    // Row order is the order of the toolbar buttons and of their Tab stops, since both walk
    // actions() in the order the actions were added.
    const ActionRow rows[] = {
        {"CopyPage", texts::kCopy, K::keyBindings(K::Copy), &NotebookWindow::Copy, true},
        {"PrintPage", texts::kPrintPreview, K::keyBindings(K::Print), &NotebookWindow::Print, true},
        {"SavePdf", texts::kSavePdf, {K(Qt::CTRL | Qt::Key_S)}, nullptr, true},
        {"SavePng", texts::kSavePng, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, nullptr, true},
        {"SaveSvg", texts::kSaveSvg, {K(Qt::CTRL | Qt::ALT | Qt::Key_S)}, nullptr, true},
        {"ZoomIn",
         texts::kZoomIn,
         {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)},
         nullptr,
         false},
        {"ZoomOut", texts::kZoomOut, K::keyBindings(K::ZoomOut), nullptr, false},
        {"ZoomFit", texts::kZoomFit, {K(Qt::CTRL | Qt::Key_0)}, &NotebookWindow::FitWidth, false},
        {"TypingHelp", texts::kTypingHelp, {K(Qt::Key_F1)}, &NotebookWindow::ShowTypingHelp, false},
        {"Worksheet",
         texts::kWorksheet,
         {K(Qt::CTRL | Qt::Key_T)},
         &NotebookWindow::ShowWorksheet,
         false},
        {"CloseNotebook", texts::kCloseNotebook, {K(Qt::Key_Escape)}, nullptr, false},
    };
    for (const ActionRow& row : rows) {
        auto* action = new QAction(FromUtf8(row.text), this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcuts(row.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // The tip names only the row's first key.
        action->setToolTip(FromUtf8(row.text) + QStringLiteral(" (") +
                           row.keys.front().toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
        addAction(action);
        // Save and zoom rows have no member of their own; they are connected below through lambdas
        // that carry the format or the factor.
        if (row.run != nullptr) {
            connect(action, &QAction::triggered, this, row.run);
        }
        if (row.needsPage) {
            // ApplyPage enables these actions only while ShownSolution is non-null.
            pageActions_.push_back(action);
        }
    }
    // Looks up an action by the object name its row gave it, so the connections below depend on
    // those names staying the same.
    const auto find = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name));
    };
    connect(find("SavePdf"), &QAction::triggered, this, [this] { Save(PageFormat::Pdf); });
    connect(find("SavePng"), &QAction::triggered, this, [this] { Save(PageFormat::Png); });
    connect(find("SaveSvg"), &QAction::triggered, this, [this] { Save(PageFormat::Svg); });
    connect(find("ZoomIn"), &QAction::triggered, this, [this] { ZoomBy(kZoomStep); });
    connect(find("ZoomOut"), &QAction::triggered, this, [this] { ZoomBy(1 / kZoomStep); });
    // Escape closes the window; without delete-on-close this only hides it, and the module can
    // show it again.
    connect(find("CloseNotebook"), &QAction::triggered, this, &QWidget::close);
}

// The commands as buttons in rows that wrap, so that a narrow window shows every one of them.
QWidget* NotebookWindow::BuildToolbar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("NotebookToolbar"));
    auto* flow = new FlowLayout(bar);
    // Only the actions added so far get buttons. BuildModes adds checkAction_ later, so it gets
    // none.
    for (QAction* action : actions()) {
        auto* button = new QToolButton(bar);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        flow->addWidget(button);
    }
    copied_ = new QLabel(FromUtf8(texts::kCopied), bar);
    copied_->setObjectName(QStringLiteral("CopiedNote"));
    copied_->setAccessibleName(FromUtf8(texts::kCopied));
    copied_->hide();
    flow->addWidget(copied_);
    // A single-shot timer: each start in ShowCopied restarts the countdown, so a second copy keeps
    // the note up 2000 ms from the latest copy.
    copiedTimer_ = new QTimer(this);
    copiedTimer_->setSingleShot(true);
    copiedTimer_->setInterval(kCopiedShownMs);
    connect(copiedTimer_, &QTimer::timeout, copied_, &QWidget::hide);
    return bar;
}

// The switches in as many columns as the window's width holds.
QWidget* NotebookWindow::BuildSwitches() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("NotebookSwitches"));
    auto* flow = new FlowLayout(box, FlowLayout::Cells::Columns);
    for (const SwitchRow& row : NotebookSwitches()) {
        auto* check = new QCheckBox(FromUtf8(row.caption), box);
        check->setObjectName(QString::fromLatin1(row.objectName));
        flow->addWidget(check);
        // switches_ keeps the table's order. The constructor, SwitchToggled and ApplySwitches all
        // pair index i with table row i.
        switches_.push_back(check);
    }
    return box;
}

void NotebookWindow::ShowEquation(const QString& equation) {
    // Opened again on the sheet it was closed on: the pupil's own task is still theirs.
    const bool keepTyped = !isVisible() && typed_ && equation == given_;
    // Updated in either case, so the next reopening compares against the latest equation.
    given_ = equation;
    NotebookState next = keepTyped ? state_ : TakeEquation(equation);
    // Showing an equation always returns to the worked-solution mode.
    next.checking = false;
    Apply(std::move(next));
}

void NotebookWindow::Follow(const QString& equation) {
    given_ = equation;
    // While the line holds the pupil's own text, a solve in the main window only updates given_
    // and leaves the line alone.
    if (!typed_) {
        Apply(TakeEquation(equation));
    }
}

NotebookState NotebookWindow::TakeEquation(const QString& equation) {
    // From here the line holds the given equation, so later main-window solves may replace it
    // again.
    typed_ = false;
    line_->setText(equation);
    return Composed(equation);
}

void NotebookWindow::Typed(const QString& text) {
    typed_ = true;
    Apply(Composed(text));
}

void NotebookWindow::SwitchToggled() {
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        // Reads every box rather than only the toggled one, so state_.options always matches the
        // boxes. It writes state_ directly, before Composed copies it.
        state_.options.*NotebookSwitches()[i].part = switches_[i]->isChecked();
    }
    // Stored at once, so a window made later starts with these switches.
    RememberOptions(state_.options);
    // Recomposes the current equation. If that equation still fails to read, the last good page
    // stays and only the error is refreshed.
    Apply(Composed(state_.equation));
}

// The state with equation's page; the rest (the options, the check) as it is.
NotebookState NotebookWindow::Composed(const QString& equation) const {
    NotebookState next = state_;
    next.equation = equation;
    next.error.reset();
    writeup::WriteupOptions options = next.options;
    options.partsFit = true;  // the switches are greyed by it
    // The result holds either a typed solution, with its fit and notes on how the text was read,
    // or a read error.
    auto composed = writeup::ComposeTypedTasks(equation.toStdString(), options);
    if (auto* typed = std::get_if<writeup::TypedSolution>(&composed)) {
        next.page = std::move(typed->solution);
        // pageEquation is the text the page belongs to; once a later text fails to read, it
        // differs from equation. The stale note and the scroll reset use it.
        next.pageEquation = equation;
        next.fit = std::move(typed->fit);
        next.understood.clear();
        for (const auto& understood : typed->understood) {
            next.understood.push_back(QString::fromStdString(writeup::UnderstoodText(understood)));
        }
    } else {
        // page and pageEquation keep their old values here, so the old page stays drawn, greyed as
        // stale.
        next.error = std::get<equation::ReadError>(std::move(composed));  // the last page stays
    }
    return next;
}

void NotebookWindow::Apply(NotebookState state) {
    // The steps read state_ as the state before, so the assignment must come last; ApplyPage
    // compares the two.
    ApplyMode(state);
    ApplyMessage(state);
    ApplyUnderstood(state);
    ApplyCheckMessage(state);
    ApplySwitches(state);
    ApplyStaleNote(state);
    ApplyPage(state);
    state_ = std::move(state);
}

// Each mode has its own page. In checking mode only the checked page is drawn, even if the
// equation mode has one.
const writeup::WorkedSolution* NotebookWindow::DrawnSolution(const NotebookState& state) {
    if (state.checking) {
        return state.checked ? &state.checked->solution : nullptr;
    }
    return state.page ? &*state.page : nullptr;
}

// True when the current mode's latest input failed, so the drawn page is that mode's last good
// one.
bool NotebookWindow::Stale(const NotebookState& state) {
    return state.checking ? state.checkError.has_value() : state.error.has_value();
}

const writeup::WorkedSolution* NotebookWindow::ShownSolution(const NotebookState& state) {
    return Stale(state) ? nullptr : DrawnSolution(state);
}

const Marking& NotebookWindow::ShownMarking(const NotebookState& state) {
    // A static empty marking, so a reference can be returned when nothing is marked.
    static const Marking kUnmarked;
    return state.checking && state.checked ? state.checked->marking : kUnmarked;
}

void NotebookWindow::ApplyPage(const NotebookState& state) {
    const writeup::WorkedSolution* drawn = DrawnSolution(state);
    const writeup::WorkedSolution* before = DrawnSolution(state_);
    // Redraws only when there is a page and its lines or marking differ from the state before. A
    // null drawn page is hidden below instead.
    if (drawn != nullptr && (before == nullptr || drawn->lines != before->lines ||
                             ShownMarking(state) != ShownMarking(state_))) {
        page_->SetSolution(*drawn, ShownMarking(state));
    }
    // A new task is read from its heading.
    const QString task = state.checking ? state.checkedTask : state.pageEquation;
    const QString taskBefore = state_.checking ? state_.checkedTask : state_.pageEquation;
    // Example: switching modes, or a page for "x^2=4" replacing one for "x^2=9", scrolls to the
    // top. A toggled switch keeps the task and the scroll position.
    if (state.checking != state_.checking || task != taskBefore) {
        scroll_->verticalScrollBar()->setValue(0);
    }
    // Example: in equation mode with a read error, drawn is the last page and Stale is true. The
    // page shows greyed, ShownSolution is null, and copy, print and save are disabled.
    page_->SetInactive(Stale(state));
    page_->setVisible(drawn != nullptr);
    const bool current = ShownSolution(state) != nullptr;
    for (QAction* action : pageActions_) {
        action->setEnabled(current);
    }
}

// The note over a greyed page, which the screen reader also hears as the page's description.
void NotebookWindow::ApplyStaleNote(const NotebookState& state) {
    // The note appears only when a page is drawn and stale; with no page there is nothing to mark
    // as out of date.
    const bool shown = DrawnSolution(state) != nullptr && Stale(state);
    const QString note = !shown ? QString()
                         : state.checking
                             ? FromUtf8(texts::kStaleCheckedPage).arg(state.checkedTask)
                             : FromUtf8(texts::kStalePage).arg(state.pageEquation);
    staleNote_->setText(note);
    staleNote_->setVisible(shown);
    // Set only on a change, so the screen reader is not told the same description again.
    if (page_->accessibleDescription() != note) {
        page_->setAccessibleDescription(note);
    }
}

// Each switch enabled where its part applies to the page's task, its tip saying what it adds and,
// where it does not apply, why.
void NotebookWindow::ApplySwitches(const NotebookState& state) {
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        const SwitchRow& row = NotebookSwitches()[i];
        // An empty reason means the part applies. Any other reason disables the box and is added
        // to its tip and accessible description.
        const std::string_view why = state.fit.WhyNot(row.part);
        QString tip = FromUtf8(row.tip);
        if (!why.empty()) {
            tip += FromUtf8(texts::kTipNotApplying).arg(FromUtf8(why));
        }
        switches_[i]->setEnabled(why.empty());
        switches_[i]->setToolTip(tip);
        switches_[i]->setAccessibleDescription(tip);
    }
}

void NotebookWindow::ApplyMessage(const NotebookState& state) {
    // Read errors belong to the equation mode and are hidden while checking, which shows its own
    // message.
    if (!state.error || state.checking) {
        message_->hide();
        message_->clear();
        return;
    }
    // The escaped message is followed by the pupil's text with the error's span highlighted. The
    // accessible name gets the message alone, without markup.
    message_->setText(QString::fromStdString(state.error->message).toHtmlEscaped() +
                      QStringLiteral("<br>") + MarkedText(state.equation, state.error->where));
    message_->setAccessibleName(QString::fromStdString(state.error->message));
    message_->show();
}

void NotebookWindow::ApplyUnderstood(const NotebookState& state) {
    // The notes on how the text was read show only with a current page in equation mode.
    const bool shown = !state.error && !state.checking && !state.understood.isEmpty();
    understood_->setText(shown ? state.understood.join(QLatin1Char('\n')) : QString());
    understood_->setVisible(shown);
}

void NotebookWindow::Copy() {
    const writeup::WorkedSolution* shown = ShownSolution(state_);
    if (shown == nullptr) {
        return;
    }
    // Checking mode copies plain text of the checked solution only. Otherwise the copy carries
    // plain text and HTML with the page's pictures.
    if (state_.checking) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(CheckedPlainText(*state_.checked)));
    } else {
        // setMimeData hands ownership of the data to the clipboard.
        auto* data = new QMimeData;
        data->setText(QString::fromStdString(writeup::RenderPlainText(*shown)));
        data->setHtml(QString::fromStdString(writeup::RenderHtml(*shown, PagePictures(*shown))));
        QGuiApplication::clipboard()->setMimeData(data);
    }
    ShowCopied();
}

// «Скопировано» beside the commands for a moment, and said by the screen reader.
void NotebookWindow::ShowCopied() {
    copied_->show();
    copiedTimer_->start();
    // An Alert event has screen readers speak the note as it appears.
    QAccessibleEvent said(copied_, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

void NotebookWindow::ShowTypingHelp() {
    // Made on first use and kept, so the ExampleChosen connection is made only once.
    if (typingHelp_ == nullptr) {
        auto* help = new TypingHelp(this);
        connect(help, &TypingHelp::ExampleChosen, this, &NotebookWindow::TakeExample);
        typingHelp_ = help;
    }
    typingHelp_->show();
    typingHelp_->raise();
    typingHelp_->activateWindow();
}

// An example of the help put in the line as if the pupil had typed it.
void NotebookWindow::TakeExample(const QString& example) {
    NotebookState next = TakeEquation(example);
    // Set after TakeEquation cleared it, so the example counts as the pupil's text and main-window
    // solves no longer replace it.
    typed_ = true;
    next.checking = false;
    Apply(std::move(next));
}

void NotebookWindow::Print() {
    if (const writeup::WorkedSolution* shown = ShownSolution(state_)) {
        // Copies: the preview's event loop may let the state change under it.
        const writeup::WorkedSolution page = *shown;
        const Marking marking = ShownMarking(state_);
        PrintWithPreview(page, this, marking, RememberedPaper());
    }
}

void NotebookWindow::Save(PageFormat format) {
    // With nothing current shown, the command does nothing.
    if (ShownSolution(state_) == nullptr) {
        return;
    }
    const SaveKind& kind = SaveKindOf(format);
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SavePageDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(FromUtf8(kind.filter));
    dialog.setDefaultSuffix(QString::fromLatin1(kind.suffix));
    dialog.setDirectory(SaveFolder());
    // The proposed file name comes from the shown page, with the kind's suffix, in the folder
    // SaveFolder gives.
    dialog.selectFile(ProposedFileName(*ShownSolution(state_), QString::fromLatin1(kind.suffix)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    RememberSaveFolder(path);
    // Looked up again after the dialog, whose event loop may have changed the state. If nothing is
    // current now, nothing is written and no warning is shown.
    const writeup::WorkedSolution* shown = ShownSolution(state_);
    if (shown != nullptr &&
        !WritePageFile(*shown, format, path, ShownMarking(state_), RememberedPaper())) {
        QMessageBox box(QMessageBox::Warning, FromUtf8(texts::kMessageTitle),
                        FromUtf8(texts::kCannotWrite).arg(path), QMessageBox::Ok, this);
        box.exec();
    }
}

// Tells eventFilter whether the copy key belongs to the watched widget. Any object other than the
// line and the editor counts as having a selection.
bool NotebookWindow::HasSelection(const QObject* input) const {
    if (input == line_) {
        return line_->hasSelectedText();
    }
    // The null check keeps a null watched object from matching checkEditor_ before the editor is
    // made.
    if (input != nullptr && input == checkEditor_) {
        return checkEditor_->textCursor().hasSelection();
    }
    return true;  // not a text of the window's: its keys are its own
}

// Made on its first use; one for the window, shown again as it was left.
void NotebookWindow::ShowWorksheet() {
    if (worksheet_ == nullptr) {
        worksheet_ = new WorksheetDialog(this);
    }
    worksheet_->show();
    worksheet_->raise();
    worksheet_->activateWindow();
}

void NotebookWindow::ZoomBy(double factor) {
    // A manual zoom ends fitting, so later resizes keep the chosen zoom.
    fitting_ = false;
    // Example: a zoom of 3.5 times 1.25 is 4.375, which is clamped to 4.
    page_->SetZoom(std::clamp(page_->Zoom() * factor, kMinZoom, kMaxZoom));
}

void NotebookWindow::FitWidth() {
    fitting_ = true;
    const int room = scroll_->viewport()->width();
    // The zoom is the viewport width over the sheet width, clamped. While fitting_ is set,
    // eventFilter reruns this on each viewport resize.
    page_->SetZoom(std::clamp(room / page_->SheetWidth(), kMinZoom, kMaxZoom));
}

// At its remembered place, or at its usual size in the middle, fitted to its screen.
void NotebookWindow::PlaceOnScreen() {
    // With no screen, the geometry is left as it is.
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    const QRect available = shownOn->availableGeometry();
    QRect wanted(QPoint(), kUsualSize);
    wanted.moveCenter(available.center());
    // A remembered place takes precedence over the centred default.
    wanted = RememberedPlace().value_or(wanted);
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) {
        frame = kUsualFrame;  // not known before the window manager has framed it once
    }
    // The frame margins and the minimum size hint are passed so the fitted place can allow for
    // both.
    setGeometry(FittedPlace(wanted, available, frame, minimumSizeHint()));
}

void NotebookWindow::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system. Only shows asked for by the program
    // place the window again.
    if (!event->spontaneous()) {
        PlaceOnScreen();
    }
    QWidget::showEvent(event);
}

void NotebookWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        // Only a hide asked for by the program, such as closing, saves the geometry; spontaneous
        // hides from the window system do not.
        RememberPlace(geometry());
    }
    QWidget::hideEvent(event);
}

bool NotebookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && fitting_) {
        FitWidth();
    }
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // angleDelta counts eighths of a degree, 120 per usual notch, and the division
            // truncates. Example: a delta of 60 gives 0 steps and no zoom, though the event is
            // still consumed.
            const int steps = wheel->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0) {
                // Example: two notches up multiply the zoom by 1.25^2 = 1.5625; notches down give
                // negative steps and shrink it.
                ZoomBy(std::pow(kZoomStep, steps));
            }
            // Consumed, so the scroll area does not also scroll on Ctrl+wheel.
            return true;
        }
    }
    // With the override ignored, the widget does not claim the key, so it goes on as a shortcut to
    // the window's CopyPage action.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !HasSelection(watched)) {
        // The line and the editor take the copy key even with nothing selected; then it copies
        // the page.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace morvela::ui
