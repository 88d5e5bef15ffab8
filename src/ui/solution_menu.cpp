/*
 * Gives the window's solution area a context menu and shortcuts for copying, printing and opening
 * the worked solution in a notebook window from a separately loaded module. ShowSolved stores the
 * last solved equation and enables copying and printing. Copy and Print compose the worked
 * solution from that stored equation. The detailed entry opens the notebook on what the fields
 * hold at that moment. An event filter on the window and the three fields handles right clicks,
 * double clicks and tooltips inside the band between the input frame and the separator, and
 * decides whether a field or the window shortcut gets the copy key.
 */
#include "ui/solution_menu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

#include "solver/input_check.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/methods/fields_equation.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "ui/notebook_module.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {

namespace {

// Every action starts disabled. It triggers only while its window is active, because the
// constructor adds each one to the window.
QAction* MakeAction(const QString& text, const QList<QKeySequence>& keys, const char* name,
                    QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    return action;
}

}  // namespace

SolutionMenu::SolutionMenu(QWidget* window, const std::array<QLineEdit*, 3>& fields,
                           QWidget* inputFrame, QWidget* separator)
    : QObject(window),
      window_(window),
      fields_(fields),
      inputFrame_(inputFrame),
      separator_(separator),
      menu_(new QMenu(window)),
      copy_(MakeAction(FromUtf8(texts::kCopySolution),
                       QKeySequence::keyBindings(QKeySequence::Copy), "CopySolution", this)),
      print_(MakeAction(FromUtf8(texts::kPrintSolution),
                        QKeySequence::keyBindings(QKeySequence::Print), "PrintSolution", this)),
      detailed_(MakeAction(FromUtf8(texts::kDetailedSolution),
                           {QKeySequence(FromUtf8(texts::kDetailedSolutionKey))},
                           "DetailedSolution", this)) {
    setObjectName(QStringLiteral("SolutionMenu"));
    menu_->setObjectName(QStringLiteral("SolutionMenuPopup"));
    for (QAction* action : {copy_, print_, detailed_}) {
        menu_->addAction(action);
        window_->addAction(action);  // the shortcuts work while the menu is closed
    }
    connect(copy_, &QAction::triggered, this, &SolutionMenu::Copy);
    connect(print_, &QAction::triggered, this, &SolutionMenu::Print);
    connect(detailed_, &QAction::triggered, this, &SolutionMenu::OpenNotebookOnFields);
    // The notebook solves any equation or inequality: it opens before anything was solved.
    detailed_->setEnabled(true);

    // The fields are watched as well, since a focused line edit gets the copy key's
    // ShortcutOverride before the window shortcut could fire.
    window_->installEventFilter(this);
    for (QLineEdit* field : fields_) {
        field->installEventFilter(this);
    }
}

void SolutionMenu::ShowSolved(SolvedEquation solved) {
    // From the first solve on, copy and print stay enabled; nothing here disables them again.
    solved_ = std::move(solved);
    for (QAction* action : {copy_, print_}) {
        action->setEnabled(true);
    }
    // Only a notebook window already open follows: the module is not loaded for it.
    if (NotebookModule* module = LoadedNotebookModule()) {
        module->MainWindowSolved(QString::fromStdString(writeup::FieldsEquationText(solved_->texts)));
    }
}

void SolutionMenu::OpenNotebook(const QString& equation) {
    // Module loads on first use; when loading fails it has already shown the warning, so no
    // notebook opens.
    if (NotebookModule* module = Module()) {
        module->OpenNotebook(window_, equation);
    }
}

void SolutionMenu::OpenDetailed() {
    // Used by the double click: opens the stored solved equation, not the field texts, which may
    // have been edited since.
    if (solved_) {
        OpenNotebook(QString::fromStdString(writeup::FieldsEquationText(solved_->texts)));
    }
}

void SolutionMenu::OpenNotebookOnFields() {
    OpenNotebook(FieldsEquation());
}

QString SolutionMenu::FieldsEquation() const {
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        texts[i] = fields_[i]->text().toStdString();
    }
    const CheckResult check = CheckInput({texts[0], texts[1], texts[2]});
    // Input that fails the check or raises any message gives an empty text, and the notebook is
    // opened with that.
    if (!check.passed || !check.messages.empty()) {
        return {};
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Fields the check marks for filling are set to 0, so the text matches the equation the
        // solve would compose.
        if (check.fillWithZero[i]) {
            texts[i].assign(1, '0');  // as the solve would fill it
        }
    }
    return QString::fromStdString(writeup::FieldsEquationText(texts));
}

NotebookModule* SolutionMenu::Module() {
    QString error;
    NotebookModule* module = LoadNotebookModule(&error);
    if (module == nullptr) {
        // The warning shows the fixed missing-module text followed by the loader's error string.
        QMessageBox box(QMessageBox::Warning, FromUtf8(texts::kMessageTitle),
                        FromUtf8(texts::kNotebookMissing) + error, QMessageBox::Ok, window_);
        box.exec();
    }
    return module;
}

std::optional<writeup::WorkedSolution> SolutionMenu::Solution(bool withGraph) const {
    if (!solved_) {
        return std::nullopt;
    }
    // Composed anew from the stored field texts on every call; only printing asks for the graph.
    writeup::WriteupOptions options;
    options.graph = withGraph;
    return writeup::ComposeFieldsSolution(solved_->texts, options);
}

QRect SolutionMenu::Area() const {
    // Full window width, from the row below the input frame to the separator's top: a frame bottom
    // of 119 and a separator top of 300 give y 120, height 180.
    const int top = inputFrame_->geometry().bottom() + 1;
    return {0, top, window_->width(), separator_->geometry().top() - top};
}

bool SolutionMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && watched == window_) {
        // Right clicks on the solution labels come here too: plain labels pass them on.
        auto* request = static_cast<QContextMenuEvent*>(event);
        // Outside the area the event goes on to the window as usual.
        if (!Area().contains(request->pos())) {
            return false;
        }
        menu_->popup(request->globalPos());
        request->accept();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == window_) {
        // Double clicks on the labels come here too, like right clicks.
        auto* click = static_cast<QMouseEvent*>(event);
        // Without a solution the double click passes on to the window.
        if (click->button() == Qt::LeftButton && solved_ &&
            Area().contains(click->position().toPoint())) {
            OpenDetailed();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::ToolTip && watched == window_) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (Area().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), FromUtf8(texts::kSolutionAreaTip), window_);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // A selection in any of the three fields counts, whether that field has the focus or not.
        const bool selection = std::ranges::any_of(
            fields_, [](const QLineEdit* field) { return field->hasSelectedText(); });
        if (selection && watched == window_) {
            // Selected text in a field that does not have the focus: the key copies nothing,
            // as before.
            event->accept();
            return true;
        }
        if (!selection && watched != window_) {
            // A field takes the copy key even with nothing selected; let the shortcut have it.
            event->ignore();
            return true;
        }
    }
    return false;
}

void SolutionMenu::Copy() {
    const auto solution = Solution(false);
    if (!solution) {
        return;
    }
    // The clipboard takes ownership of the mime data, which carries a plain and an HTML rendering
    // so the target can take the richer one.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(writeup::RenderPlainText(*solution)));
    data->setHtml(QString::fromStdString(writeup::RenderHtml(*solution)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void SolutionMenu::Print() {
    // Printing includes the graph and goes through the notebook module, so without the module only
    // the warning appears.
    const auto solution = Solution(true);
    if (!solution) {
        return;
    }
    if (NotebookModule* module = Module()) {
        module->Print(*solution, window_);
    }
}

}  // namespace morvela::ui
