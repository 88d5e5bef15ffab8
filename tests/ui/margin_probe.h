// The teacher's red on a drawn page: counted in a rectangle, and the band of the margin beside a
// line where its mark stands, clear of the red margin line itself and of the marks of the lines
// above and below.
#pragma once

#include <QImage>
#include <QRectF>

#include "notebook/writeup_page.h"

namespace morvela::ui::test {

// The teacher's red, also where rendering blends it with the paper or the grid; not the margin
// line's paler red, nor the ink.
inline bool IsTeachersRed(QRgb pixel) {
    return qRed(pixel) > 140 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

inline int RedIn(const QImage& image, const QRectF& area) {
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    int red = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            red += IsTeachersRed(image.pixel(x, y));
        }
    }
    return red;
}

// The margin beside a placed line's first row, scaled from the layout's units to the image's.
inline QRectF MarginBand(const PageLayout& layout, const PlacedLine& line, double scale = 1) {
    const double cell = layout.cell;
    const double baseline = line.rows.empty() ? line.ink.top() + cell : line.rows.front().baseline;
    const QRectF band(layout.margin + 0.3 * cell, baseline - 0.9 * cell, 3 * cell, 1.0 * cell);
    return QRectF(band.topLeft() * scale, band.size() * scale);
}

}  // namespace morvela::ui::test
