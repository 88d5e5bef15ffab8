// The graph of a polynomial function y = p(x) of degree up to 8 as a pupil draws it on the squared
// grid of an exercise book, as geometry: the box, where the axes cross, the units per cell on each
// axis, the labelled ticks, the marked points with their texts, the points where the function is
// not defined, the parts of Ox that solve an inequality, and the curve as a polyline, all in grid
// cells. Choosing the view, rounding and wording and keeping every text clear of the others and
// of the lines happen here; the window and the printed page multiply by their cell size and draw.
// Numbers of any size reach the painters only as small numbers of cells.
//
// The view always holds, at least kMarginCells from the box's edges: the origin, on a grid
// crossing, so both axes are drawn where they belong; every real root; for a parabola its vertex
// and the point (0; c) (but see View::intercept); for a polynomial of degree 3 and more its
// turning points and (0; p(0)); the points where it is not defined and the finite ends of the
// solution's parts of Ox. The curve runs through them and on to the box's edge, with some of its
// branches beyond them. Each axis has 1, 2 or 5 times a power of ten units per cell: the finest
// that fits, the same on both axes unless that squeezes one axis into a few cells; a caption under
// the box says what a cell is on each. Nothing is divided by a zero and no rounded number
// overflows for coefficients of any size up to 10^±900 (10^±300 for degree 3 and more).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/graph/label.h"
#include "solver/graph/vertex.h"

namespace morvela::graph {

// Units of the equation's numbers per grid cell: mantissa · 10^exponent, the mantissa 1, 2 or 5.
struct Scale {
    int mantissa = 1;
    int exponent = 0;
    BigRational Value() const;
    // Finer than a school's finest, 0,5 per cell (2 cells = 1): the axis is a sketch, without
    // ticks, its caption saying so instead of «1 клетка — 0,1».
    bool Schematic() const { return exponent < -1 || (exponent == -1 && mantissa < 5); }
    bool operator==(const Scale&) const = default;
};

// A place on the grid in cells: x to the right, y up, (0; 0) the lower left corner of the box.
struct Cell {
    double x = 0;
    double y = 0;
    bool operator==(const Cell&) const = default;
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

// Least length of a finite part of an inequality's solution drawn along a parabola's Ox, so
// that its ends and the thick line between them can be told apart.
inline constexpr double kLeastSolutionCells = 2;

// The highest degree drawn.
inline constexpr int kMostDegree = 8;

// Sizes in cells of what the painters draw, which the texts keep clear of.
inline constexpr double kTickHalfCells = 0.15;   // a tick reaches this far on each side of its axis
inline constexpr double kDotRadiusCells = 0.12;  // a marked point
inline constexpr double kRingRadiusCells =
    0.16;  // a hollow or filled end, a point not in the domain
inline constexpr double kThickHalfCells = 0.07;  // half the width of a solution's part of Ox
inline constexpr double kArrowLengthCells = 0.5;
inline constexpr double kArrowHalfWidthCells = 0.2;

// A labelled tick: `at` is its place along its axis, in cells from the box's left edge (Ox) or
// bottom edge (Oy), at least a cell from the start of the axis and two from its end (the arrow and
// the axis's letter). The origin has no tick; it is labelled texts::kGraphOrigin. `box` is where
// the label is written, under Ox (left of Oy) or, where the curve runs there, over it (right of
// it); none where it would cross the curve or a point's label, and the tick is drawn bare.
struct Tick {
    double at = 0;
    std::string label;
    std::optional<Box> box = std::nullopt;
};

// A marked point and what is said of it: a number with a decimal comma and the sign «−», exact
// when it has at most three decimals (or three significant digits in the form 2,5·10⁸), otherwise
// rounded to hundredths (to three significant digits in the form 1,23·10⁸) after «≈». `box` is
// where it is written, clear of every other text, of the curve and of the marks; none where a
// unit mark already writes the same value at the same place, or where there is no room.
struct Mark {
    Cell at;
    std::string label;
    std::optional<Box> box = std::nullopt;
};

// A part of Ox that solves an inequality: from `from` to `to` (nullopt: on to −∞ or +∞), each
// finite end a solution itself or not. A single point has from == to, both included.
struct AxisPart {
    std::optional<long double> from;
    std::optional<long double> to;
    bool fromIncluded = false;
    bool toIncluded = false;
    bool operator==(const AxisPart&) const = default;
};

// The function drawn: y = a·x² + b·x + c + higher[0]·x³ + … + higher[5]·x⁸. For a quadratic or a
// line, `higher` is empty and {a, b, c, roots} is all a caller writes; for x⁴ − 5x² + 4,
// PolynomialEquation({4, 0, −5, 0, 1}, roots).
struct Equation {
    BigRational a;
    BigRational b;
    BigRational c;
    // The real roots in ascending order, distinct, as the exact solution gives them rounded.
    std::vector<long double> roots;
    // The coefficients of x³, x⁴, … in order.
    std::vector<BigRational> higher = {};
    // Where the function is not defined (a fractional equation's graph is a polynomial with these
    // points taken out), ascending; drawn as hollow circles on the curve.
    std::vector<long double> holes = {};
    // An inequality's solution, drawn thick along Ox, its parts ascending and apart.
    std::vector<AxisPart> solution = {};

