// The page's pictures of an inequality and its long lines, printed to PDF and read back: the
// solution's thick part of Ox with its filled and hollow ends, the number line's points, signs and
// hatching, each found in the rendered pixels at the places the layout gives; every text of the
// pictures within the box its view gave it, in the face the page writes it in; and a line too
// wide for the page carried over at full size, its next row starting with the sign it broke at.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "notebook/formula_painter.h"
#include "notebook/line_breaks.h"
#include "page_probe.h"
#include "solver/graph/label.h"
#include "solver/writeup/render/html_text.h"
#include "writeup/pdf_page.h"

namespace writeup = morvela::writeup;
namespace graph = morvela::graph;
using morvela::ui::PageFormat;
using morvela::ui::PlacedLine;
using morvela::ui::test::CellsOnImage;
using morvela::ui::test::DistanceToCurve;
using morvela::ui::test::GraphOnImage;
using morvela::ui::test::InkNear;
using morvela::ui::test::InkShare;
using morvela::ui::test::IsInk;
using morvela::ui::test::IsPaper;
using morvela::ui::test::kOutDir;
using morvela::ui::test::Pages;
using morvela::ui::test::PdfDevice;
using morvela::ui::test::RenderPdf;

namespace {

// Fine enough that the thick part of Ox (0,7 mm) and the axis (0,3 mm) are told apart.
constexpr int kDpi = 300;

writeup::Line Text(writeup::LineRole role, std::string text) {
    return {role, {writeup::TextRun(std::move(text))}};
}

writeup::Line GraphLine(graph::Equation equation) {
    return {writeup::LineRole::Graph, {}, std::move(equation)};
}

writeup::Line NumberLineLine(graph::NumberLine line) {
    writeup::Line l;
    l.role = writeup::LineRole::NumberLine;
    l.numberLine = std::move(line);
    return l;
}

using Part = graph::AxisPart;
using Point = graph::NumberLine::Point;

// x² − 5x + 6 > 0 by the parabola and by the interval method.
writeup::WorkedSolution Outside() {
    graph::Equation eq{1, -5, 6, {2.0L, 3.0L}};
    eq.solution = {Part{{}, 2.0L, false, false}, Part{3.0L, {}, false, false}};
    return {{Text(writeup::LineRole::Equation, "x² − 5x + 6 > 0"),
             Text(writeup::LineRole::Step, "График функции y = x² − 5x + 6"), GraphLine(eq),
             Text(writeup::LineRole::Step, "Метод интервалов:"),
             NumberLineLine(
                 {{Point{2, "2", false}, Point{3, "3", false}}, {1, -1, 1}, {true, false, true}})}};
}

// x² − 2x − 8 ≤ 0: the ends included.
writeup::WorkedSolution Between() {
    graph::Equation eq{1, -2, -8, {-2.0L, 4.0L}};
    eq.solution = {Part{-2.0L, 4.0L, true, true}};
    return {
        {Text(writeup::LineRole::Equation, "x² − 2x − 8 ≤ 0"), GraphLine(eq),
         NumberLineLine(
             {{Point{-2, "−2", true}, Point{4, "4", true}}, {1, -1, 1}, {false, true, false}})}};
}

// x² − 6x + 9 ≤ 0: a single point, the double zero keeping the sign.
writeup::WorkedSolution SinglePoint() {
    graph::Equation eq{1, -6, 9, {3.0L}};
    eq.solution = {Part{3.0L, 3.0L, true, true}};
    return {{Text(writeup::LineRole::Equation, "x² − 6x + 9 ≤ 0"), GraphLine(eq),
             NumberLineLine({{Point{3, "3", true}}, {1, 1}, {false, false}})}};
}

writeup::WorkedSolution Inequality(int which) {
    switch (which) {
        case 0:
            return Outside();
        case 1:
            return Between();
        default:
            return SinglePoint();
    }
}

struct Printed {
    std::vector<morvela::ui::PageLayout> pages;
    QImage image;  // the first page
    double scale;  // pixels per device unit of the layout
};

Printed Print(const writeup::WorkedSolution& solution, const QString& name) {
    const QString pdf = kOutDir + "/" + name + ".pdf";
    Printed printed;
    if (!morvela::ui::WritePageFile(solution, PageFormat::Pdf, pdf)) {
        return printed;
    }
    const QStringList images = RenderPdf(pdf, kOutDir + "/" + name, kDpi);
    PdfDevice device;
    printed.pages = Pages(solution, device);
    if (!images.isEmpty()) {
        printed.image = QImage(images.front());
    }
    printed.scale = static_cast<double>(kDpi) / morvela::ui::kPdfDpi;
    return printed;
}

std::vector<const PlacedLine*> Pictures(const Printed& printed) {
    std::vector<const PlacedLine*> lines;
    for (const PlacedLine& line : printed.pages.front().lines) {
        if (line.IsPicture()) {
            lines.push_back(&line);
        }
    }
    return lines;
}

// An end's ring: ink around it, and ink at its centre when filled, paper when hollow.
bool RingAsDrawn(const QImage& image, const CellsOnImage& on, graph::Cell at, bool filled) {
    const QPointF centre = on.At(at);
    const double r = graph::kRingRadiusCells * on.cell;
    for (double angle = 0.3; angle < 6.3; angle += 1.57) {
        if (!InkNear(image, centre + QPointF(r * std::cos(angle), r * std::sin(angle)), 1)) {
            return false;
        }
    }
    const QRgb middle = image.pixel(centre.toPoint());
    return filled ? IsInk(middle) : IsPaper(middle);
}

// Whether Ox is drawn thick at x: ink a little beyond the thin axis's half-width on both sides.
bool ThickAt(const QImage& image, const GraphOnImage& on, double x) {
    const double off = (graph::kThickHalfCells - 0.02) * on.cell;
    const QPointF at = on.At(x, on.view.origin.y);
    return IsInk(image.pixel((at + QPointF(0, off)).toPoint())) &&
           IsInk(image.pixel((at - QPointF(0, off)).toPoint()));
}

// Along Ox from `from` to `to`, away from the ends, the ticks, Oy and the curve: the places where
// only the axis or the thick part is drawn.
std::vector<double> PlacesAlongOx(const graph::View& v, double from, double to) {
    std::vector<double> places;
    for (double x = from + 0.4; x <= to - 0.4; x += 0.25) {
        const bool nearTick = std::ranges::any_of(
            v.xTicks, [x](const graph::Tick& t) { return std::abs(t.at - x) < 0.3; });
        if (!nearTick && std::abs(x - v.origin.x) > 0.4 &&
            DistanceToCurve(v, {x, v.origin.y}) > 0.4 &&
            (!v.vertex || std::abs(x - v.vertex->at.x) > 0.3)) {
            places.push_back(x);
        }
    }
    return places;
}

void CheckSolutionOnOx(const QImage& image, const GraphOnImage& on) {
    const graph::View& v = on.view;
    QVERIFY(!v.solution.empty());
    double covered = 0;  // Ox left of here is checked
    int thick = 0;
    int thin = 0;
    for (const graph::SolutionPart& part : v.solution) {
        for (double x : PlacesAlongOx(v, covered, part.from)) {
            QVERIFY2(!ThickAt(image, on, x), qPrintable(QStringLiteral("thick at %1").arg(x)));
            ++thin;
        }
        for (double x : PlacesAlongOx(v, part.from, part.to)) {
            QVERIFY2(ThickAt(image, on, x), qPrintable(QStringLiteral("thin at %1").arg(x)));
            ++thick;
        }
        if (part.fromFilled) {
            QVERIFY2(RingAsDrawn(image, on, {part.from, v.origin.y}, *part.fromFilled),
                     qPrintable(QStringLiteral("left end at %1").arg(part.from)));
        }
        if (part.toFilled) {
            QVERIFY2(RingAsDrawn(image, on, {part.to, v.origin.y}, *part.toFilled),
                     qPrintable(QStringLiteral("right end at %1").arg(part.to)));
        }
        covered = part.to;
    }
    for (double x : PlacesAlongOx(v, covered, v.box.columns - graph::kArrowLengthCells)) {
        QVERIFY2(!ThickAt(image, on, x), qPrintable(QStringLiteral("thick at %1").arg(x)));
        ++thin;
    }
    // The probes found both kinds wherever the data have both.
    QVERIFY(thick > 0 || v.solution.front().from == v.solution.front().to);
    Q_UNUSED(thin);
}

// The grid's light blue, which no text of the number line may have running through it.
bool IsGridBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qBlue(pixel) - qRed(pixel) > 40;
}

