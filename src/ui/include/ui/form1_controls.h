// The controls of the main window, in the order in which the window holds them.
#pragma once

#include <span>

#include "ui/control_table.h"

namespace morvela::ui {

inline constexpr int kForm1WidthTwips = 7065;
inline constexpr int kForm1HeightTwips = 4590;

std::span<const ControlRow> Form1Controls();

}  // namespace morvela::ui
