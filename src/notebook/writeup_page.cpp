#include "notebook/writeup_page.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "notebook/formula_painter.h"
#include "notebook/graph_painter.h"
#include "notebook/line_breaks.h"
#include "notebook/number_line_painter.h"
#include "notebook/page_colours.h"
#include "solver/writeup/render/plain_text.h"

namespace morvela::ui {

using writeup::Line;
using writeup::LineRole;
using writeup::WorkedSolution;

namespace {

constexpr double kCellMm = 5;
constexpr double kGridPenMm = 0.2;
constexpr double kInkPenMm = 0.3;
constexpr double kFramePadMm = 1.2;
constexpr double kMinGapMm = 1.5;       // between the ink of two lines
constexpr double kTableRoomMm = 1.5;    // between a table's entry and its rules
constexpr int kTopRows = 2;             // empty rows above the heading
constexpr int kLeftCells = 2;           // empty cells left of the text
constexpr int kMarginCells = 4;         // the margin right of the red line, as in school books
constexpr int kCarriedIndentCells = 1;  // a row that carries a line over starts a cell in
constexpr double kSignPointSize = 15;
constexpr double kSignCentreCells = 1;  // a margin sign's middle, right of the margin line
// A page this much of a cell short of a whole number of cells is counted as whole.
constexpr double kWholeCellSlack = 0.05;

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
        case LineRole::Step:
        case LineRole::Graph:
        case LineRole::NumberLine:
        case LineRole::Table:
            break;
    }
    return {.pointSize = 12};
}

QFont FontOf(const LineStyle& style) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")});
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// Whole rows of the grid that hold a length, so that baselines stand on grid lines.
int RowsFor(double length, double cell) {
    return static_cast<int>(std::ceil(length / cell - 1e-6));
}

struct PageGeometry {
    double mm;
    double cell;
    double textLeft;
    double textWidth;
    double marginX;
};

PageGeometry GeometryOf(const QPaintDevice* device, const QRectF& page) {
    PageGeometry g;
    g.mm = device->logicalDpiY() / 25.4;
    g.cell = kCellMm * g.mm;
    const int columns = static_cast<int>(page.width() / g.cell + kWholeCellSlack);
    g.marginX = page.left() + (columns - kMarginCells) * g.cell;
    g.textLeft = page.left() + kLeftCells * g.cell;
    g.textWidth = g.marginX - g.cell - g.textLeft;
    return g;
}

// The lines of the grid reach the page's edges; a page a hair short of whole cells (its size
// rounded to whole device units) still gets its last line.
void PaintGrid(QPainter& painter, const QRectF& page, const PageGeometry& g) {
    painter.fillRect(page, kPaper);
    painter.setPen(QPen(kGrid, kGridPenMm * g.mm));
    const double slack = kWholeCellSlack * g.cell;
    for (double x = page.left(); x <= page.right() + slack; x += g.cell) {
        painter.drawLine(QPointF(x, page.top()), QPointF(x, page.bottom()));
    }
    for (double y = page.top(); y <= page.bottom() + slack; y += g.cell) {
        painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    }
    painter.setPen(QPen(kMargin, kInkPenMm * g.mm));
    painter.drawLine(QPointF(g.marginX, page.top()), QPointF(g.marginX, page.bottom()));
}

// The next line's place: its rows' baselines on grid lines, their ink clear of the line above.
// bottom is the grid line where the line after it may start.
struct Placement {
    PlacedLine line;
    double bottom = 0;
};