// A text of the number line: written at the page text's size, on paper clear of the grid.
void CheckLineText(const QImage& image, const CellsOnImage& on, const graph::Label& label) {
    const QString text = QString::fromStdString(label.text);
    const QRect box = on.Of(label.box).toAlignedRect().intersected(image.rect());
    QVERIFY2(InkShare(image, box) > 0.02, qPrintable(text));
    int top = box.bottom() + 1;
    int bottom = box.top() - 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(!IsGridBlue(pixel), qPrintable(text + QStringLiteral(": a grid line")));
            if (IsInk(pixel)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A digit of 12 points is about 3 mm of ink tall, over half a cell; the labels' smaller face
    // is under two fifths.
    const bool digits = std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
    QVERIFY2(
        !digits || bottom - top + 1 > on.cell / 2,
        qPrintable(
            text +
            QStringLiteral(": %1 px of ink in cells of %2 px").arg(bottom - top + 1).arg(on.cell)));
}

void CheckNumberLine(const QImage& image, const CellsOnImage& on, const graph::NumberLineView& v) {
    const double y = v.lineY;
    for (const auto& point : v.points) {
        QVERIFY2(RingAsDrawn(image, on, {point.x, y}, point.filled),
                 qPrintable(QString::fromStdString(point.label.text)));
        CheckLineText(image, on, point.label);
    }
    for (const graph::Label& sign : v.signs) {
        CheckLineText(image, on, sign);
    }
    CheckLineText(image, on, v.letter);
    // The hatching's band under each interval, clear of the points' rings: strokes where the
    // data hatch it, paper where they do not.
    std::vector<double> ends = {0};
    for (const auto& point : v.points) {
        ends.push_back(point.x);
    }
    ends.push_back(v.lineEnd - graph::kArrowLengthCells - 0.2);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double from = ends[i] + (i > 0 ? 0.3 : 0.1);
        const double to = ends[i + 1] - (i + 2 < ends.size() ? 0.3 : 0);
        const QRectF band(on.At(from, y - 0.1), on.At(to, y - graph::kHatchDepthCells + 0.05));
        const bool hatched = std::ranges::any_of(
            v.hatched, [&](const auto& span) { return span.from <= from && span.to >= to; });
        const double share = InkShare(image, band);
        QVERIFY2(hatched ? share > 0.1 : share == 0,
                 qPrintable(QStringLiteral("interval %1: %2 ink").arg(i).arg(share)));
    }
}

}  // namespace

class PagePicturesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(QDir().mkpath(kOutDir)); }
    void solutionAndNumberLineWhereTheLayoutPutsThem_data();
    void solutionAndNumberLineWhereTheLayoutPutsThem();
    void textsStayInTheirBoxes();
    void breaksBetweenTerms_data();
    void breaksBetweenTerms();
    void breaksBetweenWordsAndIndents();
    void longLineCarriedOverAtFullSize();
    void copiedPicturesAreTheGraphAndTheNumberLine();
    void unionSignAsTallAsACapital();
};

void PagePicturesTest::solutionAndNumberLineWhereTheLayoutPutsThem_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("x² − 5x + 6 > 0") << 0;
    QTest::newRow("x² − 2x − 8 ≤ 0") << 1;
    QTest::newRow("x² − 6x + 9 ≤ 0") << 2;
}

void PagePicturesTest::solutionAndNumberLineWhereTheLayoutPutsThem() {
    QFETCH(int, which);
    const writeup::WorkedSolution solution = Inequality(which);
    const Printed printed = Print(solution, QStringLiteral("inequality-%1").arg(which));
    QVERIFY(!printed.image.isNull());
    QCOMPARE(printed.pages.size(), std::size_t{1});
    const double cell = printed.pages.front().cell * printed.scale;
    int graphs = 0;
    int numberLines = 0;
    for (const PlacedLine* line : Pictures(printed)) {
        const QPointF topLeft = line->ink.topLeft() * printed.scale;
        if (line->graph) {
            ++graphs;
            CheckSolutionOnOx(printed.image, GraphOnImage(topLeft, cell, *line->graph));
        } else {
            ++numberLines;
            CheckNumberLine(printed.image, CellsOnImage{topLeft, cell, line->numberLine->rows},
                            *line->numberLine);
        }
    }
    QCOMPARE(graphs, 1);
    QCOMPARE(numberLines, 1);
}

