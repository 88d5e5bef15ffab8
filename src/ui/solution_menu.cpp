#include "ui/solution_menu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "solver/writeup/compose.h"
#include "solver/writeup/html_text.h"
#include "solver/writeup/plain_text.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"
#include "ui/writeup_page.h"

namespace morvela::ui {

namespace {

QAction* MakeAction(const QString& text, QKeySequence::StandardKey key, const char* name,
                    QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(key);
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
      copy_(MakeAction(FromUtf8(texts::kCopySolution), QKeySequence::Copy, "CopySolution", this)),
      print_(
          MakeAction(FromUtf8(texts::kPrintSolution), QKeySequence::Print, "PrintSolution", this)) {
    setObjectName(QStringLiteral("SolutionMenu"));
    menu_->setObjectName(QStringLiteral("SolutionMenuPopup"));
    for (QAction* action : {copy_, print_}) {
        menu_->addAction(action);
        window_->addAction(action);  // the shortcuts work while the menu is closed
    }
    connect(copy_, &QAction::triggered, this, &SolutionMenu::Copy);
    connect(print_, &QAction::triggered, this, &SolutionMenu::Print);

    window_->installEventFilter(this);
    for (QLineEdit* field : fields_) {
        field->installEventFilter(this);
    }
}

void SolutionMenu::ShowSolved(SolvedEquation solved) {
    solved_ = std::move(solved);
    copy_->setEnabled(true);
    print_->setEnabled(true);
}

std::optional<writeup::WorkedSolution> SolutionMenu::Solution() const {
    if (!solved_) {
        return std::nullopt;
    }
    return writeup::ComposeWorkedSolution(*solved_);
}

QRect SolutionMenu::Area() const {
    const int top = inputFrame_->geometry().bottom() + 1;
    return {0, top, window_->width(), separator_->geometry().top() - top};
}

bool SolutionMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && watched == window_) {
        // Right clicks on the solution labels come here too: plain labels pass them on.
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (!Area().contains(request->pos())) {
            return false;
        }
        menu_->popup(request->globalPos());
        request->accept();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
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
    const auto solution = Solution();
    if (!solution) {
        return;
    }
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(writeup::RenderPlainText(*solution)));
    data->setHtml(QString::fromStdString(writeup::RenderHtml(*solution)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void SolutionMenu::Print() {
    const auto solution = Solution();
    if (!solution) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(texts::kProgramName));
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() == QDialog::Accepted) {
        PrintWorkedSolution(*solution, printer);
    }
}

}  // namespace morvela::ui