// The rows one under another, each on the first grid line that keeps its ink clear of the ink
// above; centred rows each centred on the page.
Placement PlaceRows(std::vector<BrokenRow> rows, const FormulaPainter& painter,
                    const LineStyle& style, const PageGeometry& g, double top, double inkAbove,
                    bool firstOnPage) {
    Placement at;
    const double pad = style.framed ? kFramePadMm * g.mm : 0;
    const int before = firstOnPage ? 0 : style.rowsBefore;
    double rowTop = top + before * g.cell;
    QRectF ink;
    for (BrokenRow& row : rows) {
        const FormulaBox box = painter.Measure(row.runs);
        const double indent = row.repeatsSign ? kCarriedIndentCells * g.cell : 0;
        const double left =
            style.centred ? g.textLeft + (g.textWidth - box.width) / 2 : g.textLeft + indent;
        const double ascent = box.ascent + pad;
        const double descent = box.descent + pad;
        double baseline = rowTop + RowsFor(ascent, g.cell) * g.cell;
        while (baseline - ascent < inkAbove + kMinGapMm * g.mm) {
            baseline += g.cell;
        }
        const QRectF rowInk(left - pad, baseline - ascent, box.width + 2 * pad, ascent + descent);
        ink = ink.isNull() ? rowInk : ink.united(rowInk);
        inkAbove = rowInk.bottom();
        rowTop = baseline + std::max(1, RowsFor(descent, g.cell)) * g.cell;
        at.line.rows.push_back({std::move(row.runs), left, baseline});
    }
    at.line.ink = ink;
    at.bottom = rowTop;
    return at;
}

// A picture's box on whole cells from the text's left edge, a row under the line above.
Placement PlacePicture(int columns, int rows, const PageGeometry& g, double top, double inkAbove,
                       bool firstOnPage) {
    double boxTop = top + (firstOnPage ? 0 : 1) * g.cell;
    while (boxTop < inkAbove + kMinGapMm * g.mm) {
        boxTop += g.cell;
    }
    Placement at;
    at.line.ink = QRectF(g.textLeft, boxTop, columns * g.cell, rows * g.cell);
    at.bottom = boxTop + rows * g.cell;
    return at;
}

// The columns a picture may take: the graph's usual width where the text leaves it.
int PictureColumns(const PageGeometry& g) {
    return std::min(graph::kExerciseBookGraph.columns, static_cast<int>(g.textWidth / g.cell));
}

std::optional<Placement> PlaceGraph(const graph::Equation& equation, const PageGeometry& g,
                                    double top, double inkAbove, bool firstOnPage) {
    std::optional<graph::View> view =
        graph::ViewOf(equation, {PictureColumns(g), graph::kExerciseBookGraph.rows});
    if (!view) {
        return std::nullopt;
    }
    Placement at =
        PlacePicture(GraphColumns(*view), GraphRows(*view), g, top, inkAbove, firstOnPage);
    at.line.graph = std::move(view);
    return at;
}

std::optional<Placement> PlaceSystemGraph(const graph::SystemGraph& system, const PageGeometry& g,
                                          double top, double inkAbove, bool firstOnPage) {
    std::optional<graph::SystemView> view =
        graph::SystemViewOf(system, {PictureColumns(g), graph::kExerciseBookGraph.rows});
    if (!view) {
        return std::nullopt;
    }
    Placement at = PlacePicture(GraphColumns(view->axes), GraphRows(view->axes), g, top, inkAbove,
                                firstOnPage);
    // The graphical method goes on under the picture: a row between its caption and the text.
    at.bottom += g.cell;
    at.line.systemGraph = std::move(view);
    return at;
}

Placement PlaceNumberLine(const graph::NumberLine& line, const PageGeometry& g, double top,
                          double inkAbove, bool firstOnPage) {
    graph::NumberLineView view = graph::LayOutNumberLine(line, PictureColumns(g));
    Placement at = PlacePicture(view.columns, view.rows, g, top, inkAbove, firstOnPage);
    at.line.numberLine = std::move(view);
    return at;
}

