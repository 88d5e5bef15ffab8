// Lines of the worked solution drawn with a QPainter the way a pupil writes them: a fraction as
// numerator over a drawn bar over denominator, a radical as a drawn tick with an overbar that
// covers the radicand, a union sign as tall as a capital. Sizes are in the painter's device units.
#pragma once

#include <QFont>
#include <QPointF>

#include "solver/writeup/model/worked_solution.h"

class QPainter;
class QPaintDevice;

namespace morvela::ui {

// The extent of drawn runs around their baseline: ascent above it, descent below it.
struct FormulaBox {
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

class FormulaPainter {
  public:
    // font is measured on device; penWidth is the width of bars and radical strokes.
    FormulaPainter(const QFont& font, QPaintDevice* device, double penWidth);

    FormulaBox Measure(const writeup::Runs& runs) const;
    // Draws runs with their baseline starting at origin, in the painter's current pen colour.
    void Draw(QPainter& painter, QPointF origin, const writeup::Runs& runs) const;

  private:
    FormulaBox MeasureRun(const writeup::Run& run) const;
    void DrawRun(QPainter& painter, QPointF origin, const writeup::Run& run) const;
    void DrawText(QPainter& painter, QPointF origin, const QString& text) const;
    void DrawUnion(QPainter& painter, QPointF origin, double advance) const;
    void DrawFraction(QPainter& painter, QPointF origin, const writeup::Run& run) const;
    void DrawRadical(QPainter& painter, QPointF origin, const writeup::Run& run) const;

    QFont font_;
    QPaintDevice* device_;
    double penWidth_;
    double em_;           // the font's line height: the unit of the spacings below
    double textAscent_;   // the full height of digits, capitals and parentheses
    double textDescent_;  // parentheses and the descenders of lower-case letters
    double axis_;         // height of fraction bars above the baseline: the middle of "+"
    double gap_;          // between a bar and what it covers
    double sidePad_;      // how far a bar reaches past what it covers
    double outside_;      // between a fraction bar and its neighbours on the line
    double tickWidth_;    // of the radical sign, up to its overbar
};

}  // namespace morvela::ui
