// The exercise-book page with the graph: where the graph stands on the page's grid, the saved PDF
// read back as pixels and probed at the places the graph's view gives, the PNG and SVG files, and
// the graph as the picture of the copied HTML.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <variant>

#include "graph_line.h"
#include "notebook/graph_painter.h"
#include "notebook/page_files.h"
#include "notebook/save_name.h"
#include "notebook/writeup_page.h"
#include "page_probe.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/table_text.h"
#include "solver/writeup/typed_tasks.h"

using morvela::ui::PageFormat;
using morvela::ui::test::Distance;
using morvela::ui::test::DistanceToCurve;
using morvela::ui::test::GraphCase;
using morvela::ui::test::GraphOnImage;
using morvela::ui::test::InkNear;
using morvela::ui::test::InkShare;
using morvela::ui::test::kOutDir;
using morvela::ui::test::kRenderDpi;
using morvela::ui::test::Pages;
using morvela::ui::test::PdfDevice;
using morvela::ui::test::RenderPdf;
using morvela::ui::test::WithGraph;
namespace writeup = morvela::writeup;
namespace graph = morvela::graph;

// Registering the types lets QTest data columns and QFETCH carry GraphCase and PageFormat values.
Q_DECLARE_METATYPE(GraphCase)
Q_DECLARE_METATYPE(PageFormat)

namespace {

// Each case is the equation text with its a, b and c coefficients. They include a linear case (a =
// 0), a case with no real roots, and large coefficients that stretch the view.
QList<GraphCase> GraphCases() {
    return {
        {"x^2 - 2x - 3 = 0", 1, -2, -3}, {"x^2 + 2x + 5 = 0", 1, 2, 5},
        {"-x^2 + 4 = 0", -1, 0, 4},  // not multiplied by −1: the branches go down
        {"2x^2 - 8 = 0", 2, 0, -8},  // not divided by 2
        {"2x - 4 = 0", 0, 2, -4},        {"x^2 - 300x + 20000 = 0", 1, -300, 20000},
    };
}

// Shared by both graph data functions. Each row is tagged with its equation text, which FileTag
// later turns into a file name.
void AddGraphRows() {
    QTest::addColumn<GraphCase>("graphCase");
    for (const GraphCase& row : GraphCases()) {
        QTest::newRow(row.equation) << row;
    }
}

// Replaces every run of characters other than lower-case letters and digits with one underscore.
// For example, "x^2 - 2x - 3 = 0" becomes "x_2_2x_3_0".
QString FileTag(const char* equation) {
    QString tag = QString::fromLatin1(equation);
    tag.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("_"));
    return tag;
}

}  // namespace

class NotebookPageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs once before all tests. mkpath also succeeds when the folder already exists, so reruns
    // write into the same output folder.
    void initTestCase() { QVERIFY(QDir().mkpath(kOutDir)); }

    void graphStandsOnThePagesCells_data() { AddGraphRows(); }
    void graphStandsOnThePagesCells();
    void linesStayOnTheirPage();
    void pdfShowsTheGraphWhereItsViewPutsIt_data() { AddGraphRows(); }
    void pdfShowsTheGraphWhereItsViewPutsIt();
    void filesAreWritten_data();
    void filesAreWritten();
    void pdfHasMarginsAndPlainPaperSavesInk();
    void proposedNameIsTheEquation_data();
    void proposedNameIsTheEquation();
    void unwritablePathWritesNothing();
    void savedThroughLinkKeepsLinkAndMode();
    void longestNameIsWritten();
    void copiedPictureIsTheGraph();
    void hornerTableIsRuledOnThePage_data();
    void hornerTableIsRuledOnThePage();
    void tableWiderThanTheTextIsWrittenAsRows();
    void systemPageHasBothCurvesAndThePoints();
};

// Checks that the graph's box starts on whole cells from the page's corner and is as wide as
// GraphColumns says. The graph must be the solution's last line.
void NotebookPageTest::graphStandsOnThePagesCells() {
    QFETCH(GraphCase, graphCase);
    const writeup::WorkedSolution solution = WithGraph(graphCase);
    QVERIFY(morvela::ui::test::EndsWithGraphOf(solution, graphCase));
    PdfDevice device;
    const auto pages = Pages(solution, device);
    const morvela::ui::PlacedLine* graphLine = nullptr;
    for (const auto& page : pages) {
        for (const auto& line : page.lines) {
            if (line.graph) {
                graphLine = &line;
                // Whole cells from the page's corner: the graph's grid is the page's grid.
                const double columns = (line.ink.left() - device.Page().left()) / page.cell;
                const double rows = (line.ink.top() - device.Page().top()) / page.cell;
                QVERIFY2(std::abs(columns - std::round(columns)) < 1e-6,
                         qPrintable(QString::number(columns)));
                QVERIFY2(std::abs(rows - std::round(rows)) < 1e-6,
                         qPrintable(QString::number(rows)));
                QCOMPARE(line.ink.width(), morvela::graph::GraphColumns(*line.graph) * page.cell);
                // The drawn width may exceed the view box's columns but never fall short of them.
                QVERIFY(line.ink.width() >= line.graph->box.columns * page.cell);
                // 5 mm cells at the writer's resolution.
                QVERIFY(std::abs(page.cell - 5 / 25.4 * morvela::ui::kPdfDpi) < 1e-9);
                QCOMPARE(line.index, solution.lines.size() - 1);
            }
        }
    }
    // Fails when no line on any page carried a graph, so the checks above cannot pass with nothing
    // checked.
    QVERIFY(graphLine != nullptr);
}