// A table on whole cells from the text's left edge, a row under the line above, ruled on the
// grid's lines: the headings' column and the entries' columns each as wide as their widest entry
// with room beside it, each row as high as the tallest, every entry centred in its cell. None when
// it is wider than the text.
std::optional<Placement> PlaceTable(const writeup::Table& table, const FormulaPainter& painter,
                                    const PageGeometry& g, double top, double inkAbove,
                                    bool firstOnPage) {
    std::vector<int> columns;
    FormulaBox tallest;
    for (const std::vector<writeup::Runs>& row : table.rows) {
        columns.resize(std::max(columns.size(), row.size()), 1);
        for (std::size_t j = 0; j < row.size(); ++j) {
            const FormulaBox box = painter.Measure(row[j]);
            columns[j] = std::max(columns[j], RowsFor(box.width + 2 * kTableRoomMm * g.mm, g.cell));
            tallest.ascent = std::max(tallest.ascent, box.ascent);
            tallest.descent = std::max(tallest.descent, box.descent);
        }
    }
    // The entries' columns all as wide as the widest, as numbers stand on squared paper.
    if (columns.size() > 1) {
        const int entries = *std::max_element(columns.begin() + 1, columns.end());
        std::fill(columns.begin() + 1, columns.end(), entries);
    }
    int across = 0;
    for (int width : columns) {
        across += width;
    }
    if (across * g.cell > g.textWidth) {
        return std::nullopt;
    }
    const int rowCells = std::max(1, RowsFor(tallest.ascent + tallest.descent, g.cell));
    const int rows = static_cast<int>(table.rows.size());
    Placement at = PlacePicture(across, rows * rowCells, g, top, inkAbove, firstOnPage);
    at.bottom += g.cell;  // an empty row under it, as above it
    const QRectF box = at.line.ink;
    for (int i = 0; i < rows; ++i) {
        const double rowTop = box.top() + i * rowCells * g.cell;
        const double baseline = rowTop + (rowCells * g.cell + tallest.ascent - tallest.descent) / 2;
        double left = box.left();
        const std::vector<writeup::Runs>& row = table.rows[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < row.size(); ++j) {
            const double width = columns[j] * g.cell;
            const double inside = painter.Measure(row[j]).width;
            at.line.rows.push_back({row[j], left + (width - inside) / 2, baseline});
            left += width;
        }
    }
    for (int i = 0; i <= rows; ++i) {
        const double y = box.top() + i * rowCells * g.cell;
        at.line.rules.emplace_back(box.left(), y, box.right(), y);
    }
    double x = box.left();
    at.line.rules.emplace_back(x, box.top(), x, box.bottom());
    for (int width : columns) {
        x += width * g.cell;
        at.line.rules.emplace_back(x, box.top(), x, box.bottom());
    }
    return at;
}

// A line of runs in rows that fit the text's width; a table too wide for a ruled one gives its
// text form's rows, one per row of the table.
Placement PlaceText(const Line& line, const FormulaPainter& painter, const PageGeometry& g,
                    double top, double inkAbove, bool firstOnPage) {
    const LineStyle style = StyleOf(line.role);
    if (line.table) {
        std::vector<BrokenRow> rows;
        const std::string text = writeup::LinearText(line.runs);
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t end = std::min(text.find('\n', from), text.size());
            rows.push_back({{writeup::TextRun(text.substr(from, end - from))}});
            from = end + 1;
        }
        return PlaceRows(std::move(rows), painter, style, g, top, inkAbove, firstOnPage);
    }
    const double pad = style.framed ? 2 * kFramePadMm * g.mm : 0;
    auto rows =
        BreakIntoRows(line.runs, g.textWidth - pad, kCarriedIndentCells * g.cell,
                      [&](const writeup::Runs& runs) { return painter.Measure(runs).width; });
    return PlaceRows(std::move(rows), painter, style, g, top, inkAbove, firstOnPage);
}

// The runs' painters of one layout or one painting, made on first use and kept, one per line
// role: measuring a font costs more than measuring a line with it.
class RunsPainters {
  public:
    RunsPainters(QPaintDevice* device, const PageGeometry& g)
        : device_(device), pen_(kInkPenMm * g.mm) {}

