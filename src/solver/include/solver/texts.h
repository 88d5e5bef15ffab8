// The texts of the solver layer that a pupil reads, in one place.
#pragma once

#include <string_view>

namespace morvela::texts {

// ---- The graph of the parabola ----

inline constexpr std::string_view kGraphAxisX = "x";
inline constexpr std::string_view kGraphAxisY = "y";
inline constexpr std::string_view kGraphOrigin = "0";
// On Oy when its scale differs from that of Ox; the units per cell follow: «… — 5·10⁴».
inline constexpr std::string_view kGraphYScaleCaption = "по оси y: 1 клетка — ";

}  // namespace morvela::texts
