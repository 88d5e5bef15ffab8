/*
 * Writes SVG pictures of a graph, of a system of graphs and of a number line, each on squared
 * paper. Every entry point builds a Sheet that turns picture cells into pixels, flipping y and
 * leaving a one-cell margin, and appends each element to a single string. Start must come first,
 * then the drawing calls, and Finish last, which closes the ink group and moves the string out.
 * For a single graph, the axes, curve, solution strokes and marks go down before the texts, so the
 * labels lie on top. The texts are gathered once, and that same list tells the axis of symmetry
 * where to break.
 */
#include "solver/graph/svg.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "svg_paper.h"

namespace morvela::graph {
namespace {

using svg_paper::kInk;
using svg_paper::kPaper;
using svg_paper::Num;

// The ink's pen, in mm on 5 mm cells.
constexpr double kInkPenCells = 0.3 / 5;
// The paper left round a text written over the grid, in cells.
constexpr double kPaperAroundCells = 0.06;
constexpr std::string_view kFaces = "DejaVu Sans, Verdana, sans-serif";

// Replaces the four characters that carry meaning in SVG text and attribute values with entity
// references and copies every other byte as it is. It is used for the title and for every text.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A picture of `inkColumns` × `inkRows` cells on paper a cell wider on each side: cells of the
// picture's own (x right from the ink's left edge, y up from its bottom row `baseRow`) in pixels.
class Sheet {
  public:
    // The possibly fractional ink width is rounded up, and one cell is added on each side; the
    // rows are the box, the caption rows below it, and the two margins. For example, inkColumns
    // 12.3, boxRows 10 and rowsBelow 2 give 15 columns and 14 rows.
    Sheet(double cell, double inkColumns, int boxRows, int rowsBelow)
        : cell_(cell),
          columns_(static_cast<int>(std::ceil(inkColumns)) + 2),
          rows_(boxRows + rowsBelow + 2),
          boxRows_(boxRows) {}

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Width() const { return static_cast<int>(std::lround(columns_ * cell_)); }
    int Height() const { return static_cast<int>(std::lround(rows_ * cell_)); }
    double Cell() const { return cell_; }
    double Pen() const { return kInkPenCells * cell_; }
    // X shifts by the one-cell margin. Y flips, because picture y counts up from the box's bottom
    // while SVG y counts down; negative y, as for the caption rows, falls below the box. With
    // boxRows 10 and a 20 px cell, y 0 gives 220 px and y 10 gives 20 px.
    std::string X(double x) const { return Num((x + 1) * cell_); }
    std::string Y(double y) const { return Num((boxRows_ + 1 - y) * cell_); }
    std::string Len(double cells) const { return Num(cells * cell_); }

    // The svg element is sized in whole pixels and carries the description as its accessible
    // title. The paper and grid follow, and then the group whose ink stroke, pen and empty fill
    // every later element inherits.
    void Start(std::string_view description) {
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(Width()) +
                "\" height=\"" + std::to_string(Height()) + "\" viewBox=\"0 0 " +
                std::to_string(Width()) + " " + std::to_string(Height()) +
                "\" role=\"img\" aria-labelledby=\"t\"><title id=\"t\">" + Escaped(description) +
                "</title>\n";
        out_ += svg_paper::PaperAndGrid(cell_, columns_, rows_, Width(), Height());
        out_ += "<g stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + Num(Pen()) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\">\n";
    }
    std::string Finish() {
        out_ += "</g>\n</svg>\n";
        // The string is moved out, so Finish is the last call made on a sheet.
        return std::move(out_);
    }
    void Add(std::string_view element) { out_ += element; }