void NotebookPageTest::linesStayOnTheirPage() {
    // A long solution, every part switched on, that runs over three A4 pages inside the PDF's
    // margins, its graph on the last.
    const GraphCase longCase{"x^2 - 6x + 5 = 0", 1, -6, 5};
    // WriteupOptions::All switches on every part of the write-up, which makes the solution long
    // enough to run over three pages.
    const writeup::WorkedSolution solution = WithGraph(longCase, writeup::WriteupOptions::All());
    QVERIFY(morvela::ui::test::EndsWithGraphOf(solution, longCase));
    PdfDevice device;
    const auto pages = Pages(solution, device);
    QCOMPARE(pages.size(), std::size_t{3});
    // The running index must rise by exactly one from line to line across all pages, so no line is
    // dropped, repeated or reordered at a page break. The total must then equal the solution's
    // line count.
    std::size_t expected = 0;
    for (const auto& page : pages) {
        for (const auto& line : page.lines) {
            QCOMPARE(line.index, expected++);
            QVERIFY2(device.Page().contains(line.ink), qPrintable(QString::number(line.index)));
        }
    }
    QCOMPARE(expected, solution.lines.size());
    QVERIFY(pages.back().lines.back().graph.has_value());
}

void NotebookPageTest::pdfShowsTheGraphWhereItsViewPutsIt() {
    QFETCH(GraphCase, graphCase);
    const writeup::WorkedSolution solution = WithGraph(graphCase);
    const QString tag = FileTag(graphCase.equation);
    const QString pdf = kOutDir + QStringLiteral("/graph-") + tag + QStringLiteral(".pdf");
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Pdf, pdf));
    // RenderPdf gives one image per PDF page, and that count must equal the number of pages the
    // layout produced.
    const QStringList images = RenderPdf(pdf, kOutDir + QStringLiteral("/graph-") + tag);
    PdfDevice device;
    const auto pages = Pages(solution, device);
    QCOMPARE(images.size(), static_cast<qsizetype>(pages.size()));

    const auto& page = pages.back();
    const auto& placed = page.lines.back();
    QVERIFY(placed.graph.has_value());
    const graph::View& view = *placed.graph;
    const QImage image(images.back());
    QVERIFY(!image.isNull());
    // Converts the layout's PDF units to pixels of the rendered image.
    const double scale = static_cast<double>(kRenderDpi) / morvela::ui::kPdfDpi;
    // GraphOnImage maps a graph cell to an image pixel from the graph's top-left corner and the
    // cell size in pixels.
    const GraphOnImage on{placed.ink.topLeft() * scale, page.cell * scale, view};

    // The curve: ink along it every half cell, away from the box's edges.
    int curveProbes = 0;
    for (std::size_t i = 0; i + 1 < view.curve.size(); ++i) {
        const graph::Cell a = view.curve[i];
        const graph::Cell b = view.curve[i + 1];
        // Steps of at most half a cell. For a segment 1.2 cells long, ceil(2.4) = 3, so t = 0, 1/3
        // and 2/3; the end point is probed as the next segment's start. A zero-length segment
        // gives no probes here.
        const int steps = static_cast<int>(std::ceil(Distance(a, b) / 0.5));
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const graph::Cell c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            // Points within half a cell of the box's edges are skipped, where the curve is
            // clipped.
            if (c.x < 0.5 || c.y < 0.5 || c.x > view.box.columns - 0.5 ||
                c.y > view.box.rows - 0.5) {
                continue;
            }
            ++curveProbes;
            QVERIFY2(InkNear(image, on.At(c), 1),
                     qPrintable(QStringLiteral("curve at cell (%1; %2)").arg(c.x).arg(c.y)));
        }
    }
    // At least 20 probes are required, so a curve lying mostly outside the box cannot pass with
    // hardly anything checked.
    QVERIFY2(curveProbes >= 20, qPrintable(QString::number(curveProbes)));

    // The axes, between their ticks, from end to end.
    for (double x = 0.5; x < view.box.columns - 1; x += 1) {
        // The x axis lies on row origin.y. Probes fall at half-cell positions between ticks and
        // stop a cell short of the right edge.
        QVERIFY2(InkNear(image, on.At({x, view.origin.y}), 1), qPrintable(QString::number(x)));
    }
    for (double y = 0.5; y < view.box.rows - 1; y += 1) {
        QVERIFY2(InkNear(image, on.At({view.origin.x, y}), 1), qPrintable(QString::number(y)));
    }

    // The vertex as a dot of ink, the roots too.
    if (view.vertex) {
        // A tolerance of 0 demands ink at the very pixel of the vertex, which is stricter than the
        // curve's 1.
        QVERIFY(InkNear(image, on.At(view.vertex->at), 0));
    }
    for (const graph::Mark& root : view.roots) {
        QVERIFY(InkNear(image, on.At(root.at), 0));
    }

    // And paper where nothing is drawn: centres of cells well away from every line and mark (and
    // from the labels that stand by them), so that the probes above do not pass on a page of ink.
    std::vector<graph::Cell> marked;
    // Gathers every point carrying a mark so the paper probes below can keep away from the marks
    // and their labels.
    if (view.vertex)
        marked.push_back(view.vertex->at);
    for (const auto& root : view.roots)
        marked.push_back(root.at);
    if (view.intercept)
        marked.push_back(view.intercept->at);
    int paperProbes = 0;
    for (int row = 0; row < view.box.rows; ++row) {
        for (int column = 0; column < view.box.columns; ++column) {
            const graph::Cell c{column + 0.5, row + 0.5};
            // A cell centre counts as clear only when it is over 2 cells from both axes, over 1.5
            // cells from the curve, not within a cell of the vertex's column, and over 5 cells
            // from every marked point.
            const bool clear =
                std::abs(c.x - view.origin.x) > 2 && std::abs(c.y - view.origin.y) > 2 &&
                DistanceToCurve(view, c) > 1.5 &&
                (!view.vertex || std::abs(c.x - view.vertex->at.x) > 1) &&
                std::ranges::all_of(marked, [c](graph::Cell m) { return Distance(c, m) > 5; });
            if (clear) {
                ++paperProbes;
                // Here the tolerance is widened to 2, so not even ink near the probe is allowed.
                QVERIFY2(!InkNear(image, on.At(c), 2),
                         qPrintable(QStringLiteral("ink at cell (%1; %2)").arg(c.x).arg(c.y)));
            }
        }
    }
    // At least 10 blank probes must have been made, otherwise this check would pass without
    // testing anything.
    QVERIFY2(paperProbes >= 10, qPrintable(QString::number(paperProbes)));
}

