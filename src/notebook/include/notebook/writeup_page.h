// The worked solution as a page of a squared exercise book: a light blue 5 mm grid with a red
// margin line, the equation as the heading, then every line in order with drawn fraction bars
// and radicals, a line too wide for the page carried over to the next rows, the answer framed,
// and the graph and the number line drawn on the grid's own cells. Printed, it runs over as many
// pages as it needs; on the screen and in pictures it is one sheet as tall as the solution. A page
// may carry a teacher's marking: signs in the margin beside lines, and lines in the teacher's red.
// Printed, it may also go on plain paper: no grid and no margin line, the pictures on squared
// paper of their own.
#pragma once

#include <QLineF>
#include <QRectF>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solver/graph/number_line.h"
#include "solver/graph/system_view.h"
#include "solver/graph/view.h"
#include "solver/writeup/model/worked_solution.h"

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

namespace morvela::ui {

// A row of a line's runs on the page, in device units: the whole line, or the part of it that
// one row holds when it is carried over (then starting with the sign it was broken after).
struct PlacedRow {
    writeup::Runs runs;
    double left = 0;  // where the runs start
    double baseline = 0;
};

// Where a line of the solution stands on a page, in device units.
struct PlacedLine {
    std::size_t index = 0;        // into the solution's lines
    std::vector<PlacedRow> rows;  // a line of runs: its rows, at their full size
    QRectF ink;  // what it covers: the rows, the answer's frame, the picture's box and caption
    // A picture's layout; its box's top left corner is ink.topLeft(), on a grid crossing.
    std::optional<graph::View> graph;
    std::optional<graph::SystemView> systemGraph;
    std::optional<graph::NumberLineView> numberLine;
    // A table's rules; its entries are the rows, one per cell.
    std::vector<QLineF> rules;

    bool IsPicture() const { return graph || systemGraph || numberLine; }
};

struct PageLayout {
    double cell = 0;    // 5 mm in device units
    double margin = 0;  // the red margin line's x; the margin is to its right
    std::vector<PlacedLine> lines;
    std::size_t next = 0;  // the first line left for the next page
    double bottom = 0;     // the grid line under the last line placed
};

// A teacher's marking of a page, line by line: the sign written in the margin beside the line's
// first row, the sign's word that the screen reader says before the line, and whether the line
// is the teacher's own words, written in the teacher's red. A page without marking has none.
struct LineMarking {
    std::string sign;  // empty: nothing in the margin
    std::string word;  // empty: the line is read as it is
    bool teachersInk = false;
    bool operator==(const LineMarking&) const = default;
};
// One per line of the solution, or empty.
using Marking = std::vector<LineMarking>;

// What the page is drawn on: the exercise book's squared paper, or plain paper, which saves ink.
enum class Paper { Squared, Plain };

// Places the lines from first on while they fit on page, at least one.
PageLayout LayOutWorkedPage(const writeup::WorkedSolution& solution, std::size_t first,
                            QPaintDevice* device, const QRectF& page);

// Paints one page into page (in the painter's device units): the grid, then the lines from first
// on while they fit, at least one. Returns the index of the first line left for the next page.
std::size_t PaintWorkedPage(const writeup::WorkedSolution& solution, std::size_t first,
                            QPainter& painter, const QRectF& page, const Marking& marking = {},
                            Paper paper = Paper::Squared);

// Paints the whole solution on as many pages of device as it needs, each filling the device's
// paint area (inside the page's margins).
void PrintWorkedSolution(const writeup::WorkedSolution& solution, QPagedPaintDevice& device,
                         const Marking& marking = {}, Paper paper = Paper::Squared);

// Several solutions one after another, each starting on a new page (a worksheet's variants, its
// keys, its solutions).
void PrintWorkedDocuments(const std::vector<writeup::WorkedSolution>& documents,
                          QPagedPaintDevice& device, Paper paper = Paper::Squared);

// The width of an A4 sheet, which the screen and the pictures show as the printed page has it.
inline constexpr double kSheetWidthMm = 210;

// The whole solution on one sheet kSheetWidthMm wide: its layout, the sheet's size in device
// units (whole cells, two empty rows under the last line), and its painting at the painter's
// origin.
struct SheetLayout {
    PageLayout page;
    QRectF sheet;
};
SheetLayout LayOutWorkedSheet(const writeup::WorkedSolution& solution, QPaintDevice* device);
void PaintWorkedSheet(const writeup::WorkedSolution& solution, const SheetLayout& layout,
                      QPainter& painter, const Marking& marking = {});

// A picture's line (the graph or the number line) alone on its squared paper, with a cell of paper
// around its box: where that is, and its painting (the copied picture).
QRectF GraphPaper(const PlacedLine& line, double cell);
void PaintGraphPaper(QPainter& painter, const PlacedLine& line, double cell);

}  // namespace morvela::ui