    const FormulaPainter& Of(LineRole role) {
        auto found = painters_.find(role);
        if (found == painters_.end()) {
            found =
                painters_.emplace(role, FormulaPainter(FontOf(StyleOf(role)), device_, pen_)).first;
        }
        return found->second;
    }

  private:
    QPaintDevice* device_;
    double pen_;
    std::map<LineRole, FormulaPainter> painters_;
};

void DrawPicture(QPainter& painter, const PlacedLine& at, double cell, double pen) {
    if (at.graph) {
        PaintGraph(painter, *at.graph, at.ink.topLeft(), cell, pen);
    }
    if (at.systemGraph) {
        PaintSystemGraph(painter, *at.systemGraph, at.ink.topLeft(), cell, pen);
    }
    if (at.numberLine) {
        PaintNumberLine(painter, *at.numberLine, at.ink.topLeft(), cell, pen);
    }
}

void DrawLine(QPainter& painter, RunsPainters& painters, const Line& line, const PlacedLine& at,
              const PageGeometry& g, bool teachersInk) {
    const LineStyle style = StyleOf(line.role);
    const double pen = kInkPenMm * g.mm;
    painter.setPen(QPen(teachersInk ? kTeacherInk : style.ink, pen));
    if (at.IsPicture()) {
        DrawPicture(painter, at, g.cell, pen);
        return;
    }
    for (const PlacedRow& row : at.rows) {
        painters.Of(line.role).Draw(painter, QPointF(row.left, row.baseline), row.runs);
    }
    for (const QLineF& rule : at.rules) {
        painter.drawLine(rule);
    }
    if (style.framed) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(at.ink);
    }
}

// A teacher's sign in the margin, on the baseline of the line's first row.
void DrawMarginSign(QPainter& painter, const std::string& sign, const PlacedLine& at,
                    const PageGeometry& g) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")});
    font.setPointSizeF(kSignPointSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kTeacherInk);
    const QString text = QString::fromStdString(sign);
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    const double baseline = at.rows.empty() ? at.ink.top() + g.cell : at.rows.front().baseline;
    painter.drawText(QPointF(g.marginX + kSignCentreCells * g.cell - width / 2, baseline), text);
}

// The grid on page (or plain paper, with squared paper under the pictures alone), then the lines
// laid out on it with their marking.
void PaintLaidOutPage(QPainter& painter, const WorkedSolution& solution, const PageLayout& layout,
                      const QRectF& page, const Marking& marking, Paper paper) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PageGeometry g = GeometryOf(painter.device(), page);
    if (paper == Paper::Squared) {
        PaintGrid(painter, page, g);
    } else {
        painter.fillRect(page, kPaper);
    }
    RunsPainters painters(painter.device(), g);
    for (const PlacedLine& at : layout.lines) {
        const LineMarking* marked = at.index < marking.size() ? &marking[at.index] : nullptr;
        if (paper == Paper::Plain && at.IsPicture()) {
            PaintGraphPaper(painter, at, g.cell);
            continue;
        }
        DrawLine(painter, painters, solution.lines[at.index], at, g,
                 marked != nullptr && marked->teachersInk);
        if (marked != nullptr && !marked->sign.empty()) {
            DrawMarginSign(painter, marked->sign, at, g);
        }
    }
    painter.restore();
}

}  // namespace

