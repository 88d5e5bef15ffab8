// The graph of the function and the interval method's number line as SVG documents, drawn from
// their views (view.h, number_line.h) the way the exercise book's painters draw them: on a piece
// of squared paper a cell wider than the picture on each side, in the page's ink, every text where
// its view placed it. The picture carries its description as its title, for a screen reader.
// Where the picture stands and what its description says are the caller's.
// A system's two curves are drawn the same way from their own view (system_view.h).
#pragma once

#include <string>
#include <string_view>

#include "solver/graph/number_line.h"
#include "solver/graph/system_view.h"
#include "solver/graph/view.h"

namespace morvela::graph {

// An SVG document and the size it is drawn at, in CSS pixels.
struct SvgPicture {
    std::string svg;
    int width = 0;
    int height = 0;
    int columns = 0;  // the same in whole cells, the paper round the picture included
    int rows = 0;
};

// A cell of 5 mm at 96 CSS pixels an inch, as the desktop's copies draw it.
inline constexpr double kSvgCellPixels = 5 * 96 / 25.4;

SvgPicture GraphSvg(const View& view, std::string_view description, double cell = kSvgCellPixels);
SvgPicture SystemGraphSvg(const SystemView& view, std::string_view description,
                          double cell = kSvgCellPixels);
SvgPicture NumberLineSvg(const NumberLineView& view, std::string_view description,
                         double cell = kSvgCellPixels);

}  // namespace morvela::graph