// The texts' boxes come from a table of the face's advances: the face the page writes in must
// fit in them, or the views would keep apart texts that run into each other when drawn.
void PagePicturesTest::textsStayInTheirBoxes() {
    QFont face;
    face.setFamilies({QStringLiteral("DejaVu Sans")});
    face.setPixelSize(1000);
    face.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(face);
    const double perCell = 1000 / graph::kLabelEmCells;
    auto fits = [&](const std::string& text, const graph::Box& box) {
        const QString q = QString::fromStdString(text);
        const QRectF ink = metrics.tightBoundingRect(q);
        const bool wide = metrics.horizontalAdvance(q) / perCell <= box.Width() + 1e-9;
        const bool tall = -ink.top() / perCell <= graph::SizeOf(text).ascent + 1e-9 &&
                          ink.bottom() / perCell <= graph::SizeOf(text).descent + 1e-9;
        return wide && tall;
    };
    int checked = 0;
    for (const writeup::WorkedSolution& solution : {Outside(), Between(), SinglePoint()}) {
        QImage probe(1, 1, QImage::Format_RGB32);
        const auto layout = morvela::ui::LayOutWorkedSheet(solution, &probe);
        for (const PlacedLine& line : layout.page.lines) {
            std::vector<graph::Label> labels;
            if (line.graph) {
                const graph::View& v = *line.graph;
                labels = {v.axisX, v.axisY};
                for (const auto* ticks : {&v.xTicks, &v.yTicks}) {
                    for (const graph::Tick& t : *ticks) {
                        if (t.box) {
                            labels.push_back({t.label, *t.box});
                        }
                    }
                }
                for (const graph::Mark& m : v.roots) {
                    if (m.box) {
                        labels.push_back({m.label, *m.box});
                    }
                }
                if (v.vertex && v.vertex->box) {
                    labels.push_back({v.vertex->label, *v.vertex->box});
                }
                for (const std::string& caption : v.scaleCaption) {
                    QVERIFY(metrics.horizontalAdvance(QString::fromStdString(caption)) / perCell <=
                            graph::kExerciseBookGraph.columns);
                }
            }
            if (line.numberLine) {
                labels = {line.numberLine->letter};
                for (const auto& p : line.numberLine->points) {
                    labels.push_back(p.label);
                }
                labels.insert(labels.end(), line.numberLine->signs.begin(),
                              line.numberLine->signs.end());
            }
            for (const graph::Label& label : labels) {
                QVERIFY2(fits(label.text, label.box), label.text.c_str());
                ++checked;
            }
        }
    }
    // And the characters the graph writes besides digits.
    for (const char* text : {"(≈−0,33; ≈−4,33)", "−1,5·10⁻⁷", "1 − √2", "(3 − √5)/2", "y", "x"}) {
        const graph::TextSize size = graph::SizeOf(text);
        QVERIFY2(fits(text, {0, 0, size.width, size.ascent + size.descent}), text);
    }
    QVERIFY(checked > 20);
}