void NotebookPageTest::filesAreWritten_data() {
    QTest::addColumn<PageFormat>("format");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("PDF") << PageFormat::Pdf << "pdf";
    QTest::newRow("PNG") << PageFormat::Png << "png";
    QTest::newRow("SVG") << PageFormat::Svg << "svg";
}

void NotebookPageTest::filesAreWritten() {
    QFETCH(PageFormat, format);
    QFETCH(QString, suffix);
    const writeup::WorkedSolution solution = WithGraph({"x^2 - 2x - 3 = 0", 1, -2, -3});
    const QString path = kOutDir + QStringLiteral("/page.") + suffix;
    // The old file is removed first, so one left by an earlier run cannot satisfy the checks.
    QFile::remove(path);
    QVERIFY(morvela::ui::WritePageFile(solution, format, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    switch (format) {
        case PageFormat::Pdf: {
            // A PDF file starts with the "%PDF-" header bytes.
            QVERIFY(bytes.startsWith("%PDF-"));
            // Every page the layout gives, the graph's included.
            PdfDevice device;
            QCOMPARE(RenderPdf(path, kOutDir + QStringLiteral("/page-pdf")).size(),
                     static_cast<qsizetype>(Pages(solution, device).size()));
            break;
        }
        case PageFormat::Png: {
            const QImage image = QImage::fromData(bytes, "PNG");
            QVERIFY(!image.isNull());
            // The sheet's 42 cells across at the file's resolution, and taller than wide with the
            // graph under the solution.
            const double cell = 5 / 25.4 * morvela::ui::kPngDpi;
            // 42 cells at the PNG resolution, within one pixel of the expected width.
            QVERIFY2(std::abs(image.width() - 42 * cell) < 1,
                     qPrintable(QString::number(image.width())));
            QVERIFY(image.height() > image.width());
            break;
        }
        case PageFormat::Svg: {
            QSvgRenderer svg(bytes);
            QVERIFY(svg.isValid());
            // The graph must be drawn as vector paths, as a polyline or path element, not only as
            // embedded pixels.
            QVERIFY(bytes.contains("<polyline") || bytes.contains("<path"));
            const double cell = 5 / 25.4 * morvela::ui::kSvgDpi;
            QVERIFY(std::abs(svg.viewBoxF().width() - 42 * cell) < 1);
            break;
        }
    }
}

namespace {

// Pixels of the exercise book's light blue grid and of its red margin line.
bool IsGridBlue(QRgb pixel) {
    // Strongly blue, with blue over red by more than 40. For example, (150, 180, 230) passes: 230
    // > 200 and 230 − 150 = 80. White fails because its channels are equal.
    return qBlue(pixel) > 200 && qBlue(pixel) - qRed(pixel) > 40;
}
bool IsMarginRed(QRgb pixel) {
    // A strong red with green and blue both under 130. This is looser than IsTeachersRed, which
    // wants green and blue under 60.
    return qRed(pixel) > 180 && qGreen(pixel) < 130 && qBlue(pixel) < 130;
}

// The area is cut to the image first, so rectangles reaching past the image are counted only over
// pixels that exist. An area fully outside counts 0.
int CountIn(const QImage& image, const QRect& area, bool (*kind)(QRgb)) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += kind(image.pixel(x, y));
        }
    }
    return count;
}

}  // namespace

