// The context menu of the main window's solution area, with "Копировать решение" (the worked
// solution on the clipboard as plain text and as HTML), "Печать…" (the print dialog, then an
// exercise-book page) and "Подробное решение…" (the notebook window, where any equation or
// inequality is solved). Copy and print act on the sheet shown, that is on the last solve that
// gave one, and are disabled while no sheet is shown. The notebook opens at any time: on the
// equation the fields hold when they hold a valid one, else as it was left, empty the first time;
// a double click on the solution shown opens it on the sheet's equation. The shortcuts work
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

    // Opens the notebook window on a typed equation; an empty one leaves the window's line as it
    // was.
    void OpenNotebook(const QString& equation);
    // Opens it as the menu's item does: on the fields' equation, if they hold a valid one.
    void OpenNotebookOnFields();

    // Where a right click opens the menu: the window's width, from below the input frame down to
    // the separator above the buttons.
    QRect Area() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Copy();
    void Print();
    void OpenDetailed();
    // The equation of the three fields as the notebook's line writes it, empty B and C being 0;
    // empty when the fields would not solve.
    QString FieldsEquation() const;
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
