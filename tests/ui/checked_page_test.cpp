// The checked solution's page, from reports made here so that what it shows does not hang on what
// the checker makes of a line: the lines in order with their marks, the teacher's words under the
// first wrong line and the verdict last; the marks drawn in the teacher's red in the margin on the
// sheet, in the saved pictures and on every printed page.

#include "notebook/checked_page.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "margin_probe.h"
#include "notebook/page_files.h"
#include "notebook/writeup_page.h"
#include "page_probe.h"
#include "solver/writeup/render/plain_text.h"

using morvela::ui::CheckedPage;
using morvela::ui::CheckedPageOf;
using morvela::ui::Marking;
using morvela::ui::PageFormat;
using morvela::ui::PageLayout;
using morvela::ui::PlacedLine;
using morvela::ui::test::MarginBand;
using morvela::ui::test::RedIn;
namespace check = morvela::check;
namespace writeup = morvela::writeup;

Q_DECLARE_METATYPE(PageFormat)

namespace {

// A pupil's words, a right line, then two wrong ones, each with the teacher's sentences.
check::Report SlipReport() {
    check::Report report;
    report.task = "x² − 5x + 6 = 0";
    report.lines = {
        {"Решим через дискриминант.", check::Mark::NotJudged, {}},
        {"D = 25 − 24 = 1", check::Mark::Right, {}},
        {"x₁ = 2, x₂ = 4",
         check::Mark::Wrong,
         {"Корень x₂ найден неверно.", "x₂ = (5 + 1)/2 = 3."}},
        {"Ответ: x₁ = 2; x₂ = 4", check::Mark::Wrong, {"Ответ повторяет ошибку."}},
    };
    report.verdict = check::Verdict::Wrong;
    report.verdictText = "Ошибки в строках 3 и 4.";
    report.firstWrong = 2;
    return report;
}

// A solution long enough for several printed pages, its one wrong line on the second.
check::Report LongReport() {
    check::Report report;
    report.task = "x² − 5x + 6 = 0";
    for (int i = 1; i <= 70; ++i) {
        const check::Mark mark = i == 50 ? check::Mark::Wrong : check::Mark::Right;
        report.lines.push_back({"D = 25 − 24 = 1", mark, {}});
        if (mark == check::Mark::Wrong) {
            report.lines.back().explanation = {"Здесь ошибка."};
            report.firstWrong = report.lines.size() - 1;
        }
    }
    report.verdictText = "Ошибка в строке 50.";
    return report;
}

QString TextOf(const writeup::Line& line) {
    return QString::fromStdString(writeup::LinearText(line.runs));
}

// The sheet as the window and the PNG file paint it, at the PNG's resolution.
struct PaintedSheet {
    QImage image;
    morvela::ui::SheetLayout layout;
};

PaintedSheet PaintSheet(const CheckedPage& page, const Marking& marking) {
    QImage probe(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(morvela::ui::kPngDpi / 0.0254);
    probe.setDotsPerMeterX(dotsPerMeter);
    probe.setDotsPerMeterY(dotsPerMeter);
    PaintedSheet sheet{QImage(), morvela::ui::LayOutWorkedSheet(page.solution, &probe)};
    sheet.image = QImage(sheet.layout.sheet.size().toSize(), QImage::Format_RGB32);
    sheet.image.setDotsPerMeterX(dotsPerMeter);
    sheet.image.setDotsPerMeterY(dotsPerMeter);
    sheet.image.fill(Qt::white);
    QPainter painter(&sheet.image);
    morvela::ui::PaintWorkedSheet(page.solution, sheet.layout, painter, marking);
    return sheet;
}

// The red right of the margin line, wherever it is.
int RedInMargin(const QImage& image, double margin, double cell) {
    return RedIn(image, QRectF(margin + 0.3 * cell, 0, image.width(), image.height()));
}

}  // namespace

class CheckedPageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(QDir().mkpath(morvela::ui::test::kOutDir)); }

    void linesInOrderWithTheirMarks();
    void explanationOnlyUnderTheFirstWrongLine_data();
    void explanationOnlyUnderTheFirstWrongLine();
    void marksStandInTheMarginInTheTeachersRed();
    void savedPicturesCarryTheMarks_data();
    void savedPicturesCarryTheMarks();
    void everyPrintedPageCarriesItsMarks();
};