// The PDF leaves a blank margin all round, which printers do not clip, and its grid ends on
// lines there; on plain paper there is no grid and no margin line but under the graph.
void NotebookPageTest::pdfHasMarginsAndPlainPaperSavesInk() {
    const writeup::WorkedSolution solution = WithGraph({"x^2 - 2x - 3 = 0", 1, -2, -3});
    PdfDevice device;
    const QRectF area = device.Page();
    const double cell = 5 / 25.4 * morvela::ui::kPdfDpi;
    const double mm = morvela::ui::kPdfDpi / 25.4;
    // Both margins must be at least 10 mm, with 2 units of slack for rounding.
    QVERIFY2(area.left() >= 10 * mm - 2 && area.top() >= 10 * mm - 2,
             qPrintable(QStringLiteral("%1, %2").arg(area.left()).arg(area.top())));
    for (const double side : {area.width(), area.height()}) {
        // Both sides of the page area must come within 0.05 of a whole number of cells, so the
        // grid closes on lines at every edge.
        QVERIFY2(std::abs(side / cell - std::round(side / cell)) < 0.05,
                 qPrintable(QString::number(side / cell)));
    }
    const double scale = static_cast<double>(kRenderDpi) / morvela::ui::kPdfDpi;
    // The page's printable area converted to pixels of the rendered image.
    const QRect inside(QPointF(area.topLeft() * scale).toPoint(),
                       QPointF(area.bottomRight() * scale).toPoint());
    // Four strips around the printable area, kept 2 to 3 pixels away from it so the grid's closing
    // lines are not counted. Strips that run past the sheet are cut back by CountIn.
    const auto margins = [&](const QImage& image) {
        const QRect sheet = image.rect();
        return QList<QRect>{QRect(0, 0, sheet.width(), inside.top() - 2),
                            QRect(0, inside.bottom() + 3, sheet.width(), sheet.height()),
                            QRect(0, 0, inside.left() - 2, sheet.height()),
                            QRect(inside.right() + 3, 0, sheet.width(), sheet.height())};
    };

    const QString squared = kOutDir + QStringLiteral("/margins-squared.pdf");
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Pdf, squared));
    const QStringList squaredPages =
        RenderPdf(squared, kOutDir + QStringLiteral("/margins-squared"));
    QVERIFY(!squaredPages.isEmpty());
    const QImage page(squaredPages.front());
    // The whole A4 sheet, margins included.
    QVERIFY(std::abs(page.width() - 210 / 25.4 * kRenderDpi) <= 1);
    QVERIFY(std::abs(page.height() - 297 / 25.4 * kRenderDpi) <= 1);
    for (const QRect& margin : margins(page)) {
        // Every margin pixel must be pure white.
        QCOMPARE(CountIn(page, margin, [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
    }
    // The grid's outer lines close it on all four sides.
    for (const QRect& edge : {QRect(inside.left() - 1, inside.center().y(), 3, 1),
                              QRect(inside.right() - 1, inside.center().y(), 3, 1),
                              QRect(inside.center().x(), inside.top() - 1, 1, 3),
                              QRect(inside.center().x(), inside.bottom() - 1, 1, 3)}) {
        // Each probe is 3 pixels across the middle of one side of the printable area, and must hit
        // the blue grid line closing that side.
        QVERIFY2(CountIn(page, edge, IsGridBlue) > 0,
                 qPrintable(QStringLiteral("%1, %2").arg(edge.x()).arg(edge.y())));
    }
    // More red margin pixels than half the area's height, which only a line running most of the
    // page provides.
    QVERIFY(CountIn(page, inside, IsMarginRed) > inside.height() / 2);

    const QString plain = kOutDir + QStringLiteral("/margins-plain.pdf");
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Pdf, plain, {},
                                       morvela::ui::Paper::Plain));
    const QStringList plainPages = RenderPdf(plain, kOutDir + QStringLiteral("/margins-plain"));
    QCOMPARE(plainPages.size(), squaredPages.size());
    const auto layouts = Pages(solution, device);
    for (qsizetype i = 0; i < plainPages.size(); ++i) {
        const QImage sheet(plainPages[i]);
        QRect graphPaper;
        // Looks for this page's picture line. The cell of the first page's layout is used for
        // every page.
        for (const auto& line : layouts[static_cast<std::size_t>(i)].lines) {
            if (line.IsPicture()) {
                const QRectF paper = morvela::ui::GraphPaper(line, layouts[0].cell);
                graphPaper = QRect(QPointF(paper.topLeft() * scale).toPoint(),
                                   QPointF(paper.bottomRight() * scale).toPoint())
                                 .adjusted(-2, -2, 2, 2);
            }
        }
        int gridOutside = 0;
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                // Counts blue grid pixels outside the graph's paper, which must be none on plain
                // paper.
                gridOutside += !graphPaper.contains(x, y) && IsGridBlue(sheet.pixel(x, y));
            }
        }
        QCOMPARE(gridOutside, 0);
        QCOMPARE(CountIn(sheet, sheet.rect(), IsMarginRed), 0);
        // A page carrying the graph must still show the grid under it.
        if (!graphPaper.isNull()) {
            QVERIFY(CountIn(sheet, graphPaper, IsGridBlue) > graphPaper.width());
        }
    }
    // The same ink: text on the first page of both.
    const QImage plainFirst(plainPages.front());
    // The text must cover more than 0.2% of the printable area on plain paper, and its share must
    // match the squared page within 0.002.
    QVERIFY(morvela::ui::test::InkShare(plainFirst, QRectF(inside)) > 0.002);
    QVERIFY(std::abs(morvela::ui::test::InkShare(plainFirst, QRectF(inside)) -
                     morvela::ui::test::InkShare(page, QRectF(inside))) < 0.002);
}