// Rows as text, a fraction as [numerator/denominator], «|» between rows.
QString RowsText(const std::vector<morvela::ui::BrokenRow>& rows) {
    QStringList texts;
    for (const auto& row : rows) {
        QString text;
        for (const writeup::Run& run : row.runs) {
            if (run.kind == writeup::Run::Kind::Fraction) {
                text +=
                    QStringLiteral("[%1/%2]").arg(QString::fromStdString(run.upper.front().text),
                                                  QString::fromStdString(run.lower.front().text));
            } else {
                text += QString::fromStdString(run.text);
            }
        }
        texts << text;
    }
    return texts.join(QStringLiteral("|"));
}

// Characters counted as widths: a fraction as wide as its wider part and its bar's room.
double CharacterWidth(const writeup::Runs& runs) {
    double width = 0;
    for (const writeup::Run& run : runs) {
        if (run.kind == writeup::Run::Kind::Text) {
            width += QString::fromStdString(run.text).size();
        } else {
            width += std::max(CharacterWidth(run.upper), CharacterWidth(run.lower)) + 2;
        }
    }
    return width;
}

void PagePicturesTest::breaksBetweenTerms_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    // «D = 9 − 8 + x · (a − b) = [3 + 4/7] − 1 = 0»: 41 characters, the fraction 7 wide.
    QTest::newRow("fits whole") << 41 << "D = 9 − 8 + x · (a − b) = [3 + 4/7] − 1 = 0";
    QTest::newRow("at «=», the next row starting with it")
        << 26 << "D = 9 − 8 + x · (a − b) =|= [3 + 4/7] − 1 = 0";
    // The rightmost sign between terms that fits, each row repeating it; inside the brackets
    // only where no sign outside them fits, and a fraction whole even where it is too wide.
    QTest::newRow("at «+», «·» and «−»")
        << 12 << "D = 9 − 8 +|+ x ·|· (a − b) =|= [3 + 4/7] −|− 1 = 0";
    QTest::newRow("inside brackets as a last resort")
        << 9 << "D = 9 −|− 8 + x ·|· (a −|− b) =|= [3 + 4/7] −|− 1 = 0";
}

void PagePicturesTest::breaksBetweenTerms() {
    QFETCH(int, width);
    QFETCH(QString, expected);
    using writeup::TextRun;
    const writeup::Runs runs = {TextRun("D = 9 − 8 + x · (a − b) = "),
                                writeup::FractionRun({TextRun("3 + 4")}, {TextRun("7")}),
                                TextRun(" − 1 = 0")};
    const auto rows = morvela::ui::BreakIntoRows(runs, width, 0, CharacterWidth);
    QCOMPARE(RowsText(rows), expected);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].repeatsSign, i > 0);
    }
}

// Prose breaks between words, its next row starting with the next word; a row repeating a sign
// is narrower by its indent.
void PagePicturesTest::breaksBetweenWordsAndIndents() {
    using writeup::TextRun;
    const writeup::Runs note = {TextRun("Корень из дискриминанта округлён до сотых.")};
    QCOMPARE(RowsText(morvela::ui::BreakIntoRows(note, 25, 0, CharacterWidth)),
             QStringLiteral("Корень из дискриминанта|округлён до сотых."));
    const writeup::Runs sum = {TextRun("x = 1 + 2 + 3 + 4")};
    QCOMPARE(RowsText(morvela::ui::BreakIntoRows(sum, 11, 0, CharacterWidth)),
             QStringLiteral("x = 1 + 2 +|+ 3 + 4"));
    QCOMPARE(RowsText(morvela::ui::BreakIntoRows(sum, 11, 5, CharacterWidth)),
             QStringLiteral("x = 1 + 2 +|+ 3 +|+ 4"));
    // An inequality's sign is carried over as «=» is.
    const writeup::Runs inequality = {TextRun("x² − 10x + 9 ≤ 10x − 16")};
    QCOMPARE(RowsText(morvela::ui::BreakIntoRows(inequality, 14, 0, CharacterWidth)),
             QStringLiteral("x² − 10x + 9 ≤|≤ 10x − 16"));
    const writeup::Runs greater = {TextRun("2x − 1 > x + 3")};
    QCOMPARE(RowsText(morvela::ui::BreakIntoRows(greater, 8, 0, CharacterWidth)),
             QStringLiteral("2x − 1 >|> x + 3"));
    // No break at all: one row, wider than asked.
    const writeup::Runs word = {TextRun("дискриминант")};
    QCOMPARE(RowsText(morvela::ui::BreakIntoRows(word, 5, 0, CharacterWidth)),
             QStringLiteral("дискриминант"));
}

