// The pictures' grid on the page: a view's cells (x to the right from the box's left edge, y up
// from its bottom) in device units, and the texts the views laid out in boxes of cells written
// there. The face is sized by the cell, not by the device's resolution, so that a text takes the
// room its view gave it on the screen, on paper and in a picture drawn at twice the size.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>

#include "solver/graph/label.h"

class QPainter;

namespace morvela::ui {

struct CellGrid {
    QPointF topLeft;  // of the box
    double cell;      // in device units
    int rows;         // of the box

    QPointF At(double x, double y) const {
        return {topLeft.x() + x * cell, topLeft.y() + (rows - y) * cell};
    }
};

class GridTexts {
  public:
    explicit GridTexts(const CellGrid& grid);

    // The text centred across its box, on the baseline the box leaves for it, at its em, in the
    // painter's current pen colour.
    void Write(QPainter& painter, const graph::Label& label) const;
    // The same on its box of `paper`, so that no grid line runs through it.
    void WriteOnPaper(QPainter& painter, const graph::Label& label, const QColor& paper) const;
    // The text at the labels' em with its baseline starting at (x, baseline) in cells.
    void WriteAt(QPainter& painter, const std::string& text, double x, double baseline) const;

  private:
    // From the face's reference size to an em of `em` cells on this grid.
    double ScaleFor(double em) const;
    void Draw(QPainter& painter, const std::string& text, double x, double baseline,
              double em) const;

    CellGrid grid_;
    QFont font_;
    QFontMetricsF metrics_;
};

}  // namespace morvela::ui