void NotebookPageTest::proposedNameIsTheEquation_data() {
    // Typed: composed as the notebook's line composes it; else the page's equation line as it is.
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    // The page's heading writes the equation in the exercise book's notation.
    QTest::newRow("quadratic") << true << "x^2 - 5x + 6 = 0"
                               << "pdf"
                               << "x² − 5x + 6 = 0.pdf";
    QTest::newRow("fractions") << true << "x/2 + 1/x = 3"
                               << "png"
                               << "x∕2 + 1∕x = 3.png";
    QTest::newRow("inequality") << true << "x^2 - 4 < 0"
                                << "svg"
                                << "x² − 4 ‹ 0.svg";
    // Runs of blanks and tabs collapse to one space, and blanks at the ends are dropped.
    QTest::newRow("blanks") << true << "  x^2   =\t9 "
                            << "pdf"
                            << "x² = 9.pdf";
    QTest::newRow("tasks") << true << "x^2 - 1 = 0;x^2 - 9 = 0"
                           << "pdf"
                           << "x² − 1 = 0; x² − 9 = 0.pdf";
    // A name that is too long is cut off and ends with "…", inside the limit checked at the end of
    // the test.
    QTest::newRow("too long for a name")
        << true << "x^2 - 1 = 0; x^2 - 4 = 0; x^2 - 9 = 0; x^2 - 16 = 0; x^2 - 25 = 0; x^2 = 36"
        << "pdf"
        << "x² − 1 = 0; x² − 4 = 0; x² − 9 = 0; x² − 16 = 0; x² − 25 =….pdf";
    // Characters refused in file names are replaced: / with ∕, : with ∶, * with ·, < and > with ‹
    // and ›, backslash, ?, " and | with _, and the newline and control character with spaces.
    QTest::newRow("refused characters") << false << "a/b\\c:d*e?f\"g<h>i|j\nk\x01l"
                                        << "pdf"
                                        << "a∕b_c∶d·e_f_g‹h›i_j k l.pdf";
    // Dots and blanks are trimmed from both ends.
    QTest::newRow("dots at the ends") << false << ". .x = 1.. "
                                      << "pdf"
                                      << "x = 1.pdf";
    // When nothing is left after trimming, the fallback name "решение" is used.
    QTest::newRow("nothing left") << false << " .. "
                                  << "png"
                                  << "решение.png";
}

// A page saved is proposed a name of its own, the equation on it, that every system takes.
void NotebookPageTest::proposedNameIsTheEquation() {
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    writeup::WorkedSolution page;
    // A typed row is composed as the notebook composes it. Otherwise a bare page is built with the
    // raw text as its equation line and an answer line.
    if (typed) {
        auto composed = writeup::ComposeTypedTasks(text.toStdString());
        QVERIFY(std::holds_alternative<writeup::TypedSolution>(composed));
        page = std::get<writeup::TypedSolution>(composed).solution;
    } else {
        page.lines = {{writeup::LineRole::Equation, {writeup::TextRun(text.toStdString())}},
                      {writeup::LineRole::Answer, {writeup::TextRun("x = 1")}}};
    }
    const QString proposed = morvela::ui::ProposedFileName(page, suffix);
    QCOMPARE(proposed, name);
    // At most kMaxNameChars characters, plus the dot and the suffix.
    QVERIFY(proposed.size() <= morvela::ui::kMaxNameChars + 1 + suffix.size());
}