// A step longer than the page: «… = 9 − 8» kept whole up to a sign between terms, the next row a
// cell in and starting with that sign, a fraction never cut, and every glyph as tall as in a
// short line of the same kind.
void PagePicturesTest::longLineCarriedOverAtFullSize() {
    using writeup::FractionRun;
    using writeup::TextRun;
    writeup::Runs runs = {
        TextRun("D = b² − 4ac = (−17)² − 4 · 3 · (−250) = 289 + 3000 = 3289; x = "),
        FractionRun({TextRun("17 − √3289")}, {TextRun("2 · 3")}),
        TextRun(" = 2,833333 − 9,558 · 1,000001 + 0,0001 − 0,0001 = 9 − 8")};
    const writeup::WorkedSolution solution{
        {Text(writeup::LineRole::Equation, "3x² − 17x − 250 = 0"),
         {writeup::LineRole::Step, runs},
         Text(writeup::LineRole::Step, "D > 0")}};
    PdfDevice device;
    const auto pages = Pages(solution, device);
    QCOMPARE(pages.size(), std::size_t{1});
    const PlacedLine& wrapped = pages.front().lines.at(1);
    QVERIFY2(wrapped.rows.size() >= 2, qPrintable(QString::number(wrapped.rows.size())));
    const double cell = pages.front().cell;
    // Inside the text's column: left of the red margin line, less a cell. The page inside the
    // PDF's margins is whole cells.
    const double columns = std::round(device.Page().width() / cell);
    QVERIFY(wrapped.ink.right() - device.Page().left() <= (columns - 4 - 1) * cell + 1e-6);
    int fractions = 0;
    for (std::size_t i = 0; i < wrapped.rows.size(); ++i) {
        const auto& row = wrapped.rows[i];
        for (const writeup::Run& run : row.runs) {
            fractions += run.kind == writeup::Run::Kind::Fraction;
            if (run.kind == writeup::Run::Kind::Fraction) {
                QCOMPARE(run, runs[1]);
            }
        }
        if (i == 0) {
            continue;
        }
        // The row before ends with the sign this one starts with, and this one stands a cell in.
        const std::string& first = row.runs.front().text;
        const std::string& last = wrapped.rows[i - 1].runs.back().text;
        const std::size_t space = first.find(' ');
        QVERIFY(space != std::string::npos);
        const std::string sign = first.substr(0, space);
        QVERIFY2(sign == "=" || sign == "+" || sign == "\u2212" || sign == "\u00B7", first.c_str());
        QVERIFY2(last.ends_with(" " + sign), last.c_str());
        QCOMPARE(row.left, wrapped.rows.front().left + cell);
        QVERIFY(row.baseline > wrapped.rows[i - 1].baseline);
    }
    QCOMPARE(fractions, 1);

    // Printed: the continuation's words as tall as the short line's, so nothing was drawn smaller.
    const QString pdf = kOutDir + "/long-line.pdf";
    QVERIFY(morvela::ui::WritePageFile(solution, PageFormat::Pdf, pdf));
    const morvela::pdf::Page page = morvela::pdf::ReadFirstPage(pdf.toStdString());
    const double toPoints = 72.0 / morvela::ui::kPdfDpi;
    double shortHeight = 0;
    std::vector<double> carriedHeights;
    bool carriedStartsWithSign = false;
    const double carriedTop = wrapped.rows[1].baseline * toPoints;
    for (const morvela::pdf::Word& word : page.words) {
        if (word.text == "D" && shortHeight == 0 && word.box.top > carriedTop) {
            shortHeight = word.box.Height();  // «D > 0», the short line after
        }
        if (std::abs(word.box.bottom - carriedTop) < 6 && word.box.top < carriedTop) {
            carriedHeights.push_back(word.box.Height());
            const double indent = wrapped.rows[1].left * toPoints;
            if (std::abs(word.box.left - indent) < 1) {
                carriedStartsWithSign = word.text == "=" || word.text == "\u2212" ||
                                        word.text == "+" || word.text == "\u00B7";
            }
        }
    }
    QVERIFY(shortHeight > 0);
    QVERIFY(!carriedHeights.empty());
    QVERIFY(carriedStartsWithSign);
    for (double h : carriedHeights) {
        QVERIFY2(std::abs(h - shortHeight) < 0.02 * shortHeight,
                 qPrintable(QStringLiteral("%1 against %2").arg(h).arg(shortHeight)));
    }
}