    void Line(double x1, double y1, double x2, double y2, std::string_view attributes = {}) {
        out_ += "<line x1=\"" + X(x1) + "\" y1=\"" + Y(y1) + "\" x2=\"" + X(x2) + "\" y2=\"" +
                Y(y2) + "\"" + std::string(attributes) + "/>\n";
    }
    // The arrow's two wings back from its tip, `along` the axis (1, 0) or (0, 1).
    void Arrow(double tipX, double tipY, double alongX, double alongY) {
        // The wings' base lies kArrowLengthCells back along the axis. Swapping the components
        // gives the direction across the axis for (1, 0) and (0, 1). For example, along (1, 0)
        // puts the wings at (tip − length, ±half-width).
        const double backX = tipX - alongX * kArrowLengthCells;
        const double backY = tipY - alongY * kArrowLengthCells;
        const double acrossX = alongY * kArrowHalfWidthCells;
        const double acrossY = alongX * kArrowHalfWidthCells;
        out_ += "<polyline points=\"" + X(backX + acrossX) + "," + Y(backY + acrossY) + " " +
                X(tipX) + "," + Y(tipY) + " " + X(backX - acrossX) + "," + Y(backY - acrossY) +
                "\"/>\n";
    }
    void Circle(double x, double y, double radius, bool filled) {
        // Unfilled circles are filled with paper rather than left empty, so a ring hides whatever
        // lines run under its centre.
        out_ += "<circle cx=\"" + X(x) + "\" cy=\"" + Y(y) + "\" r=\"" + Len(radius) +
                "\" fill=\"" + std::string(filled ? kInk : kPaper) + "\"/>\n";
    }
    // A text with its baseline starting at (x, baseline), or centred on x.
    void Text(std::string_view text, double x, double baseline, double em, bool centred) {
        out_ += "<text x=\"" + X(x) + "\" y=\"" + Y(baseline) + "\" font-size=\"" + Len(em) +
                "\" fill=\"" + std::string(kInk) + "\" stroke=\"none\"" +
                (centred ? " text-anchor=\"middle\"" : "") + ">" + Escaped(text) + "</text>\n";
    }
    // A label centred across its box, on the baseline the box leaves for it.
    void Write(const Label& label) {
        // The baseline sits the text's descent above the box's bottom, so descenders reach the box
        // edge. The text is centred with text-anchor middle.
        Text(label.text, (label.box.left + label.box.right) / 2,
             label.box.bottom + SizeOf(label.text, label.em).descent, label.em, true);
    }
    // The same on a patch of paper, so that no grid line runs through it.
    void WriteOnPaper(const Label& label) {
        const Box room = label.box.Grown(kPaperAroundCells);
        // SVG measures y downward, so the rectangle starts at the grown box's top.
        out_ += "<rect x=\"" + X(room.left) + "\" y=\"" + Y(room.top) + "\" width=\"" +
                Len(room.Width()) + "\" height=\"" + Len(room.Height()) + "\" fill=\"" +
                std::string(kPaper) + "\" stroke=\"none\"/>\n";
        Write(label);
    }