void NotebookPageTest::unwritablePathWritesNothing() {
    const writeup::WorkedSolution solution = WithGraph({"2x - 4 = 0", 0, 2, -4});
    const QString path = kOutDir + QStringLiteral("/no such folder/page.pdf");
    QVERIFY(!morvela::ui::WritePageFile(solution, PageFormat::Pdf, path));
    // A failed write must leave no file, partial or empty, behind.
    QVERIFY(!QFile::exists(path));
}

// The window saves as the command line writes: a link's target, in its mode, the link kept.
void NotebookPageTest::savedThroughLinkKeepsLinkAndMode() {
    const writeup::WorkedSolution solution = WithGraph({"2x - 4 = 0", 0, 2, -4});
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("target.png"));
    const QString link = folder.filePath(QStringLiteral("link.png"));
    // The link holds a relative target, which resolves within the same folder.
    QVERIFY(QFile::link(QStringLiteral("target.png"), link));
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Png, link));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, mode));
    // A second write, now in another format, goes through the link onto the target whose
    // permissions were just set.
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Pdf, link));
    QVERIFY(QFileInfo(link).isSymLink());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF-"));
    // The owner-read and owner-write bits are masked out; every other bit must stay as it was set
    // before the rewrite.
    QCOMPARE(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), mode);
    // Only the target and the link may remain, with no temporary file left behind by the write.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

void NotebookPageTest::longestNameIsWritten() {
    const writeup::WorkedSolution solution = WithGraph({"2x - 4 = 0", 0, 2, -4});
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // 251 letters plus ".pdf" make 255 characters, the longest single file name many file systems
    // accept.
    const QString name = QString(251, u'a') + QStringLiteral(".pdf");
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Pdf, folder.filePath(name)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

void NotebookPageTest::copiedPictureIsTheGraph() {
    const writeup::WorkedSolution solution = WithGraph({"x^2 - 2x - 3 = 0", 1, -2, -3});
    // Exactly one picture is expected: the graph.
    const auto pictures = morvela::ui::PagePictures(solution);
    QCOMPARE(pictures.size(), std::size_t{1});
    const auto* picture = &pictures.front();
    // It is placed after the solution's last line.
    QCOMPARE(picture->afterLine, solution.lines.size() - 1);
    const QImage image = QImage::fromData(QByteArray::fromStdString(picture->bytes), "PNG");
    QVERIFY(!image.isNull());
    // The PNG's pixels are twice the stated width and height.
    QCOMPARE(image.size(), QSize(picture->width, picture->height) * 2);
    // Whole 5 mm cells at 96 dots per inch: the box's with a cell of paper around.
    const double cell = 5 / 25.4 * 96;
    for (const int side : {picture->width, picture->height}) {
        const double cells = side / cell;
        // Each side must be more than 10 cells and within one pixel of a whole number of cells.
        QVERIFY2(cells > 10 && std::abs(cells - std::round(cells)) * cell <= 1,
                 qPrintable(QString::number(cells)));
    }

    const QString html = QString::fromStdString(writeup::RenderHtml(solution, pictures));
    // The HTML embeds the picture exactly once, as a base64 PNG data URI.
    QCOMPARE(html.count(QStringLiteral("<img ")), 1);
    QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), 1);

    // Without a graph there is no picture.
    auto plain = solution;
    // The last line is the graph; once it is removed, PagePictures finds nothing.
    plain.lines.pop_back();
    QVERIFY(morvela::ui::PagePictures(plain).empty());
}

void NotebookPageTest::hornerTableIsRuledOnThePage_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<int>("rowCells");  // a fraction heading a row makes it two cells high
    QTest::newRow("whole root") << QStringLiteral("x^3 + 2x^2 - 5x - 6 = 0") << 1;
    QTest::newRow("root twice") << QStringLiteral("2x^4 + 2x^3 - 11x^2 - 4x + 20 = 0") << 1;
    // The root here is a fraction, so each row is two cells high.
    QTest::newRow("fraction root") << QStringLiteral("2x^3 + x^2 + x - 1 = 0") << 2;
}

