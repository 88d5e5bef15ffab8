// The worksheet dialog of the notebook window: the kinds of task with their counts, the number of
// variants, the kind of roots, «с решениями» and the sheet's code; a preview of the first page
// (variant 1, which the whole sheet begins with); the sheet saved as PDF or printed, each variant
// on its own page, then the keys and the solutions. Its choices are remembered
// (worksheet_choices.h). The sheet itself is the solver's (solver/worksheet/worksheet.h).
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

#include "notebook/worksheet_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace morvela::ui {

class WorksheetDialog : public QDialog {
    Q_OBJECT
  public:
    explicit WorksheetDialog(QWidget* parent);

  private:
    QWidget* BuildChoices();
    QWidget* BuildButtons();
    // The widgets set to the choices, then the preview made for them.
    void Apply(const WorksheetChoices& choices);
    WorksheetChoices Chosen() const;
    std::uint64_t Code() const;
    // The choices changed: remembered, and the preview made again.
    void Changed();
    void ShowPreview();
    // The whole sheet for the choices and the code; none, with the reason shown, when it cannot be
    // made.
    std::optional<worksheet::Sheet> WholeSheet();
    void SavePdf();
    void Print();

    std::vector<QSpinBox*> counts_;  // one per kind of the table, in its order
    QSpinBox* variants_;
    QComboBox* roots_;
    QCheckBox* solutions_;
    QLineEdit* code_;
    QLabel* preview_;
    QLabel* message_;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace morvela::ui
