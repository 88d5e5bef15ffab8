// What the pictures of an inequality show, as data for the painters: the number line of the
// interval method (its points labelled, filled or hollow, the sign over each interval and the
// intervals of the answer hatched) and the parts of Ox that the parabola's graph draws thick. In
// text, where there is no picture, the number line is one line: «+ (−3) − [2] +», a hollow point
// in round brackets, a filled one in square brackets, the signs between them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

// Field for field the page's number line.
struct NumberLinePicture {
    struct Point {
        long double value = 0;
        std::string label;  // «−3», «(3 − √5)/2»
        bool filled = false;
    };
    std::vector<Point> points;  // ascending
    std::vector<int> signs;     // over each interval, left to right: points + 1
    std::vector<bool> hatched;  // the same intervals: whether the answer takes it
};

// Field for field a part of Ox on the graph: from and to none for −∞ and +∞.
struct AxisSpan {
    std::optional<long double> from;
    std::optional<long double> to;
    bool fromIncluded = false;
    bool toIncluded = false;
};

NumberLinePicture NumberLineOf(const SignChart& chart, Relation relation, bool decimals);

// «+ (−3) − [2] +».
std::string NumberLineText(const NumberLinePicture& picture);

// The number line as a line of the write-up: its text, which is what plain text shows.
Line NumberLineLine(const NumberLinePicture& picture);

std::vector<AxisSpan> AxisSpansOf(const SolutionSet& set);

}  // namespace morvela::writeup