    bool operator==(const Equation&) const = default;
};

// y = coefficients[0] + coefficients[1]·x + coefficients[2]·x² + …, at most kMostDegree + 1 of
// them, with the real roots as above.
Equation PolynomialEquation(const std::vector<BigRational>& coefficients,
                            std::vector<long double> roots);

// The coefficients from the constant term up, without zeros above the leading one.
std::vector<BigRational> CoefficientsOf(const Equation& equation);

// A solution's part of Ox on the grid: along Ox from `from` to `to` in cells from the box's left
// edge; an infinite end runs on to the box's edge (under the arrow for +∞). A finite end is marked
// with a ring, filled when it is included.
struct SolutionPart {
    double from = 0;
    double to = 0;
    std::optional<bool> fromFilled = std::nullopt;  // none for an infinite end
    std::optional<bool> toFilled = std::nullopt;
};

struct View {
    GridSize box;
    Cell origin;  // where the axes cross; whole numbers of cells
    Scale xScale;
    Scale yScale;
    // Under the box: what a cell is on each axis, one row («1 клетка — 1 по обеим осям») or, where
    // that is wider than the room beside the box, a row for each axis; for a schematic axis
    // «схематически» instead, and «Рисунок схематический» when both are. A schematic axis has no
    // ticks. Left-aligned with the box,
    // its first baseline kCaptionBaselineCells under the box.
    std::vector<std::string> scaleCaption;
    std::vector<Tick> xTicks;
    std::vector<Tick> yTicks;
    Label axisX;                   // «x» by the arrow of Ox
    Label axisY;                   // «y» by the arrow of Oy
    std::optional<Label> origin0;  // «0» by the origin, where the curve leaves room for it
    // The parabola's vertex, labelled «(x₀; y₀)»; the axis of symmetry is the vertical through
    // it, drawn dashed. None for a line or a polynomial of a higher degree.
    std::optional<Mark> vertex;
    std::vector<Mark> roots;  // on Ox, labelled with their values, ascending; none at a hole
    // (0; c) on Oy, labelled with c. None where another mark already stands there (c = 0: the
    // origin and a root; a parabola with b = 0: the vertex; a hole at 0) and when, for a parabola
    // with no real roots, keeping it in the box would squeeze the vertex onto Ox (then the box
    // shows the vertex and its branches instead).
    std::optional<Mark> intercept;
    // Where the function is not defined: hollow circles on the curve, labelled with x on Ox and
    // with (x; y) off it.
    std::vector<Mark> holes;
    std::vector<SolutionPart> solution;
    // The finite ends of the solution's parts that are no root or hole, labelled with their x.
    std::vector<Mark> ends;
    // The curve as one polyline clipped to the box, its ends on the box's edge: every turning
    // point is inside, so the visible part of the curve is one arc.
    std::vector<Cell> curve;

    bool EqualScales() const { return xScale == yScale; }
};

// The caption's first baseline under the box, and the distance between its rows, in cells.
inline constexpr double kCaptionBaselineCells = 0.8;
inline constexpr double kCaptionRowCells = 1;

// The view of the equation's function (a = 0 and no higher terms: the line y = bx + c) in a box of
// at most `available` cells (at least 8 × 8 is used). None when a coefficient is beyond 10^±900 in
// size (10^±300 for degree 3 and more), the degree is above kMostDegree, or a root, a hole or an
// end of a part is not a finite number: far beyond anything typed, and out of the range of the
// rounded arithmetic that places things on the grid.
std::optional<View> ViewOf(const Equation& equation, GridSize available = kExerciseBookGraph);

}  // namespace morvela::graph