// Horner's scheme in the PNG: a table ruled on the grid's lines inside the text's width, an entry
// in every cell but the empty corner, nothing spilling past its rules, and the next line under it.
void NotebookPageTest::hornerTableIsRuledOnThePage() {
    QFETCH(QString, equation);
    QFETCH(int, rowCells);
    const auto composed = writeup::ComposeTypedTasks(equation.toStdString());
    QVERIFY(std::holds_alternative<writeup::TypedSolution>(composed));
    const writeup::WorkedSolution& solution = std::get<writeup::TypedSolution>(composed).solution;

    // A 1×1 image carrying the PNG's resolution in dots per metre (kPngDpi / 0.0254). The layout
    // is measured at the same resolution as the file.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(morvela::ui::kPngDpi / 0.0254));
    probe.setDotsPerMeterY(qRound(morvela::ui::kPngDpi / 0.0254));
    const auto layout = morvela::ui::LayOutWorkedSheet(solution, &probe);
    const QImage image = QImage::fromData(
        morvela::ui::PageFileBytes(solution, PageFormat::Png, {}, morvela::ui::Paper::Squared),
        "PNG");
    // The file and the layout's sheet must be the same size, so layout coordinates can be used as
    // pixels.
    QCOMPARE(image.size(), layout.sheet.size().toSize());
    image.save(kOutDir + QStringLiteral("/horner-") + QTest::currentDataTag() +
               QStringLiteral(".png"));

    const auto& lines = layout.page.lines;
    // Finds the first placed line whose source line holds a table.
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
        return solution.lines[line.index].table.has_value();
    });
    QVERIFY(at != lines.end());
    const writeup::Table& table = *solution.lines[at->index].table;
    const double cell = layout.page.cell;
    const QRectF box = at->ink;
    // The table's right edge stays at least one cell short of layout.page.margin.
    QVERIFY2(box.right() <= layout.page.margin - cell, qPrintable(QString::number(box.right())));
    // The table's height is its row count times rowCells cells.
    QCOMPARE(box.height(), table.rows.size() * rowCells * cell);

    // The rules on the grid's lines, drawn in ink.
    std::vector<double> columns;  // the vertical rules, left to right
    for (const QLineF& rule : at->rules) {
        for (const double v : {rule.x1(), rule.y1(), rule.x2(), rule.y2()}) {
            // Each rule's end points must lie on whole cells, so the rules follow the grid's
            // lines.
            QVERIFY2(std::abs(v / cell - std::round(v / cell)) < 1e-6,
                     qPrintable(QString::number(v)));
        }
        QVERIFY(InkNear(image, rule.center(), 1));
        if (rule.x1() == rule.x2()) {
            columns.push_back(rule.x1());
        }
    }
    // One more vertical rule than the first row has columns. This assumes the first row has every
    // column.
    QCOMPARE(columns.size(), table.rows.front().size() + 1);

    // Each cell's inside holds its entry's ink, the empty corner none.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // Top of row i: every row is rowCells cells high.
        const double top = box.top() + i * rowCells * cell;
        for (std::size_t j = 0; j < table.rows.front().size(); ++j) {
            // Each cell's inside is inset by 3 pixels, so the rules themselves add no ink.
            const QRectF inside =
                QRectF(columns[j], top, columns[j + 1] - columns[j], rowCells * cell)
                    .adjusted(3, 3, -3, -3);
            // A column past the end of a short row counts as empty, just like an empty entry.
            const bool entry = j < table.rows[i].size() && !table.rows[i][j].empty();
            QVERIFY2((InkShare(image, inside) > 0) == entry,
                     qPrintable(QStringLiteral("row %1, column %2").arg(i).arg(j)));
        }
    }
    // Nothing right of it, and the row under it empty: the next line starts below.
    QCOMPARE(InkShare(image, QRectF(box.right() + 3, box.top(), cell, box.height())), 0.0);
    // The band under the table, inset 3 pixels at both ends, must be blank.
    QCOMPARE(InkShare(image, QRectF(box.left(), box.bottom() + 3, box.width(), cell - 6)), 0.0);
    QVERIFY(std::next(at) != lines.end());
    // The next line starts at least one cell below the table.
    QVERIFY(std::next(at)->ink.top() >= box.bottom() + cell);
}

// A table too wide for the text's width is written as its text form, a row of text per row.
void NotebookPageTest::tableWiderThanTheTextIsWrittenAsRows() {
    // Two rows of ten cells, nine of them "−1234", which makes the table too wide for the text.
    writeup::Table table;
    for (int row = 0; row < 2; ++row) {
        auto& cells = table.rows.emplace_back();
        cells.push_back({writeup::TextRun(row == 0 ? "" : "−7")});
        for (int k = 0; k < 9; ++k) {
            cells.push_back({writeup::TextRun("−1234")});
        }
    }
    writeup::WorkedSolution solution;
    solution.lines.push_back({writeup::LineRole::Equation, {writeup::TextRun("x = 1")}});
    solution.lines.push_back(writeup::TableLine(table));
    QImage probe(1, 1, QImage::Format_RGB32);
    const auto layout = morvela::ui::LayOutWorkedSheet(solution, &probe);
    QCOMPARE(layout.page.lines.size(), std::size_t{2});
    const auto& placed = layout.page.lines.back();
    // No rules means the table was not ruled but written as text rows.
    QVERIFY(placed.rules.empty());
    QCOMPARE(placed.rows.size(), table.rows.size());
    const std::string text = writeup::TableText(table, writeup::TextStyle::Written);
    // The placed rows, joined with a newline, must equal TableText's written form.
    QCOMPARE(QString::fromStdString(writeup::LinearText(placed.rows.front().runs) + "\n" +
                                    writeup::LinearText(placed.rows.back().runs)),
             QString::fromStdString(text));
}

