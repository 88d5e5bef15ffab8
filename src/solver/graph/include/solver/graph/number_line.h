// The number line of the interval method as a pupil draws it on the squared grid: a line along a
// grid line with an arrow and «x», the points evenly spaced on grid crossings in the order of their
// values (the picture shows order, not distance), filled when they belong to the answer and
// hollow when they do not, each value written under its point, the sign of each interval over it,
// and the answer's intervals hatched under the line, its texts at the size of the page's text. The
// write-up says what is on the line; here it is laid out in cells, clear of itself, and the
// painters multiply by their cell and draw, each text on paper of its own, clear of the grid.
#pragma once

#include <string>
#include <vector>

#include "solver/graph/label.h"

namespace morvela::graph {

struct NumberLine {
    // Ascending and distinct; the label in school notation: "−3", "1/2", "1 − √2".
    struct Point {
        long double value = 0;
        std::string label;
        bool filled = false;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> points;
    std::vector<int> signs;  // points.size() + 1 entries, +1 or −1, the intervals left to right
    std::vector<bool> hatched;  // points.size() + 1 entries: which intervals are in the answer

    bool operator==(const NumberLine&) const = default;
};

// The em of the values, the signs and «x»: the page's text of 12 points (4,2 mm) on 5 mm cells,
// so that the line reads as the lines of the solution around it.
inline constexpr double kNumberLineEmCells = 0.85;

// How deep the hatching goes under the line and how far apart its strokes are, in cells.
inline constexpr double kHatchDepthCells = 0.5;
inline constexpr double kHatchStepCells = 0.25;

// The line laid out in a box of whole cells: y up from the box's bottom, x from its left edge.
struct NumberLineView {
    struct Point {
        double x = 0;  // a whole number of cells
        bool filled = false;
        Label label;  // under the point, clear of the hatching and of its neighbours' labels
    };
    // A stretch of the line whose interval is in the answer, hatched from the line down to
    // lineY − kHatchDepthCells; an infinite interval's runs to the box's edge or the arrow's base.
    struct Span {
        double from = 0;
        double to = 0;
    };

    int columns = 0;
    int rows = 0;
    double lineY = 0;    // the line's height: a grid line
    double lineEnd = 0;  // the arrow's tip; the line starts at the box's left edge
    std::vector<Point> points;
    std::vector<Label> signs;  // «+» or «−» over the intervals that have a sign
    std::vector<Span> hatched;
    Label letter;  // «x» under the arrow
};

// The view of `line` in at most `columns` cells across where its labels fit (a few more for an
// unlikely crowd of wide labels, which are then written in two staggered rows).
NumberLineView LayOutNumberLine(const NumberLine& line, int columns);

}  // namespace morvela::graph