void CheckedPageTest::linesInOrderWithTheirMarks() {
    const CheckedPage page = CheckedPageOf(SlipReport());
    struct Row {
        writeup::LineRole role;
        QString text;
        std::string sign;
        std::string word;
        bool teachers;
    };
    using writeup::LineRole;
    const std::vector<Row> expected = {
        {LineRole::Equation, "x² − 5x + 6 = 0", "", "", false},
        {LineRole::Step, "Решим через дискриминант.", "·", "не проверяется", false},
        {LineRole::Step, "D = 25 − 24 = 1", "✓", "верно", false},
        {LineRole::Step, "x₁ = 2, x₂ = 4", "✗", "ошибка", false},
        {LineRole::Note, "Корень x₂ найден неверно. x₂ = (5 + 1)/2 = 3.", "", "", true},
        {LineRole::Step, "Ответ: x₁ = 2; x₂ = 4", "✗", "ошибка", false},
        {LineRole::Heading, "Ошибки в строках 3 и 4.", "", "", true},
    };
    QCOMPARE(page.solution.lines.size(), expected.size());
    QCOMPARE(page.marking.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QByteArray where = QByteArray::number(static_cast<int>(i));
        QVERIFY2(page.solution.lines[i].role == expected[i].role, where);
        QCOMPARE(TextOf(page.solution.lines[i]), expected[i].text);
        QCOMPARE(page.marking[i].sign, expected[i].sign);
        QCOMPARE(page.marking[i].word, expected[i].word);
        QCOMPARE(page.marking[i].teachersInk, expected[i].teachers);
    }
    QCOMPARE(QString::fromStdString(morvela::ui::CheckedPlainText(page)),
             QStringLiteral("x² − 5x + 6 = 0\n"
                            "· Решим через дискриминант.\n"
                            "✓ D = 25 − 24 = 1\n"
                            "✗ x₁ = 2, x₂ = 4\n"
                            "Корень x₂ найден неверно. x₂ = (5 + 1)/2 = 3.\n"
                            "✗ Ответ: x₁ = 2; x₂ = 4\n"
                            "Ошибки в строках 3 и 4.\n"));
}

void CheckedPageTest::explanationOnlyUnderTheFirstWrongLine_data() {
    QTest::addColumn<int>("firstWrong");  // -1: none
    QTest::addColumn<int>("noteAfter");   // the page line the note follows; -1: no note
    QTest::newRow("the first of two wrong lines") << 2 << 3;
    QTest::newRow("the later one, as the report says") << 3 << 4;
    QTest::newRow("no wrong line") << -1 << -1;
}

// The report says which line is the first wrong one; the page takes its word for it.
void CheckedPageTest::explanationOnlyUnderTheFirstWrongLine() {
    QFETCH(int, firstWrong);
    QFETCH(int, noteAfter);
    check::Report report = SlipReport();
    report.firstWrong =
        firstWrong < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(firstWrong));
    const CheckedPage page = CheckedPageOf(report);
    std::vector<int> notes;
    for (std::size_t i = 0; i < page.solution.lines.size(); ++i) {
        if (page.solution.lines[i].role == writeup::LineRole::Note) {
            notes.push_back(static_cast<int>(i));
        }
    }
    QCOMPARE(notes, noteAfter < 0 ? std::vector<int>{} : std::vector<int>{noteAfter + 1});
    // The verdict stays last.
    QCOMPARE(TextOf(page.solution.lines.back()), QStringLiteral("Ошибки в строках 3 и 4."));
}

