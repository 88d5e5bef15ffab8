/*
 * Writes graph labels in grid cell units. One label font is set up at a 100-pixel reference size,
 * and each text is drawn with the painter scaled to the label's em in cells, so sizes that are not
 * a whole number of pixels come out exactly. Write centres a label across its box and sets its
 * baseline from the box's bottom edge. WriteOnPaper first fills a slightly grown box with the
 * paper colour.
 */
#include "notebook/grid_text.h"

#include <QPainter>

namespace morvela::ui {
namespace {

// The face is set up once at this pixel size and scaled to the labels' em, which is seldom a
// whole number of pixels.
constexpr int kReferencePixels = 100;
// The paper left round a text written over the grid.
constexpr double kPaperAroundCells = 0.06;

QFont LabelFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")});
    font.setPixelSize(kReferencePixels);
    // Without hinting, glyphs keep the same shapes and advances once scaled, rather than shapes
    // fitted to the 100-pixel reference.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

GridTexts::GridTexts(const CellGrid& grid) : grid_(grid), font_(LabelFont()), metrics_(font_) {}

double GridTexts::ScaleFor(double em) const {
    // Example: an em of 0.8 cells on a 20-pixel cell gives 16 pixels, a scale of 0.16.
    return em * grid_.cell / kReferencePixels;
}

void GridTexts::Write(QPainter& painter, const graph::Label& label) const {
    const QString text = QString::fromStdString(label.text);
    // The advance at reference size times the scale gives pixels, and dividing by the cell size
    // turns them into cells.
    const double width = metrics_.horizontalAdvance(text) * ScaleFor(label.em) / grid_.cell;
    const graph::TextSize size = graph::SizeOf(label.text, label.em);
    // The baseline is offset by the text's descent from the box's bottom edge, so the descenders
    // end at that edge.
    Draw(painter, label.text, label.box.left + (label.box.Width() - width) / 2,
         label.box.bottom + size.descent, label.em);
}

void GridTexts::WriteOnPaper(QPainter& painter, const graph::Label& label,
                             const QColor& paper) const {
    const graph::Box room = label.box.Grown(kPaperAroundCells);
    painter.fillRect(QRectF(grid_.At(room.left, room.top), grid_.At(room.right, room.bottom)),
                     paper);
    Write(painter, label);
}

void GridTexts::WriteAt(QPainter& painter, const std::string& text, double x,
                        double baseline) const {
    Draw(painter, text, x, baseline, graph::kLabelEmCells);
}

void GridTexts::Draw(QPainter& painter, const std::string& text, double x, double baseline,
                     double em) const {
    const double scale = ScaleFor(em);
    painter.save();
    painter.setFont(font_);
    // Moving the origin to the baseline point before scaling lets the text be drawn at (0, 0) in
    // reference units.
    painter.translate(grid_.At(x, baseline));
    painter.scale(scale, scale);
    painter.drawText(QPointF(0, 0), QString::fromStdString(text));
    painter.restore();
}

}  // namespace morvela::ui
