#include "notebook/grid_text.h"

#include <QPainter>

namespace morvela::ui {
namespace {

// The face is set up once at this pixel size and scaled to the labels' em, which is seldom a
// whole number of pixels.
constexpr int kReferencePixels = 100;

QFont LabelFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")});
    font.setPixelSize(kReferencePixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

GridTexts::GridTexts(const CellGrid& grid)
    : grid_(grid),
      font_(LabelFont()),
      metrics_(font_),
      scale_(graph::kLabelEmCells * grid.cell / kReferencePixels) {}

void GridTexts::Write(QPainter& painter, const graph::Label& label) const {
    const QString text = QString::fromStdString(label.text);
    const double width = metrics_.horizontalAdvance(text) * scale_ / grid_.cell;
    const graph::TextSize size = graph::SizeOf(label.text);
    WriteAt(painter, label.text, label.box.left + (label.box.Width() - width) / 2,
            label.box.bottom + size.descent);
}

void GridTexts::WriteAt(QPainter& painter, const std::string& text, double x,
                        double baseline) const {
    painter.save();
    painter.setFont(font_);
    painter.translate(grid_.At(x, baseline));
    painter.scale(scale_, scale_);
    painter.drawText(QPointF(0, 0), QString::fromStdString(text));
    painter.restore();
}

}  // namespace morvela::ui
