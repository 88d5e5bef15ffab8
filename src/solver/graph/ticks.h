// The labelled ticks along an axis: at round numbers (1, 2 or 5 times a power of ten), far enough
// apart for their labels, all in one form.
#pragma once

#include <string>
#include <vector>

#include "axis_layout.h"

namespace morvela::graph {

enum class Axis { X, Y };

std::vector<Tick> AxisTicks(const AxisLayout& axis, Axis which);

// Units per cell as the caption writes them: "5·10⁴", "0,2".
std::string ScaleText(Scale s);

}  // namespace morvela::graph
