// The module's one exported symbol: the interface the program calls it through.
#include <QAccessible>
#include <QPointer>

#include "notebook/notebook_window.h"
#include "notebook/page_accessible.h"
#include "notebook/page_choices.h"
#include "notebook/page_files.h"
#include "notebook/printing.h"
#include "ui/notebook_module.h"

namespace morvela::ui {
namespace {

class Notebook final : public NotebookModule {
  public:
    Notebook() { QAccessible::installFactory(PageAccessibleFactory); }

    QWidget* OpenNotebook(QWidget* owner, const QString& equation) override {
        const bool fresh = window_ == nullptr || window_->parentWidget() != owner;
        if (fresh) {
            delete window_.data();
            window_ = new NotebookWindow(owner);
        }
        // Asked for while open, it shows the equation. Closed and opened again on the equation it
        // was last given, or on none, it is as the pupil left it: what they typed, the mode, the
        // check.
        if (fresh || (!equation.isEmpty() && (window_->isVisible() || equation != given_))) {
            window_->ShowEquation(equation);
            given_ = equation;
        }
        window_->show();
        window_->raise();
        window_->activateWindow();
        return window_;
    }

    void MainWindowSolved(const QString& equation) override {
        if (window_ != nullptr && window_->isVisible()) {
            window_->Follow(equation);
            given_ = equation;
        }
    }

    void Print(const writeup::WorkedSolution& solution, QWidget* parent) override {
        PrintWithDialog(solution, parent, RememberedPaper());
    }

    QByteArray PageBytes(const writeup::WorkedSolution& solution, PageFormat format) override {
        return PageFileBytes(solution, format);
    }

    QByteArray DocumentsBytes(const std::vector<writeup::WorkedSolution>& documents,
                              PageFormat format) override {
        return DocumentsFileBytes(documents, format);
    }

  private:
    QPointer<NotebookWindow> window_;
    QString given_;  // the main window's equation the window last showed or was told of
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