void CheckedPageTest::marksStandInTheMarginInTheTeachersRed() {
    const CheckedPage page = CheckedPageOf(SlipReport());
    const PaintedSheet marked = PaintSheet(page, page.marking);
    QVERIFY(marked.image.save(morvela::ui::test::kOutDir + QStringLiteral("/checked-sheet.png")));
    const PageLayout& layout = marked.layout.page;
    QCOMPARE(layout.lines.size(), page.solution.lines.size());
    std::map<std::string, int> redOfSign;
    for (const PlacedLine& line : layout.lines) {
        const auto& marking = page.marking[line.index];
        const int red = RedIn(marked.image, MarginBand(layout, line));
        const QByteArray where = QByteArray::number(static_cast<int>(line.index));
        // A mark beside every marked line, and nothing beside the others.
        QVERIFY2((red > 0) == !marking.sign.empty(), where + " red " + QByteArray::number(red));
        if (!marking.sign.empty()) {
            redOfSign[marking.sign] = red;
        }
        // The teacher's words in red, the pupil's in the pupil's ink.
        const int redText = RedIn(marked.image, line.ink);
        QVERIFY2((redText > 20) == marking.teachersInk, where + " " + QByteArray::number(redText));
    }
    // Each mark its own sign: the dot the smallest, the tick and the cross unlike.
    QCOMPARE(redOfSign.size(), std::size_t{3});
    QVERIFY(redOfSign["·"] < redOfSign["✓"] && redOfSign["·"] < redOfSign["✗"]);
    QVERIFY(redOfSign["✓"] != redOfSign["✗"]);

    // The same page without its marking: no red beyond the margin line.
    const PaintedSheet plain = PaintSheet(page, {});
    QCOMPARE(RedInMargin(plain.image, layout.margin, layout.cell), 0);
    QCOMPARE(RedIn(plain.image, QRectF(0, 0, layout.margin, plain.image.height())), 0);
}

void CheckedPageTest::savedPicturesCarryTheMarks_data() {
    QTest::addColumn<PageFormat>("format");
    QTest::newRow("PNG") << PageFormat::Png;
    QTest::newRow("SVG") << PageFormat::Svg;
}

void CheckedPageTest::savedPicturesCarryTheMarks() {
    QFETCH(PageFormat, format);
    const CheckedPage page = CheckedPageOf(SlipReport());
    const auto picture = [&](const Marking& marking) {
        const QByteArray bytes = morvela::ui::PageFileBytes(page.solution, format, marking);
        if (format == PageFormat::Png) {
            return QImage::fromData(bytes, "PNG");
        }
        QSvgRenderer svg(bytes);
        QImage image(svg.defaultSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    };
    const QImage marked = picture(page.marking);
    const QImage plain = picture({});
    QVERIFY(!marked.isNull() && marked.size() == plain.size());
    // Both sheets are 42 cells wide: the margin line four cells from the right edge.
    const double cell = marked.width() / 42.0;
    const double margin = marked.width() - 4 * cell;
    QVERIFY(RedInMargin(marked, margin, cell) > 0);
    QCOMPARE(RedInMargin(plain, margin, cell), 0);
}

void CheckedPageTest::everyPrintedPageCarriesItsMarks() {
    using namespace morvela::ui::test;
    const CheckedPage page = CheckedPageOf(LongReport());
    const QString pdf = kOutDir + QStringLiteral("/checked-long.pdf");
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(morvela::ui::PageFileBytes(page.solution, PageFormat::Pdf, page.marking));
    file.close();
    const QStringList images = RenderPdf(pdf, kOutDir + QStringLiteral("/checked-long"));
    PdfDevice device;
    const std::vector<PageLayout> pages = Pages(page.solution, device);
    QVERIFY(pages.size() >= 2);
    QCOMPARE(images.size(), static_cast<qsizetype>(pages.size()));
    const double scale = static_cast<double>(kRenderDpi) / morvela::ui::kPdfDpi;
    bool wrongSeen = false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const QImage image(images[static_cast<qsizetype>(p)]);
        QVERIFY(!image.isNull());
        for (const PlacedLine& line : pages[p].lines) {
            const auto& marking = page.marking[line.index];
            const int red = RedIn(image, MarginBand(pages[p], line, scale));
            const QByteArray where = QByteArray::number(static_cast<int>(line.index));
            QVERIFY2((red > 0) == !marking.sign.empty(), where);
            const QRectF ink(line.ink.topLeft() * scale, line.ink.size() * scale);
            QVERIFY2((RedIn(image, ink) > 0) == marking.teachersInk, where);
            wrongSeen = wrongSeen || (p > 0 && marking.sign == "✗");
        }
    }
    QVERIFY(wrongSeen);
}

QTEST_MAIN(CheckedPageTest)
#include "checked_page_test.moc"