PageLayout LayOutWorkedPage(const WorkedSolution& solution, std::size_t first, QPaintDevice* device,
                            const QRectF& page) {
    const PageGeometry g = GeometryOf(device, page);
    PageLayout layout;
    layout.cell = g.cell;
    layout.margin = g.marginX;
    double top = page.top() + kTopRows * g.cell;
    double inkAbove = page.top();
    RunsPainters painters(device, g);
    std::size_t next = first;
    for (; next < solution.lines.size(); ++next) {
        const Line& line = solution.lines[next];
        std::optional<Placement> at;
        if (line.role == LineRole::Graph || line.role == LineRole::NumberLine) {
            if (line.graph) {
                at = PlaceGraph(*line.graph, g, top, inkAbove, next == first);
            } else if (line.systemGraph) {
                at = PlaceSystemGraph(*line.systemGraph, g, top, inkAbove, next == first);
            } else if (line.numberLine) {
                at = PlaceNumberLine(*line.numberLine, g, top, inkAbove, next == first);
            }
            if (!at) {
                continue;  // nothing to draw
            }
        } else if (line.table) {
            at = PlaceTable(*line.table, painters.Of(line.role), g, top, inkAbove, next == first);
        }
        if (!at) {
            at = PlaceText(line, painters.Of(line.role), g, top, inkAbove, next == first);
        }
        if (next != first && at->bottom > page.bottom()) {
            break;
        }
        at->line.index = next;
        top = at->bottom;
        inkAbove = at->line.ink.bottom();
        layout.lines.push_back(std::move(at->line));
    }
    layout.next = next;
    layout.bottom = top;
    return layout;
}

std::size_t PaintWorkedPage(const WorkedSolution& solution, std::size_t first, QPainter& painter,
                            const QRectF& page, const Marking& marking, Paper paper) {
    const PageLayout layout = LayOutWorkedPage(solution, first, painter.device(), page);
    PaintLaidOutPage(painter, solution, layout, page, marking, paper);
    return layout.next;
}

void PrintWorkedSolution(const WorkedSolution& solution, QPagedPaintDevice& device,
                         const Marking& marking, Paper paper) {
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    std::size_t next = PaintWorkedPage(solution, 0, painter, page, marking, paper);
    while (next < solution.lines.size()) {
        device.newPage();
        next = PaintWorkedPage(solution, next, painter, page, marking, paper);
    }
}

void PrintWorkedDocuments(const std::vector<WorkedSolution>& documents, QPagedPaintDevice& device,
                          Paper paper) {
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    for (std::size_t d = 0; d < documents.size(); ++d) {
        if (d > 0) {
            device.newPage();
        }
        std::size_t next = PaintWorkedPage(documents[d], 0, painter, page, {}, paper);
        while (next < documents[d].lines.size()) {
            device.newPage();
            next = PaintWorkedPage(documents[d], next, painter, page, {}, paper);
        }
    }
}

SheetLayout LayOutWorkedSheet(const WorkedSolution& solution, QPaintDevice* device) {
    const double mm = device->logicalDpiY() / 25.4;
    const double cell = kCellMm * mm;
    // Whole cells across, so that the grid ends on a line.
    const double width = std::floor(kSheetWidthMm / kCellMm) * cell;
    SheetLayout sheet;
    sheet.page = LayOutWorkedPage(solution, 0, device,
                                  QRectF(0, 0, width, std::numeric_limits<double>::max() / 4));
    sheet.sheet = QRectF(0, 0, width, sheet.page.bottom + kTopRows * cell);
    return sheet;
}

void PaintWorkedSheet(const WorkedSolution& solution, const SheetLayout& layout, QPainter& painter,
                      const Marking& marking) {
    PaintLaidOutPage(painter, solution, layout.page, layout.sheet, marking, Paper::Squared);
}

QRectF GraphPaper(const PlacedLine& line, double cell) {
    return line.ink.adjusted(-cell, -cell, cell, cell);
}

void PaintGraphPaper(QPainter& painter, const PlacedLine& line, double cell) {
    const QRectF area = GraphPaper(line, cell);
    const double mm = cell / kCellMm;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, kPaper);
    painter.setPen(QPen(kGrid, kGridPenMm * mm));
    for (double x = area.left(); x <= area.right() + cell / 2; x += cell) {
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (double y = area.top(); y <= area.bottom() + cell / 2; y += cell) {
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(kInk);
    DrawPicture(painter, line, cell, kInkPenMm * mm);
    painter.restore();
}

}  // namespace morvela::ui
