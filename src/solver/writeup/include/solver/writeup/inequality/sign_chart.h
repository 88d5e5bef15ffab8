// The interval method's number line as data: the points where an expression may change its sign
// (the zeros of its factors, ascending, each with the sum of its multiplicities), which of them
// are excluded (zeros of a denominator), and the sign on each interval between them. The sign on
// the rightmost interval is given; going left it changes at each point of odd multiplicity and
// stays at each point of even multiplicity. Finding the zeros and reading off the answer are
// others' business.
#pragma once

#include <vector>

#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup {

struct ChartPoint {
    ExactValue value;
    int multiplicity = 1;
    bool excluded = false;  // a zero of a denominator: the expression has no value there
};

struct SignChart {
    std::vector<ChartPoint> points;  // ascending, distinct
    std::vector<int> signs;          // +1 or −1 on each interval, left to right: points + 1
};

// The chart of zeros given in any order; equal ones become one point, their multiplicities
// added, excluded when any of them is. `rightmost` is the sign right of every zero.
SignChart ChartOf(std::vector<ChartPoint> zeros, int rightmost);

}  // namespace morvela::writeup
