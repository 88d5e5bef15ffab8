#include "notebook/notebook_window.h"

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
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "notebook/notebook_switches.h"
#include "notebook/page_choices.h"
#include "notebook/page_files.h"
#include "notebook/page_view.h"
#include "notebook/printing.h"
#include "notebook/save_name.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_tasks.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4;
constexpr int kInitialWidth = 860;
constexpr int kInitialHeight = 760;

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

const SaveKind& SaveKindOf(PageFormat format) {
    return *std::ranges::find(kSaveKinds, format, &SaveKind::format);
}

// The pupil's text with the reader's span in it marked, as rich text.
QString MarkedText(const QString& text, const equation::Span& where) {
    const std::string bytes = text.toStdString();
    const auto piece = [&bytes](std::size_t from, std::size_t to) {
        from = std::min(from, bytes.size());
        to = std::min(std::max(from, to), bytes.size());
        return QString::fromStdString(bytes.substr(from, to - from)).toHtmlEscaped();
    };
    QString marked = piece(where.offset, where.end());
    if (marked.isEmpty()) {
        marked = QStringLiteral("&nbsp;&nbsp;");  // the place where something is missing
    }
    return piece(0, where.offset) +
           QStringLiteral("<span style=\"background:#ffd0d0; text-decoration:underline\">") +
           marked + QStringLiteral("</span>") + piece(where.end(), bytes.size());
}

}  // namespace

NotebookWindow::NotebookWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      line_(new QLineEdit(this)),
      message_(new QLabel(this)),
      scroll_(new QScrollArea(this)),
      page_(new PageView) {
    setObjectName(QStringLiteral("NotebookWindow"));
    setWindowTitle(FromUtf8(texts::kNotebookTitle));
    resize(kInitialWidth, kInitialHeight);

    line_->setObjectName(QStringLiteral("EquationLine"));
    line_->setPlaceholderText(FromUtf8(texts::kEquationPlaceholder));
    line_->setAccessibleName(FromUtf8(texts::kEquationCaption));
    line_->setAccessibleDescription(FromUtf8(texts::kDescribeEquationLine));
    line_->installEventFilter(this);
    auto* caption = new QLabel(FromUtf8(texts::kEquationCaption), this);
    caption->setObjectName(QStringLiteral("EquationCaption"));
    caption->setBuddy(line_);
    message_->setObjectName(QStringLiteral("EquationMessage"));
    message_->setTextFormat(Qt::RichText);
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #a01010"));
    message_->hide();

    scroll_->setObjectName(QStringLiteral("PageScroll"));
    scroll_->setWidget(page_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Always there, so that the width the page is fitted to stays put as the page grows.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->viewport()->installEventFilter(this);

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(caption);
    lineRow->addWidget(line_, 1);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("NotebookToolbar"));
    layout->setMenuBar(toolbar);
    layout->addLayout(lineRow);
    layout->addWidget(message_);
    QWidget* switches = BuildSwitches();
    layout->addWidget(switches);
    layout->addWidget(scroll_, 1);
    equationPart_ = {caption, line_, switches};

    BuildActions();
    for (QAction* action : actions()) {
        toolbar->addAction(action);
        toolbar->widgetForAction(action)->setObjectName(action->objectName() +
                                                        QStringLiteral("Button"));
    }
    auto* modesRow = new QHBoxLayout;  // the modes, and the paper for printing and PDF
    modesRow->addWidget(BuildModes());
    modesRow->addStretch(1);
    modesRow->addWidget(MakePaperSwitch(this));
    layout->insertLayout(0, modesRow);

    connect(line_, &QLineEdit::textEdited, this, &NotebookWindow::Typed);
    state_.options = RememberedOptions();
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        switches_[i]->setChecked(state_.options.*NotebookSwitches()[i].part);
        connect(switches_[i], &QCheckBox::toggled, this, &NotebookWindow::SwitchToggled);
    }
    Apply(state_);
    line_->setFocus();
}

void NotebookWindow::BuildActions() {
    struct ActionRow {
        const char* name;
        std::string_view text;
        QList<QKeySequence> keys;
        void (NotebookWindow::*run)();
        bool needsPage;
    };
    using K = QKeySequence;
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
        {"CloseNotebook", texts::kCloseNotebook, {K(Qt::Key_Escape)}, nullptr, false},
    };
    for (const ActionRow& row : rows) {
        auto* action = new QAction(FromUtf8(row.text), this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcuts(row.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(FromUtf8(row.text) + QStringLiteral(" (") +
                           row.keys.front().toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
        addAction(action);
        if (row.run != nullptr) {
            connect(action, &QAction::triggered, this, row.run);
        }
        if (row.needsPage) {
            pageActions_.push_back(action);
        }
    }
    const auto find = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name));
    };
    connect(find("SavePdf"), &QAction::triggered, this, [this] { Save(PageFormat::Pdf); });
    connect(find("SavePng"), &QAction::triggered, this, [this] { Save(PageFormat::Png); });
    connect(find("SaveSvg"), &QAction::triggered, this, [this] { Save(PageFormat::Svg); });
    connect(find("ZoomIn"), &QAction::triggered, this, [this] { ZoomBy(kZoomStep); });
    connect(find("ZoomOut"), &QAction::triggered, this, [this] { ZoomBy(1 / kZoomStep); });
    connect(find("CloseNotebook"), &QAction::triggered, this, &QWidget::close);
}

