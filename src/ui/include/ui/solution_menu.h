// The context menu of the main window's solution area, with "Копировать решение" (the worked
// solution on the clipboard as plain text and as HTML) and "Печать…" (the print dialog, then an
// exercise-book page). Both act on the sheet shown, that is on the last solve that gave one, and
// are disabled while no sheet is shown. Their shortcuts work anywhere in the window, except that
// the copy shortcut in a field with selected text stays the field's own copy.
#pragma once

#include <QObject>
#include <QRect>
#include <array>
#include <optional>
#include <string>

#include "solver/writeup/worked_solution.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace morvela::ui {

class SolutionMenu : public QObject {
    Q_OBJECT
  public:
    SolutionMenu(QWidget* window, const std::array<QLineEdit*, 3>& fields);

    // The field texts of the solve whose sheet the window now shows.
    void ShowSheetOf(const std::array<std::string, 3>& texts);

    // Where a right click opens the menu: the window's width, from below the input frame down to
    // the separator above the buttons.
    QRect Area() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Copy();
    void Print();

    QWidget* window_;
    std::array<QLineEdit*, 3> fields_;
    QMenu* menu_;
    QAction* copy_;
    QAction* print_;
    // The write-up of the sheet shown, composed when it is copied or printed.
    std::optional<writeup::WorkedSolution> Solution() const;

    std::optional<std::array<std::string, 3>> sheetTexts_;
};

}  // namespace morvela::ui