  private:
    double cell_;
    int columns_;
    int rows_;
    int boxRows_;
    std::string out_;
};

std::string FontAttributes() {
    return " font-family=\"" + std::string(kFaces) + "\"";
}

void DrawAxes(Sheet& sheet, const View& view) {
    const double ox = view.origin.x;
    const double oy = view.origin.y;
    sheet.Line(0, oy, view.box.columns, oy);
    sheet.Line(ox, 0, ox, view.box.rows);
    sheet.Arrow(view.box.columns, oy, 1, 0);
    sheet.Arrow(ox, view.box.rows, 0, 1);
    for (const Tick& t : view.xTicks) {
        sheet.Line(t.at, oy - kTickHalfCells, t.at, oy + kTickHalfCells);
    }
    for (const Tick& t : view.yTicks) {
        sheet.Line(ox - kTickHalfCells, t.at, ox + kTickHalfCells, t.at);
    }
}

// The clip path "box" that the curves are drawn through.
void ClipToBox(Sheet& sheet, GridSize box) {
    // The rectangle starts at the box's top row and reaches down its full height. The id is fixed,
    // so each picture defines it only once.
    sheet.Add("<clipPath id=\"box\"><rect x=\"" + sheet.X(0) + "\" y=\"" + sheet.Y(box.rows) +
              "\" width=\"" + sheet.Len(box.columns) + "\" height=\"" + sheet.Len(box.rows) +
              "\"/></clipPath>\n");
}

void DrawPolyline(Sheet& sheet, const std::vector<Cell>& line) {
    std::string points;
    for (const Cell& c : line) {
        points += sheet.X(c.x) + "," + sheet.Y(c.y) + " ";
    }
    // Drops the space after the last point.
    points.pop_back();
    // The curve is drawn at 1.3 pens, heavier than the axes, and is cut at the box's edges by the
    // clip.
    sheet.Add("<polyline clip-path=\"url(#box)\" stroke-width=\"" + Num(sheet.Pen() * 1.3) +
              "\" points=\"" + points + "\"/>\n");
}

void DrawCurve(Sheet& sheet, const View& view) {
    // With fewer than two points nothing is drawn and no clip path is written.
    if (view.curve.size() < 2) {
        return;
    }
    ClipToBox(sheet, view.box);
    DrawPolyline(sheet, view.curve);
}

void DrawSolution(Sheet& sheet, const View& view) {
    // Butt caps end the thick stroke exactly at the part's ends, where the rings go; round caps
    // would run past them by half the width.
    const std::string thick =
        " stroke-width=\"" + sheet.Len(2 * kThickHalfCells) + "\" stroke-linecap=\"butt\"";
    for (const SolutionPart& part : view.solution) {
        // A part with to ≤ from draws no stroke; its ends are still ringed by DrawMarks.
        if (part.to > part.from) {
            sheet.Line(part.from, view.origin.y, part.to, view.origin.y, thick);
        }
    }
}

// Every text the view writes, with its box.
std::vector<Label> Texts(const View& view) {
    // Both axis names are always written. Every other text is written only when a box was found
    // for it, and a mark without a box keeps its dot but loses its label.
    std::vector<Label> texts = {view.axisX, view.axisY};
    if (view.origin0) {
        texts.push_back(*view.origin0);
    }
    for (const auto* ticks : {&view.xTicks, &view.yTicks}) {
        for (const Tick& t : *ticks) {
            if (t.box) {
                texts.push_back({t.label, *t.box});
            }
        }
    }
    const auto add = [&](const Mark& m) {
        if (m.box) {
            texts.push_back({m.label, *m.box});
        }
    };
    if (view.vertex) {
        add(*view.vertex);
    }
    if (view.intercept) {
        add(*view.intercept);
    }
    for (const auto* marks : {&view.roots, &view.holes, &view.ends}) {
        for (const Mark& m : *marks) {
            add(m);
        }
    }
    return texts;
}

// The axis of symmetry, dashed, with a gap wherever a text stands across it.
void DrawAxisOfSymmetry(Sheet& sheet, const View& view, const std::vector<Label>& texts) {
    // In cells, kGap both widens the test of whether a text stands across the line and widens the
    // gap it leaves.
    constexpr double kGap = 0.05;
    const double x = view.vertex->at.x;
    std::vector<std::pair<double, double>> gaps;  // from the bottom up
    for (const Label& t : texts) {
        if (t.box.left - kGap < x && x < t.box.right + kGap) {
            gaps.push_back({t.box.bottom - kGap, t.box.top + kGap});
        }
    }
    std::sort(gaps.begin(), gaps.end());
    // A dash of four pen widths and a gap of two, as the page's dashed pen.
    const double pen = sheet.Pen() * 0.7;
    const std::string dashed = " stroke-width=\"" + Num(pen) + "\" stroke-linecap=\"butt\"" +
                               " stroke-dasharray=\"" + Num(4 * pen) + " " + Num(2 * pen) + "\"";
    // With the gaps sorted by their lower edge, from tracks the top of the highest gap so far, so
    // overlapping gaps merge. For example, gaps (1, 3) and (2, 5) draw 0–1 and then resume from 5.
    double from = 0;
    for (const auto& [below, above] : gaps) {
        if (below > from) {
            sheet.Line(x, from, x, below, dashed);
        }
        from = std::max(from, above);
    }
    if (from < view.box.rows) {
        sheet.Line(x, from, x, view.box.rows, dashed);
    }
}

void DrawMarks(Sheet& sheet, const View& view, const std::vector<Label>& texts) {
    if (view.vertex) {
        // The axis of symmetry is drawn first so that the vertex dot lies over it.
        DrawAxisOfSymmetry(sheet, view, texts);
        sheet.Circle(view.vertex->at.x, view.vertex->at.y, kDotRadiusCells, true);
    }
    for (const Mark& root : view.roots) {
        sheet.Circle(root.at.x, root.at.y, kDotRadiusCells, true);
    }
    if (view.intercept) {
        sheet.Circle(view.intercept->at.x, view.intercept->at.y, kDotRadiusCells, true);
    }
    for (const Mark& hole : view.holes) {
        sheet.Circle(hole.at.x, hole.at.y, kRingRadiusCells, false);
    }
    const double oy = view.origin.y;
    for (const SolutionPart& part : view.solution) {
        if (part.fromFilled) {
            sheet.Circle(part.from, oy, kRingRadiusCells, *part.fromFilled);
        }
        // A part that starts and ends at one point with both ends known gets a single ring, filled
        // as its from end.
        if (part.toFilled && (part.to != part.from || !part.fromFilled)) {
            sheet.Circle(part.to, oy, kRingRadiusCells, *part.toFilled);
        }
    }
}

// The texts at their places and the scale's caption under the box.
void WriteTexts(Sheet& sheet, const std::vector<Label>& texts,
                const std::vector<std::string>& caption) {
    // The font is set once, on a group around all the texts; each Text turns off the inherited ink
    // stroke itself.
    sheet.Add("<g" + FontAttributes() + ">\n");
    for (const Label& label : texts) {
        sheet.Write(label);
    }
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Caption rows lie below the box at negative y: the first baseline is at
        // −kCaptionBaselineCells and each next row is kCaptionRowCells lower, in the rows the
        // Sheet reserved for them.
        sheet.Text(caption[i], 0,
                   -kCaptionBaselineCells - static_cast<double>(i) * kCaptionRowCells,
                   kLabelEmCells, false);
    }
    sheet.Add("</g>\n");
}

// Strokes slanting down to the left, kHatchStepCells apart along the line, cut at the span's ends.
void Hatch(Sheet& sheet, double lineY, NumberLineView::Span span, int index) {
    const double depth = kHatchDepthCells;
    // Each span's clip id is taken from its index, so the ids stay distinct within one picture.
    const std::string clip = "hatch" + std::to_string(index);
    // The clip rectangle starts at the line and reaches depth cells below it across the span, so
    // only the hatching under the line and within the span shows.
    sheet.Add("<clipPath id=\"" + clip + "\"><rect x=\"" + sheet.X(span.from) + "\" y=\"" +
              sheet.Y(lineY) + "\" width=\"" + sheet.Len(span.to - span.from) + "\" height=\"" +
              sheet.Len(depth) + "\"/></clipPath>\n<g clip-path=\"url(#" + clip +
              ")\" stroke-width=\"" + Num(sheet.Pen() * 0.7) + "\" stroke-linecap=\"butt\">\n");
    // Each stroke slants down and left by depth, so the strokes start half a step in and run on to
    // span.to + depth to fill the span's right end, and the clip trims what sticks out. For
    // example, from 0 to 2 with a step of 0.5 and a depth of 0.5 gives x = 0.25, 0.75, 1.25, 1.75
    // and 2.25.
    for (double x = span.from + kHatchStepCells / 2; x < span.to + depth; x += kHatchStepCells) {
        sheet.Line(x, lineY, x - depth, lineY - depth);
    }
    sheet.Add("</g>\n");
}

}  // namespace

