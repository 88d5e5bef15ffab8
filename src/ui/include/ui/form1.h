// The main window: the coefficient fields, the commands, the solution slots and the site link.
// It holds no logic about equations: its slots hand the field texts to the solver and show what
// the solver returns.
#pragma once

#include <QWidget>
#include <array>
#include <string_view>

#include "solver/solution_sheet.h"
#include "solver/solver_state.h"
#include "ui/control_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvela::ui {

class LinkLabel;
class SolutionMenu;

class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);

    // An equation typed as text (the command line's): its coefficients solved in the fields when
    // it is quadratic and the fields take them, and the notebook window opened on it.
    void OpenTyped(const QString& equation);
    // The notebook window as the solution area's menu opens it: on the fields' equation when they
    // hold one, else as it was left (empty the first time).
    void OpenNotebook();

  protected:
    // The bare window surface (lines included, as they take no mouse events).
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void TakeControls(const CreatedControls& controls);
    void ConnectControls();
    void SetFocusOrder();

    void RunSolve();
    void RunSolveThenFactorize();
    void ShowMessage(std::string_view text);
    void ApplySheet(const SolutionSheet& sheet);
    void OpenSite();

    SolverState state_;
    std::array<QLineEdit*, 3> fields_{};
    std::array<QWidget*, kSlotCount> slots_{};      // in Slot order
    std::array<QLabel*, kSlotCount> slotLabels_{};  // the same, null for the drawn lines
    QLabel* equationTemplate_ = nullptr;
    QPushButton* solveButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* factorButton_ = nullptr;
    LinkLabel* link_ = nullptr;
    SolutionMenu* solutionMenu_ = nullptr;
};

}  // namespace morvela::ui