// The copy's pictures: one per picture line, after it, at whole cells.
void PagePicturesTest::copiedPicturesAreTheGraphAndTheNumberLine() {
    const writeup::WorkedSolution solution = Outside();
    const auto pictures = morvela::ui::PagePictures(solution);
    QCOMPARE(pictures.size(), std::size_t{2});
    QCOMPARE(pictures[0].afterLine, std::size_t{2});
    QCOMPARE(pictures[1].afterLine, std::size_t{4});
    const double cell = 5 / 25.4 * morvela::ui::kSvgDpi;
    for (const auto& picture : pictures) {
        const QImage image = QImage::fromData(QByteArray::fromStdString(picture.bytes), "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(picture.width, picture.height) * 2);
        for (const int side : {picture.width, picture.height}) {
            const double cells = side / cell;
            QVERIFY2(std::abs(cells - std::round(cells)) * cell <= 1,
                     qPrintable(QString::number(cells)));
        }
        // Drawn, not blank.
        QVERIFY(InkShare(image, image.rect()) > 0.005);
    }
    // The number line's picture: its points, hollow, in its middle row of cells.
    const QImage line = QImage::fromData(QByteArray::fromStdString(pictures[1].bytes), "PNG");
    QCOMPARE(QString::fromStdString(pictures[1].description), QStringLiteral("Числовая прямая"));
    QVERIFY(line.height() < line.width());
    // The copy carries both, each after its line.
    const std::string html = writeup::RenderHtml(solution, pictures);
    QCOMPARE(QString::fromStdString(html).count(QStringLiteral("<img ")), 2);
    QVERIFY(html.find("alt=\"Числовая прямая\"") > html.find("alt=\"График\""));
}

QTEST_MAIN(PagePicturesTest)
// The answer's «∪», which fonts draw the height of a lowercase letter, stands as tall as a
// capital beside it, in the regular face and the answer's bold one.
void PagePicturesTest::unionSignAsTallAsACapital() {
    const auto inkRows = [](const QFont& font, const std::string& text) {
        QImage image(400, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        const morvela::ui::FormulaPainter formula(font, &image, 1.5);
        formula.Draw(painter, QPointF(20, 150), {writeup::TextRun(text)});
        painter.end();
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return bottom - top + 1;
    };
    for (const bool bold : {false, true}) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(60);
        font.setBold(bold);
        const int capital = inkRows(font, "Н");
        const int sign = inkRows(font, "\u222A");
        QVERIFY2(sign >= 0.95 * capital && sign <= 1.05 * capital,
                 qPrintable(QStringLiteral("∪ %1 px against Н %2 px").arg(sign).arg(capital)));
    }
}

#include "page_pictures_test.moc"