SvgPicture GraphSvg(const View& view, std::string_view description, double cell) {
    // The width comes from GraphColumns, and the height is the box's rows plus one row for each
    // caption line.
    Sheet sheet(cell, GraphColumns(view), view.box.rows,
                static_cast<int>(view.scaleCaption.size()));
    sheet.Start(description);
    DrawAxes(sheet, view);
    DrawCurve(sheet, view);
    DrawSolution(sheet, view);
    const std::vector<Label> texts = Texts(view);
    // The marks take the texts so that the axis of symmetry can break around them, and the texts
    // are written last so they stay over all the ink.
    DrawMarks(sheet, view, texts);
    WriteTexts(sheet, texts, view.scaleCaption);
    return {sheet.Finish(), sheet.Width(), sheet.Height(), sheet.Columns(), sheet.Rows()};
}

SvgPicture SystemGraphSvg(const SystemView& view, std::string_view description, double cell) {
    const View& axes = view.axes;
    Sheet sheet(cell, GraphColumns(axes), axes.box.rows,
                static_cast<int>(axes.scaleCaption.size()));
    sheet.Start(description);
    DrawAxes(sheet, axes);
    // A single clip serves every curve of the system.
    ClipToBox(sheet, axes.box);
    std::vector<Label> texts = Texts(axes);
    for (const CurveView& curve : view.curves) {
        for (const std::vector<Cell>& piece : curve.pieces) {
            DrawPolyline(sheet, piece);
        }
        if (curve.name) {
            texts.push_back(*curve.name);
        }
    }
    for (const Mark& point : view.points) {
        sheet.Circle(point.at.x, point.at.y, kDotRadiusCells, true);
        if (point.box) {
            texts.push_back({point.label, *point.box});
        }
    }
    WriteTexts(sheet, texts, axes.scaleCaption);
    return {sheet.Finish(), sheet.Width(), sheet.Height(), sheet.Columns(), sheet.Rows()};
}

SvgPicture NumberLineSvg(const NumberLineView& view, std::string_view description, double cell) {
    // A number line has no caption, so no rows are reserved below it.
    Sheet sheet(cell, view.columns, view.rows, 0);
    sheet.Start(description);
    // The hatching goes down first, so the line, the arrow and the rings are drawn over it.
    for (std::size_t i = 0; i < view.hatched.size(); ++i) {
        Hatch(sheet, view.lineY, view.hatched[i], static_cast<int>(i));
    }
    sheet.Line(0, view.lineY, view.lineEnd, view.lineY);
    sheet.Arrow(view.lineEnd, view.lineY, 1, 0);
    for (const NumberLineView::Point& point : view.points) {
        sheet.Circle(point.x, view.lineY, kRingRadiusCells, point.filled);
    }
    sheet.Add("<g" + FontAttributes() + ">\n");
    for (const NumberLineView::Point& point : view.points) {
        // The point labels, the signs and the letter are all written on paper patches, so no grid
        // line runs through them.
        sheet.WriteOnPaper(point.label);
    }
    for (const Label& sign : view.signs) {
        sheet.WriteOnPaper(sign);
    }
    sheet.WriteOnPaper(view.letter);
    sheet.Add("</g>\n");
    return {sheet.Finish(), sheet.Width(), sheet.Height(), sheet.Columns(), sheet.Rows()};
}

}  // namespace morvela::graph
