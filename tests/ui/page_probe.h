// The exercise-book page printed and read back: the PDF's pages as its writer lays them out, the
// PDF rendered to PNG with poppler's pdftoppm, ink looked for at the places a layout gives, and
// the pictures' cells (the graph's and the number line's) in the rendered pixels.
#pragma once

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "notebook/page_files.h"
#include "notebook/writeup_page.h"
#include "solver/graph/number_line.h"
#include "solver/graph/view.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::ui::test {

inline const QString kOutDir = QStringLiteral(MORVELA_SCREENSHOT_DIR);
inline constexpr int kRenderDpi = 100;

// The saved PDF's pages as its writer lays them out: a device of the same resolution, and the
// area inside the margins where the writer paints, in the whole sheet's pixels, so that a layout's
// places are those of the rendered page.
struct PdfDevice {
    QBuffer sink;
    QPdfWriter writer{&sink};
    PdfDevice() {
        sink.open(QIODevice::WriteOnly);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    QRectF Page() const { return QRectF(PdfPageLayout().paintRectPixels(kPdfDpi)); }
};

// Every page's layout, in order.
inline std::vector<PageLayout> Pages(const writeup::WorkedSolution& solution, PdfDevice& device) {
    std::vector<PageLayout> pages;
    std::size_t next = 0;
    do {
        pages.push_back(LayOutWorkedPage(solution, next, &device.writer, device.Page()));
        next = pages.back().next;
    } while (next < solution.lines.size());
    return pages;
}

// The PDF's pages as PNG files stem-1.png, stem-2.png, … at `dpi`, in order.
inline QStringList RenderPdf(const QString& pdf, const QString& stem, int dpi = kRenderDpi) {
    const QFileInfo stemInfo(stem);
    QDir dir(stemInfo.path());
    for (const QString& old : dir.entryList({stemInfo.fileName() + QStringLiteral("-*.png")})) {
        dir.remove(old);
    }
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) {
        qWarning("pdftoppm not found: scripts/setup installs poppler-utils");
        return {};
    }
    QProcess process;
    process.start(tool,
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, stem});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    QStringList pages;
    for (const QFileInfo& file : dir.entryInfoList({stemInfo.fileName() + QStringLiteral("-*.png")},
                                                   QDir::Files, QDir::Name)) {
        pages << file.filePath();
    }
    return pages;
}

inline bool IsInk(QRgb pixel) {
    return qGray(pixel) < 150;
}

// Paper: white, or the grid's light blue, not the ink.
inline bool IsPaper(QRgb pixel) {
    return qGray(pixel) > 170;
}

// Ink within `radius` pixels of a point.
inline bool InkNear(const QImage& image, QPointF at, int radius) {
    const int cx = qRound(at.x());
    const int cy = qRound(at.y());
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (image.valid(x, y) && IsInk(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// The share of ink among the pixels of a rectangle.
inline double InkShare(const QImage& image, const QRectF& area) {
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    int ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            ink += IsInk(image.pixel(x, y));
        }
    }
    return pixels.isEmpty() ? 0 : static_cast<double>(ink) / (pixels.width() * pixels.height());
}

// A picture's cells on a rendered page: x from the box's left edge, y up from its bottom.
struct CellsOnImage {
    QPointF topLeft;  // of the box, in pixels
    double cell;      // in pixels
    int rows;         // of the box

    QPointF At(double x, double y) const {
        return {topLeft.x() + x * cell, topLeft.y() + (rows - y) * cell};
    }
    QPointF At(graph::Cell c) const { return At(c.x, c.y); }
    QRectF Of(const graph::Box& b) const {
        return QRectF(At(b.left, b.top), At(b.right, b.bottom));
    }
};

// The view's cells on a rendered page.
struct GraphOnImage : CellsOnImage {
    GraphOnImage(QPointF topLeft, double cell, const graph::View& view)
        : CellsOnImage{topLeft, cell, view.box.rows}, view(view) {}
    const graph::View& view;
};

inline double Distance(graph::Cell p, graph::Cell q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Cells' distance from the curve's polyline.
inline double DistanceToCurve(const graph::View& view, graph::Cell p) {
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < view.curve.size(); ++i) {
        const graph::Cell a = view.curve[i];
        const graph::Cell b = view.curve[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 == 0 ? 0
                         : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
        best = std::min(best, Distance(p, {a.x + t * dx, a.y + t * dy}));
    }
    return best;
}

}  // namespace morvela::ui::test
