// The squared paper the SVG pictures are drawn on, and the numbers they are written with: shared
// by the writer of one picture (svg.cpp) and of several one under another (svg_stack.cpp), so
// that a picture's squares and the stack's are the same squares.
#pragma once

#include <string>
#include <string_view>

namespace morvela::graph::svg_paper {

// The exercise book's colours and pens (in mm on 5 mm cells), as the page paints them.
inline constexpr std::string_view kInk = "#14236e";
inline constexpr std::string_view kPaper = "#ffffff";
inline constexpr std::string_view kGridColour = "#96c3eb";
inline constexpr double kGridPenCells = 0.2 / 5;

// A length or a coordinate as SVG takes it: at most two decimals, no trailing zeros, never "-0".
std::string Num(double value);

// White paper `columns` × `rows` cells of `cell` pixels, `width` × `height` pixels in all, and
// its squares, from the top left corner.
std::string PaperAndGrid(double cell, int columns, int rows, int width, int height);

}  // namespace morvela::graph::svg_paper
