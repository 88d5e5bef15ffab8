// The notebook window's page: the worked solution drawn by the printed page's painter on one
// sheet as tall as the solution, at a zoom, with the page's marking if it has one. The sheet is
// laid out once per solution; a paint only draws. Screen readers read it line by line
// (page_accessible.h), a marked line after its mark's word. It shows when it has the keys by a
// frame around the visible part of the sheet.
#pragma once

#include <QWidget>
#include <optional>

#include "notebook/writeup_page.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::ui {

class PageView : public QWidget {
    Q_OBJECT
  public:
    explicit PageView(QWidget* parent = nullptr);

    void SetSolution(const writeup::WorkedSolution& solution, const Marking& marking = {});
    // Greyed: the page is of a text other than the one being typed.
    void SetInactive(bool inactive);
    bool Inactive() const { return inactive_; }

    // The zoom: 1 shows the sheet at its printed size (by the screen's logical resolution).
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // The sheet's width at zoom 1, in the widget's pixels.
    double SheetWidth() const { return layout_.sheet.width(); }

    // The lines on the sheet, for the screen reader: how many, each as spoken, and where.
    int LineCount() const;
    QString LineText(int line) const;
    QRect LineRect(int line) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void Resize();

    writeup::WorkedSolution solution_;
    Marking marking_;
    SheetLayout layout_;
    double zoom_ = 1;
    bool inactive_ = false;
};

}  // namespace morvela::ui