QWidget* NotebookWindow::BuildSwitches() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("NotebookSwitches"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    constexpr int kColumns = 4;
    int i = 0;
    for (const SwitchRow& row : NotebookSwitches()) {
        auto* check = new QCheckBox(FromUtf8(row.caption), box);
        check->setObjectName(QString::fromLatin1(row.objectName));
        grid->addWidget(check, i / kColumns, i % kColumns);
        switches_.push_back(check);
        ++i;
    }
    return box;
}

void NotebookWindow::ShowEquation(const QString& equation) {
    NotebookState next = TakeEquation(equation);
    next.checking = false;
    Apply(std::move(next));
}

void NotebookWindow::Follow(const QString& equation) {
    if (!typed_) {
        Apply(TakeEquation(equation));
    }
}

NotebookState NotebookWindow::TakeEquation(const QString& equation) {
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
        state_.options.*NotebookSwitches()[i].part = switches_[i]->isChecked();
    }
    RememberOptions(state_.options);
    Apply(Composed(state_.equation));
}

// The state with equation's page; the rest (the options, the check) as it is.
NotebookState NotebookWindow::Composed(const QString& equation) const {
    NotebookState next = state_;
    next.equation = equation;
    next.error.reset();
    auto composed = writeup::ComposeTypedTasks(equation.toStdString(), next.options);
    if (auto* typed = std::get_if<writeup::TypedSolution>(&composed)) {
        next.page = std::move(typed->solution);
    } else {
        next.error = std::get<equation::ReadError>(std::move(composed));  // the last page stays
    }
    return next;
}

void NotebookWindow::Apply(NotebookState state) {
    ApplyMode(state);
    ApplyMessage(state);
    ApplyCheckMessage(state);
    ApplyPage(state);
    state_ = std::move(state);
}

const writeup::WorkedSolution* NotebookWindow::ShownSolution(const NotebookState& state) {
    if (state.checking) {
        return state.checked ? &state.checked->solution : nullptr;
    }
    return state.page ? &*state.page : nullptr;
}

const Marking& NotebookWindow::ShownMarking(const NotebookState& state) {
    static const Marking kUnmarked;
    return state.checking && state.checked ? state.checked->marking : kUnmarked;
}

void NotebookWindow::ApplyPage(const NotebookState& state) {
    const writeup::WorkedSolution* shown = ShownSolution(state);
    const writeup::WorkedSolution* before = ShownSolution(state_);
    if (shown != nullptr && (before == nullptr || shown->lines != before->lines ||
                             ShownMarking(state) != ShownMarking(state_))) {
        page_->SetSolution(*shown, ShownMarking(state));
    }
    page_->setVisible(shown != nullptr);
    for (QAction* action : pageActions_) {
        action->setEnabled(shown != nullptr);
    }
}

void NotebookWindow::ApplyMessage(const NotebookState& state) {
    if (!state.error || state.checking) {
        message_->hide();
        message_->clear();
        return;
    }
    message_->setText(QString::fromStdString(state.error->message).toHtmlEscaped() +
                      QStringLiteral("<br>") + MarkedText(state.equation, state.error->where));
    message_->setAccessibleName(QString::fromStdString(state.error->message));
    message_->show();
}

void NotebookWindow::Copy() {
    if (state_.checking) {
        if (state_.checked) {
            QGuiApplication::clipboard()->setText(
                QString::fromStdString(CheckedPlainText(*state_.checked)));
        }
        return;
    }
    if (!state_.page) {
        return;
    }
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(writeup::RenderPlainText(*state_.page)));
    data->setHtml(
        QString::fromStdString(writeup::RenderHtml(*state_.page, PagePictures(*state_.page))));
    QGuiApplication::clipboard()->setMimeData(data);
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
    dialog.selectFile(ProposedFileName(*ShownSolution(state_), QString::fromLatin1(kind.suffix)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    RememberSaveFolder(path);
    const writeup::WorkedSolution* shown = ShownSolution(state_);
    if (shown != nullptr &&
        !WritePageFile(*shown, format, path, ShownMarking(state_), RememberedPaper())) {
        QMessageBox box(QMessageBox::Warning, FromUtf8(texts::kMessageTitle),
                        FromUtf8(texts::kCannotWrite).arg(path), QMessageBox::Ok, this);
        box.exec();
    }
}

bool NotebookWindow::HasSelection(const QObject* input) const {
    if (input == line_) {
        return line_->hasSelectedText();
    }
    if (input != nullptr && input == checkEditor_) {
        return checkEditor_->textCursor().hasSelection();
    }
    return true;  // not a text of the window's: its keys are its own
}

void NotebookWindow::ZoomBy(double factor) {
    fitting_ = false;
    page_->SetZoom(std::clamp(page_->Zoom() * factor, kMinZoom, kMaxZoom));
}

void NotebookWindow::FitWidth() {
    fitting_ = true;
    const int room = scroll_->viewport()->width();
    page_->SetZoom(std::clamp(room / page_->SheetWidth(), kMinZoom, kMaxZoom));
}

bool NotebookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && fitting_) {
        FitWidth();
    }
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int steps = wheel->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0) {
                ZoomBy(std::pow(kZoomStep, steps));
            }
            return true;
        }
    }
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
