// The context menu of the main window's solution area, with "Копировать решение" (the worked
// solution on the clipboard as plain text and as HTML), "Печать…" (the print dialog, then an
// exercise-book page) and "Подробное решение…" (the notebook window on the equation of the sheet;
// a double click on the solution area opens it too). They act on the sheet shown, that is on the
// last solve that gave one, and are disabled while no sheet is shown. Their shortcuts work
// anywhere in the window, except that the copy shortcut in a field with selected text stays the
// field's own copy. Printing and the notebook window load their module on first use.
#pragma once

#include <QObject>
#include <QRect>
#include <array>
#include <optional>

#include "solver/solved_equation.h"
#include "solver/writeup/model/worked_solution.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace morvela::ui {

class NotebookModule;

class SolutionMenu : public QObject {
    Q_OBJECT
  public:
    // inputFrame and separator bound the solution area from above and from below.
    SolutionMenu(QWidget* window, const std::array<QLineEdit*, 3>& fields, QWidget* inputFrame,
                 QWidget* separator);

    // The solve whose sheet the window now shows; its write-up is composed when it is copied or
    // printed. An open notebook window follows it.
    void ShowSolved(SolvedEquation solved);

    // Opens the notebook window on a typed equation.
    void OpenNotebook(const QString& equation);

    // Where a right click opens the menu: the window's width, from below the input frame down to
    // the separator above the buttons.
    QRect Area() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Copy();
    void Print();
    void OpenDetailed();
    // The module, loaded if need be; null after saying in a message box why it cannot be.
    NotebookModule* Module();
    // The model solution of the equation last solved, composed from its coefficients' texts
    // when it is copied or printed: with the graph for the printed page, without it for the
    // clipboard's text.
    std::optional<writeup::WorkedSolution> Solution(bool withGraph) const;

    QWidget* window_;
    std::array<QLineEdit*, 3> fields_;
    QWidget* inputFrame_;
    QWidget* separator_;
    QMenu* menu_;
    QAction* copy_;
    QAction* print_;
    QAction* detailed_;

    std::optional<SolvedEquation> solved_;
};

}  // namespace morvela::ui