QTEST_MAIN(NotebookPageTest)
// A system's page: its picture after the answer, both curves drawn and every point where they meet
// marked, in the saved PDF read back as pixels, and what a screen reader says of it.
void NotebookPageTest::systemPageHasBothCurvesAndThePoints() {
    auto composed = writeup::ComposeTypedEquation("x^2 + y^2 = 25; x - y = 1");
    QVERIFY(std::holds_alternative<writeup::TypedSolution>(composed));
    const writeup::WorkedSolution solution = std::get<writeup::TypedSolution>(composed).solution;
    const QString pdf = kOutDir + QStringLiteral("/system-circle-line.pdf");
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Pdf, pdf));
    const QStringList images = RenderPdf(pdf, kOutDir + QStringLiteral("/system-circle-line"));
    PdfDevice device;
    const auto pages = Pages(solution, device);
    QCOMPARE(images.size(), static_cast<qsizetype>(pages.size()));

    const morvela::ui::PlacedLine* placed = nullptr;
    std::size_t pageIndex = 0;
    // Keeps the last line carrying a system graph, along with the index of its page, so the right
    // rendered image is probed.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const auto& line : pages[p].lines) {
            if (line.systemGraph) {
                placed = &line;
                pageIndex = p;
            }
        }
    }
    QVERIFY(placed != nullptr);
    QVERIFY(placed->IsPicture());
    const graph::SystemView& view = *placed->systemGraph;
    const QImage image(images[static_cast<qsizetype>(pageIndex)]);
    QVERIFY(!image.isNull());
    const double scale = static_cast<double>(kRenderDpi) / morvela::ui::kPdfDpi;
    // The system's view supplies the axes, origin and box through view.axes.
    const GraphOnImage on{placed->ink.topLeft() * scale, pages[pageIndex].cell * scale, view.axes};

    // Ink along both curves every half cell, away from the box's edges.
    for (const graph::CurveView& curve : view.curves) {
        int probes = 0;
        for (const std::vector<graph::Cell>& piece : curve.pieces) {
            for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
                const graph::Cell a = piece[i];
                const graph::Cell b = piece[i + 1];
                // Taking the maximum with 1 gives a zero-length segment one probe, at its start.
                const int steps = std::max(1, static_cast<int>(std::ceil(Distance(a, b) / 0.5)));
                for (int k = 0; k < steps; ++k) {
                    const double t = static_cast<double>(k) / steps;
                    const graph::Cell c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
                    if (c.x < 0.5 || c.y < 0.5 || c.x > view.axes.box.columns - 0.5 ||
                        c.y > view.axes.box.rows - 0.5) {
                        continue;
                    }
                    ++probes;
                    QVERIFY2(InkNear(image, on.At(c), 1),
                             qPrintable(QStringLiteral("curve at (%1; %2)").arg(c.x).arg(c.y)));
                }
            }
        }
        // Each curve needs 10 probes of its own, so a curve drawn almost nowhere cannot pass on
        // the other curve's probes.
        QVERIFY2(probes >= 10, qPrintable(QString::number(probes)));
    }
    // The points, and paper beside the circle where nothing is drawn: between the circle's centre
    // and its edge, off the axes.
    QCOMPARE(view.points.size(), std::size_t{2});
    // Each meeting point must be inked at its exact pixel and carry its own box.
    for (const graph::Mark& point : view.points) {
        QVERIFY(InkNear(image, on.At(point.at), 0));
        QVERIFY(point.box.has_value());
    }
    // A cell 2.5 cells off the origin along each axis, away from both axes, where no ink may fall.
    const graph::Cell inside{view.axes.origin.x - 2.5, view.axes.origin.y + 2.5};
    QVERIFY(!InkNear(image, on.At(inside), 1));

    const writeup::Line& source = solution.lines[placed->index];
    QVERIFY(source.systemGraph.has_value());
    // The screen-reader description names both curves, the second solved for y, and lists the two
    // meeting points.
    QCOMPARE(
        QString::fromStdString(morvela::graph::SystemGraphDescription(*source.systemGraph)),
        QStringLiteral("Графики x² + y² = 25 и y = x − 1, точки пересечения: (−3; −4), (4; 3)"));
}

#include "notebook_page_test.moc"
