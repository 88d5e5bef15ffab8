/*
 * Turns worked solutions into the bytes of a PDF, PNG or SVG file, and into PNG pictures for HTML.
 * Each format is rendered into an in-memory QBuffer. PDF goes through PrintWorkedSolution or
 * PrintWorkedDocuments on an A4 QPdfWriter, while PNG and SVG lay out one sheet with
 * LayOutWorkedSheet and paint it with PaintWorkedSheet. The Write functions hand those bytes to
 * files::WriteFile and return false when the bytes are empty or the write fails. Several documents
 * become one PDF page by page, but for PNG and SVG they are first joined into a single sheet.
 */
#include "notebook/page_files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "files/staged_files.h"
#include "notebook/graph_painter.h"
#include "notebook/writeup_page.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// Millimetres per inch, used to turn dots per inch into dots per metre.
constexpr double kInchMm = 25.4;
// 190 mm across and 275 mm down, 38 by 55 cells of 5 mm, inside margins wider than printers need.
constexpr double kPdfSideMarginMm = 10;
constexpr double kPdfEndMarginMm = 11;

// What a screen reader says of a picture of the page.
std::string PictureDescription(const writeup::WorkedSolution& solution, const PlacedLine& line) {
    const writeup::Line& source = solution.lines[line.index];
    // A system graph is described in full only when the placed line is marked as one and the
    // source line actually holds one; otherwise a fixed word for the kind of picture is used.
    if (line.systemGraph && source.systemGraph) {
        return graph::SystemGraphDescription(*source.systemGraph);
    }
    return std::string(line.graph ? texts::kGraphPicture : texts::kNumberLinePicture);
}

int DotsPerMeter(int dpi) {
    // For example, 96 dpi gives 96000 / 25.4 = 3779.5, which rounds to 3780.
    return static_cast<int>(std::lround(dpi * 1000 / kInchMm));
}

// A blank sheet: white, so that a row or column the painting does not reach (its size is
// rounded to whole pixels) is paper too and not whatever the memory held.
QImage ImageAt(QSize size, int dpi) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(DotsPerMeter(dpi));
    image.setDotsPerMeterY(DotsPerMeter(dpi));
    return image;
}

QByteArray Pdf(const writeup::WorkedSolution& solution, const Marking& marking, Paper paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDpi);
    writer.setPageLayout(PdfPageLayout());
    writer.setTitle(FromUtf8(texts::kNotebookTitle));
    writer.setCreator(FromUtf8(texts::kProgramName));
    PrintWorkedSolution(solution, writer, marking, paper);
    return bytes;
}

QByteArray Png(const writeup::WorkedSolution& solution, const Marking& marking) {
    // The one-pixel image serves only as a paint device at PNG resolution, so that the layout is
    // measured before the real size is known.
    QImage probe = ImageAt(QSize(1, 1), kPngDpi);
    const SheetLayout layout = LayOutWorkedSheet(solution, &probe);
    QImage image = ImageAt(layout.sheet.size().toSize(), kPngDpi);
    {
        QPainter painter(&image);
        PaintWorkedSheet(solution, layout, painter, marking);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // If encoding fails the bytes stay empty, and WritePageFile then reports failure.
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(const writeup::WorkedSolution& solution, const Marking& marking) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    // The resolution is set before layout because the generator is the device whose metrics the
    // layout uses. Size, view box and output device follow, and all of them must be set before the
    // painter starts.
    generator.setResolution(kSvgDpi);
    generator.setTitle(FromUtf8(texts::kNotebookTitle));
    const SheetLayout layout = LayOutWorkedSheet(solution, &generator);
    generator.setSize(layout.sheet.size().toSize());
    generator.setViewBox(layout.sheet);
    generator.setOutputDevice(&buffer);
    QPainter painter(&generator);
    PaintWorkedSheet(solution, layout, painter, marking);
    // The SVG is written to the buffer when painting ends, so this must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

}  // namespace

QPageLayout PdfPageLayout() {
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPdfSideMarginMm, kPdfEndMarginMm, kPdfSideMarginMm, kPdfEndMarginMm),
        QPageLayout::Millimeter);
}

