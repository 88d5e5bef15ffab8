// The module's one exported symbol: the interface the program calls it through.
#include <QAccessible>
#include <QPointer>
#include <variant>

#include "solver/writeup/typed_equation.h"
#include "ui/notebook_module.h"
#include "ui/notebook_window.h"
#include "ui/page_accessible.h"
#include "ui/page_files.h"
#include "ui/printing.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

class Notebook final : public NotebookModule {
  public:
    Notebook() { QAccessible::installFactory(PageAccessibleFactory); }

    QWidget* OpenNotebook(QWidget* owner, const QString& equation) override {
        if (window_ == nullptr || window_->parentWidget() != owner) {
            delete window_.data();
            window_ = new NotebookWindow(owner);
        }
        window_->ShowEquation(equation);
        window_->show();
        window_->raise();
        window_->activateWindow();
        return window_;
    }

    void MainWindowSolved(const QString& equation) override {
        if (window_ != nullptr && window_->isVisible()) {
            window_->Follow(equation);
        }
    }

    void Print(const writeup::WorkedSolution& solution, QWidget* parent) override {
        PrintWithDialog(solution, parent);
    }

    PageWritten WritePages(const QString& equation, const std::vector<PageFile>& files) override {
        auto composed = writeup::ComposeTypedEquation(equation.toStdString());
        if (auto* error = std::get_if<equation::ReadError>(&composed)) {
            return {PageWritten::Outcome::UnreadEquation, QString::fromStdString(error->message)};
        }
        const auto& typed = std::get<writeup::TypedSolution>(composed);
        for (const PageFile& file : files) {
            if (!WritePageFile(typed.solution, file.format, file.path)) {
                return {PageWritten::Outcome::NotWritten,
                        FromUtf8(texts::kCannotWrite).arg(file.path)};
            }
        }
        return {};
    }

  private:
    QPointer<NotebookWindow> window_;
};

}  // namespace
}  // namespace morvela::ui

extern "C" Q_DECL_EXPORT morvela::ui::NotebookModule* morvela_notebook_module() {
    // Made on the first call and never deleted: the module stays loaded until the program ends.
    static auto* module = new morvela::ui::Notebook;
    return module;
}
