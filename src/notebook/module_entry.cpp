// The module's one exported symbol: the interface the program calls it through.
#include <QAccessible>
#include <QPointer>

#include "ui/notebook_module.h"
#include "notebook/notebook_window.h"
#include "notebook/page_accessible.h"
#include "notebook/page_files.h"
#include "notebook/printing.h"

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

    QByteArray PageBytes(const writeup::WorkedSolution& solution, PageFormat format) override {
        return PageFileBytes(solution, format);
    }

  private:
    QPointer<NotebookWindow> window_;
};

}  // namespace
}  // namespace morvela::ui

extern "C" Q_DECL_EXPORT const char* morvela_notebook_stamp() {
    return morvela::ui::kBuildStamp;
}

extern "C" Q_DECL_EXPORT morvela::ui::NotebookModule* morvela_notebook_module() {
    // Made on the first call and never deleted: the module stays loaded until the program ends.
    static auto* module = new morvela::ui::Notebook;
    return module;
}
