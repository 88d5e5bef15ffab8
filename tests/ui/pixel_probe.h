// Reading a grabbed window pixel by pixel: the colours the window draws its lines and solution
// labels in, and rows scanned for them.
#pragma once

#include <QImage>
#include <QList>

namespace morvela::ui::test {

inline constexpr QRgb kInk = 0x000000;        // window text: the lines
inline constexpr QRgb kLightGrey = 0xC0C0C0;  // the solution labels' background

inline QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// Columns of a row, from x0 to x1 inclusive, that are not of the given colour.
inline QList<int> ColumnsNotOf(const QImage& image, int y, int x0, int x1, QRgb colour) {
    QList<int> columns;
    for (int x = x0; x <= x1; ++x) {
        if (At(image, x, y) != colour) {
            columns << x;
        }
    }
    return columns;
}

inline bool RowHasInkBetween(const QImage& image, int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) {
        if (At(image, x, y) == kInk) {
            return true;
        }
    }
    return false;
}

}  // namespace morvela::ui::test
