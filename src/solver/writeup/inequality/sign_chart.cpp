/*
 * Builds the sign chart for a product from its zeros: it sorts them, merges equal values, and sets
 * the sign on each interval from the sign at the far right. Equal zeros are merged by adding their
 * multiplicities, and the point is excluded if any copy was.
 */
#include "solver/writeup/inequality/sign_chart.h"

#include <algorithm>

namespace morvela::writeup {

SignChart ChartOf(std::vector<ChartPoint> zeros, int rightmost) {
    std::sort(zeros.begin(), zeros.end(), [](const ChartPoint& x, const ChartPoint& y) {
        return Compare(x.value, y.value) < 0;
    });
    SignChart chart;
    for (ChartPoint& zero : zeros) {
        if (!chart.points.empty() && Compare(chart.points.back().value, zero.value) == 0) {
            chart.points.back().multiplicity += zero.multiplicity;
            chart.points.back().excluded = chart.points.back().excluded || zero.excluded;
        } else {
            chart.points.push_back(std::move(zero));
        }
    }
    // There is one more interval than there are points, and every interval starts with the
    // rightmost sign.
    chart.signs.assign(chart.points.size() + 1, rightmost);
    for (std::size_t i = chart.points.size(); i-- > 0;) {
        const bool odd = chart.points[i].multiplicity % 2 != 0;
        // Going right to left, the sign flips across a zero of odd multiplicity and stays the same
        // across an even one. Example: zeros 1 (×1) and 2 (×2) with rightmost + give signs −, +,
        // +.
        chart.signs[i] = odd ? -chart.signs[i + 1] : chart.signs[i + 1];
    }
    return chart;
}

}  // namespace morvela::writeup
