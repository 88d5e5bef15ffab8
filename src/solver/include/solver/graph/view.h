// The graph of y = ax² + bx + c as a pupil draws it on the squared grid of an exercise book, as
// geometry: the box, where the axes cross, the units per cell on each axis, the labelled ticks,
// the marked points with their texts and the curve as a polyline, all in grid cells. Choosing the
// view, rounding and wording happen here; the window and the printed page multiply by their cell
// size and draw. Numbers of any size reach the painters only as small numbers of cells.
//
// The view always holds, at least kMarginCells from the box's edges: the origin, on a grid
// crossing, so both axes are drawn where they belong; the vertex; every real root; the point
// (0; c) (but see View::intercept). The curve runs through them and on to the box's edge, with
// some of its branches beyond them. Each axis has 1, 2 or 5 times a power of ten units per cell:
// the finest that fits, the same on both axes unless that squeezes one axis into a few cells,
// and then the y scale is written in a caption. Nothing is divided by a zero and no rounded
// number overflows for coefficients of any size up to 10^±900.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/graph/vertex.h"

namespace morvela::graph {

// Units of the equation's numbers per grid cell: mantissa · 10^exponent, the mantissa 1, 2 or 5.
struct Scale {
    int mantissa = 1;
    int exponent = 0;
    BigRational Value() const;
    bool operator==(const Scale&) const = default;
};

// A place on the grid in cells: x to the right, y up, (0; 0) the lower left corner of the box.
struct Cell {
    double x = 0;
    double y = 0;
};

struct GridSize {
    int columns = 0;
    int rows = 0;
};

// An A4 page of 5 mm cells has about 31 columns between the cells left of the text and the
// margin; the graph takes 30 of them and 24 rows (15 × 12 cm), so that it usually fits on the
// page under the answer.
inline constexpr GridSize kExerciseBookGraph{30, 24};

// Room between whatever the view must show and the box's edge, for the arrows, «x», «y» and the
// labels.
inline constexpr int kMarginCells = 2;

// Farthest the polyline strays from the true curve; at 5 mm cells 0.05 mm, under a pen's width.
inline constexpr double kCurveToleranceCells = 0.01;

// Least distance between the vertex and Ox when there are no real roots.
inline constexpr double kNoRootsGapCells = 1;

// A labelled tick: `at` is its place along its axis, in cells from the box's left edge (Ox) or
// bottom edge (Oy), at least a cell from the start of the axis and two from its end (the arrow and
// the axis's letter). Labels are spaced so that they do not run into each other with digits about
// 2 mm wide on 5 mm cells. The origin has no tick; it is labelled texts::kGraphOrigin.
struct Tick {
    double at = 0;
    std::string label;
};

// A marked point and what is written by it: a number with a decimal comma, exact when it has at
// most three decimals (or three significant digits in the form 2,5·10⁸), otherwise rounded after
// «≈».
struct Mark {
    Cell at;
    std::string label;
};

struct Equation {
    BigRational a;
    BigRational b;
    BigRational c;
    // The real roots in ascending order, as the exact solution gives them rounded: none, one for
    // a double root or a linear equation, or two.
    std::vector<long double> roots;

    bool operator==(const Equation&) const = default;
};

struct View {
    GridSize box;
    Cell origin;  // where the axes cross; whole numbers of cells
    Scale xScale;
    Scale yScale;
    std::string yScaleCaption;  // «по оси y: 1 клетка — 5·10⁴» when the scales differ, else empty
    std::vector<Tick> xTicks;
    std::vector<Tick> yTicks;
    // The parabola's vertex, labelled «(x₀; y₀)»; the axis of symmetry is the vertical through
    // it, drawn dashed. None for a line.
    std::optional<Mark> vertex;
    std::vector<Mark> roots;  // on Ox, labelled with their values, ascending
    // (0; c) on Oy, labelled with c. None where another mark already stands there (c = 0: the
    // origin and a root; b = 0: the vertex) and when, with no real roots, keeping it in the box
    // would squeeze the vertex onto Ox (then the box shows the vertex and its branches instead).
    std::optional<Mark> intercept;
    // The curve as one polyline clipped to the box, its ends on the box's edge: the vertex is
    // always inside, so the visible part of a parabola is one arc.
    std::vector<Cell> curve;

    bool EqualScales() const { return xScale == yScale; }
};

// The view of y = ax² + bx + c (a = 0: the line y = bx + c) in a box of at most `available`
// cells (at least 8 × 8 is used). None when a coefficient is beyond 10^±900 in size or a root is
// not a finite number: far beyond anything typed, and out of the range of the rounded arithmetic
// that places things on the grid.
std::optional<View> ViewOf(const Equation& equation, GridSize available = kExerciseBookGraph);

}  // namespace morvela::graph
