#include "ticks.h"

#include <algorithm>
#include <array>

#include "number_labels.h"

namespace morvela::graph {
namespace {

// Cells from one label to the next, finest first, for each mantissa of the scale: each lands the
// labels on 1, 2 or 5 times a power of ten (with 2 per cell, every fifth cell is 10 units), and
// even the finest leaves a free cell between two labels.
struct LabelSteps {
    int mantissa;
    std::array<int, 3> cells;
};
constexpr std::array kLabelSteps = {
    LabelSteps{1, {2, 5, 10}},
    LabelSteps{2, {5, 10, 25}},
    LabelSteps{5, {2, 4, 10}},
};

// Along Ox the labels stand side by side, two of them 0,6 cell apart at least. Along Oy they
// stand one above another and always fit.
constexpr double kLabelGapCells = 0.6;

std::vector<Tick> TicksEvery(const AxisLayout& axis, int step) {
    // Whole steps from the origin, a cell away from the axis's start and two from its end, where
    // the arrow and the axis's letter stand.
    const int first = -((axis.origin - 1) / step);
    const int last = (axis.cells - 2 - axis.origin) / step;
    // The labels are multiples of step · mantissa · 10^exponent, written with as few places as
    // that needs: 40·10⁻⁴ is 0,004.
    long long unit = static_cast<long long>(step) * axis.scale.mantissa;
    int exponent = axis.scale.exponent;
    while (unit % 10 == 0) {
        unit /= 10;
        ++exponent;
    }
    const long long largest = std::max(-first, last) * unit;
    const NumberForm form = FormFor(largest, exponent);
    std::vector<Tick> ticks;
    for (int i = first; i <= last; ++i) {
        if (i != 0) {
            ticks.push_back(
                {static_cast<double>(axis.origin + i * step), ExactText(i * unit, exponent, form)});
        }
    }
    return ticks;
}

bool LabelsFit(const std::vector<Tick>& ticks, int step) {
    return std::all_of(ticks.begin(), ticks.end(), [step](const Tick& t) {
        return SizeOf(t.label).width + kLabelGapCells <= step;
    });
}

}  // namespace

std::vector<Tick> AxisTicks(const AxisLayout& axis, Axis which) {
    const auto& steps = std::find_if(kLabelSteps.begin(), kLabelSteps.end(), [&](const auto& s) {
                            return s.mantissa == axis.scale.mantissa;
                        })->cells;
    std::vector<Tick> ticks;
    for (int step : steps) {
        ticks = TicksEvery(axis, step);
        if (which == Axis::Y || LabelsFit(ticks, step)) {
            break;
        }
    }
    return ticks;
}

std::string ScaleText(Scale s) {
    return ExactText(s.mantissa, s.exponent, FormFor(s.mantissa, s.exponent));
}

}  // namespace morvela::graph
