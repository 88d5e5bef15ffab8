/*
 * Lays out a worked solution on squared paper. Each line is measured in its role's font and scaled
 * down if it is wider than the text column. It is then placed so its baseline falls on a grid line
 * with at least 1.5 mm clearance below the ink above, and drawn. PaintWorkedPage fills one page
 * until the next line would cross the page bottom and returns where it stopped.
 * PrintWorkedSolution calls it page after page and starts a new device page between calls.
 */
#include "ui/writeup_page.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "ui/formula_painter.h"

namespace morvela::ui {

using writeup::Line;
using writeup::LineRole;
using writeup::WorkedSolution;

namespace {

// Lengths are in millimetres and become device units through the device's vertical logical dpi.
constexpr double kCellMm = 5;
constexpr double kGridPenMm = 0.2;
constexpr double kInkPenMm = 0.3;
constexpr double kFramePadMm = 1.2;
constexpr double kMinGapMm = 1.5;  // between the ink of two lines
constexpr int kTopRows = 2;        // empty rows above the heading
constexpr int kLeftCells = 2;      // empty cells left of the text
constexpr int kMarginCells = 4;    // the margin right of the red line, as in school books

const QColor kPaper(255, 255, 255);
const QColor kGrid(150, 195, 235);
const QColor kMargin(225, 70, 70);
const QColor kInk(20, 35, 110);
const QColor kNoteInk(80, 90, 130);

struct LineStyle {
    double pointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool centred = false;
    bool framed = false;
    int rowsBefore = 0;  // an empty row that sets a part apart
    QColor ink = kInk;
};

LineStyle StyleOf(LineRole role) {
    switch (role) {
        case LineRole::Equation:
            return {.pointSize = 14, .bold = true, .centred = true};
        case LineRole::Heading:
            return {.pointSize = 12, .underline = true, .rowsBefore = 1};
        case LineRole::Note:
            return {.pointSize = 10.5, .italic = true, .ink = kNoteInk};
        case LineRole::Answer:
            return {.pointSize = 12, .bold = true, .framed = true, .rowsBefore = 1};
        case LineRole::Sheet:
        case LineRole::Step:
        case LineRole::Graph:
            break;
    }
    // Sheet, step and graph lines get plain 12-point ink with no extra row.
    return {.pointSize = 12};
}

QFont FontOf(const LineStyle& style) {
    QFont font;
    // The first of these families that the system has is used.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")});
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// Whole rows of the grid that hold a length, so that baselines stand on grid lines.
int RowsFor(double length, double cell) {
    // The small tolerance keeps a length that is whole cells up to rounding from taking an extra
    // row: 10.0000001 over 5 gives 2, not 3.
    return static_cast<int>(std::ceil(length / cell - 1e-6));
}

struct PageGeometry {
    double mm;
    double cell;
    double textLeft;
    double textWidth;
    double marginX;
};

PageGeometry GeometryOf(const QPainter& painter, const QRectF& page) {
    PageGeometry g;
    // At 600 dpi one mm is about 23.62 units and a 5 mm cell about 118.1.
    g.mm = painter.device()->logicalDpiY() / 25.4;
    g.cell = kCellMm * g.mm;
    // Only whole cells count. With a page 1000 wide and 100-unit cells: 10 columns, margin at 600,
    // text from 200 to 500, width 300.
    const int columns = static_cast<int>(page.width() / g.cell);
    g.marginX = page.left() + (columns - kMarginCells) * g.cell;
    g.textLeft = page.left() + kLeftCells * g.cell;
    g.textWidth = g.marginX - g.cell - g.textLeft;
    return g;
}

void PaintGrid(QPainter& painter, const QRectF& page, const PageGeometry& g) {
    painter.fillRect(page, kPaper);
    painter.setPen(QPen(kGrid, kGridPenMm * g.mm));
    // Grid lines start at the page's top-left corner, so the text cells of GeometryOf lie on them.
    for (double x = page.left(); x <= page.right(); x += g.cell) {
        painter.drawLine(QPointF(x, page.top()), QPointF(x, page.bottom()));
    }
    for (double y = page.top(); y <= page.bottom(); y += g.cell) {
        painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    }
    painter.setPen(QPen(kMargin, kInkPenMm * g.mm));
    painter.drawLine(QPointF(g.marginX, page.top()), QPointF(g.marginX, page.bottom()));
}

// Where a line stands: its baseline on a grid line, its ink clear of the line above.
struct Placement {
    double scale;  // below 1 for a line wider than the page: written smaller, not cut off
    double pad;    // around the answer, inside its frame
    double left;
    double width;
    double baseline;
    double inkBottom;
    double bottom;  // the grid line where the next line may start
};

Placement Place(const FormulaBox& box, const LineStyle& style, const PageGeometry& g, double top,
                double inkAbove, bool firstOnPage) {
    Placement at;
    // A line wider than the column is scaled to fit exactly: a box 900 wide in a 600 column gets
    // scale 0.667.
    at.scale = std::min(1.0, g.textWidth / box.width);
    at.pad = style.framed ? kFramePadMm * g.mm : 0;
    at.width = box.width * at.scale;
    at.left = style.centred ? g.textLeft + (g.textWidth - at.width) / 2 : g.textLeft;
    const double ascent = box.ascent * at.scale + at.pad;
    const double descent = box.descent * at.scale + at.pad;
    // The separating row is dropped at the top of a page, where the space above is already empty.
    const int before = firstOnPage ? 0 : style.rowsBefore;
    at.baseline = top + (before + RowsFor(ascent, g.cell)) * g.cell;
    // Push down whole cells until the ascent clears the previous line's ink by the minimum gap.
    while (at.baseline - ascent < inkAbove + kMinGapMm * g.mm) {
        at.baseline += g.cell;
    }
    at.inkBottom = at.baseline + descent;
    // Each line takes at least one row below its baseline, even with no descent.
    at.bottom = at.baseline + std::max(1, RowsFor(descent, g.cell)) * g.cell;
    return at;
}

void DrawLine(QPainter& painter, const Line& line, const FormulaPainter& formula,
              const FormulaBox& box, const LineStyle& style, const Placement& at, double pen) {
    painter.setPen(QPen(style.ink, pen));
    // The transform is undone before the frame, so the scale shrinks the formula but not the
    // frame's pen.
    painter.save();
    painter.translate(at.left, at.baseline);
    painter.scale(at.scale, at.scale);
    formula.Draw(painter, QPointF(0, 0), line.runs);
    painter.restore();
    if (style.framed) {
        painter.setBrush(Qt::NoBrush);
        // The frame encloses the scaled ink box with the padding on every side.
        painter.drawRect(QRectF(at.left - at.pad, at.baseline - box.ascent * at.scale - at.pad,
                                at.width + 2 * at.pad,
                                (box.ascent + box.descent) * at.scale + 2 * at.pad));
    }
}

}  // namespace

std::size_t PaintWorkedPage(const WorkedSolution& solution, std::size_t first, QPainter& painter,
                            const QRectF& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PageGeometry g = GeometryOf(painter, page);
    PaintGrid(painter, page, g);

    // The first line starts two rows down. Its clearance is measured from the page top.
    double top = page.top() + kTopRows * g.cell;
    double inkAbove = page.top();
    std::size_t next = first;
    for (; next < solution.lines.size(); ++next) {
        const Line& line = solution.lines[next];
        const LineStyle style = StyleOf(line.role);
        const FormulaPainter formula(FontOf(style), painter.device(), kInkPenMm * g.mm);
        const FormulaBox box = formula.Measure(line.runs);
        const Placement at = Place(box, style, g, top, inkAbove, next == first);
        // The first line of a page is drawn even if it overruns, so every call advances and
        // printing cannot loop forever.
        if (next != first && at.bottom > page.bottom()) {
            break;
        }
        DrawLine(painter, line, formula, box, style, at, kInkPenMm * g.mm);
        top = at.bottom;
        inkAbove = at.inkBottom;
    }
    // Restoring keeps the render hints and pen from carrying over into the next page's call.
    painter.restore();
    return next;
}

void PrintWorkedSolution(const WorkedSolution& solution, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    // The first page needs no newPage; each later page opens one before it is painted.
    std::size_t next = PaintWorkedPage(solution, 0, painter, page);
    while (next < solution.lines.size()) {
        device.newPage();
        next = PaintWorkedPage(solution, next, painter, page);
    }
}

}  // namespace morvela::ui