QByteArray PageFileBytes(const writeup::WorkedSolution& solution, PageFormat format,
                         const Marking& marking, Paper paper) {
    switch (format) {
        case PageFormat::Pdf:
            return Pdf(solution, marking, paper);
        case PageFormat::Png:
            return Png(solution, marking);
        case PageFormat::Svg:
            return Svg(solution, marking);
    }
    // Reached only for a value outside the enum; the empty result makes the Write functions return
    // false.
    return {};
}

QByteArray DocumentsFileBytes(const std::vector<writeup::WorkedSolution>& documents,
                              PageFormat format) {
    // Only PDF has pages, so the other formats get every document's lines joined on one sheet.
    if (format != PageFormat::Pdf) {
        writeup::WorkedSolution sheet;
        for (const writeup::WorkedSolution& document : documents) {
            // The check is on the sheet rather than on the document, so no blank row comes before
            // the first document's lines.
            if (!sheet.lines.empty()) {  // an empty row where a new page would start
                sheet.lines.push_back(writeup::StepLine({}));
            }
            sheet.lines.insert(sheet.lines.end(), document.lines.begin(), document.lines.end());
        }
        return PageFileBytes(sheet, format);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDpi);
    writer.setPageLayout(PdfPageLayout());
    writer.setTitle(FromUtf8(texts::kSheetDocumentTitle));
    writer.setCreator(FromUtf8(texts::kProgramName));
    // Documents are always printed on plain paper with no marking.
    PrintWorkedDocuments(documents, writer, Paper::Plain);
    return bytes;
}

bool WritePageFile(const writeup::WorkedSolution& solution, PageFormat format, const QString& path,
                   const Marking& marking, Paper paper) {
    const QByteArray bytes = PageFileBytes(solution, format, marking, paper);
    // Empty bytes end the expression early, so nothing is written.
    return !bytes.isEmpty() &&
           files::WriteFile(QFile::encodeName(path).toStdString(),
                            {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

bool WriteDocumentsFile(const std::vector<writeup::WorkedSolution>& documents, PageFormat format,
                        const QString& path) {
    const QByteArray bytes = DocumentsFileBytes(documents, format);
    return !bytes.isEmpty() &&
           files::WriteFile(QFile::encodeName(path).toStdString(),
                            {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

std::vector<writeup::HtmlPicture> PagePictures(const writeup::WorkedSolution& solution) {
    // The probe is at SVG resolution, so line positions are measured as for SVG output.
    QImage probe = ImageAt(QSize(1, 1), kSvgDpi);
    const SheetLayout layout = LayOutWorkedSheet(solution, &probe);
    std::vector<writeup::HtmlPicture> pictures;
    for (const PlacedLine& line : layout.page.lines) {
        if (!line.IsPicture()) {
            continue;
        }
        // Drawn at twice the size it is shown, for screens of twice the density and for print.
        const QRectF area = GraphPaper(line, layout.page.cell);
        const QSize shown = area.size().toSize();
        // For example, an area of 200 by 120 gives a 400 by 240 image. Scaling by 2 keeps the
        // painter in shown units, and the translation brings the area's corner to the origin.
        QImage image = ImageAt(shown * 2, kSvgDpi * 2);
        {
            QPainter painter(&image);
            painter.scale(2, 2);
            painter.translate(-area.topLeft());
            PaintGraphPaper(painter, line, layout.page.cell);
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Width and height are the shown size, half the pixel size, and afterLine is the index of
        // the source line.
        pictures.push_back({.bytes = png.toStdString(),
                            .width = shown.width(),
                            .height = shown.height(),
                            .afterLine = line.index,
                            .description = PictureDescription(solution, line)});
    }
    return pictures;
}

}  // namespace morvela::ui
