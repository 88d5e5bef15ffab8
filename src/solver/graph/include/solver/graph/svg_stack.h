// Pictures the SVG writer drew (svg.h) one under another in one SVG document, as a file holds
// them: one piece of squared paper as wide as the widest picture, each picture moved down by
// whole cells so that its squares are the paper's. Each picture keeps its description as its own
// title; the document's title is theirs joined. The pictures are taken as the writer writes them:
// the first line opens the document and its title, the document closes at the end.
#pragma once

#include <vector>

#include "solver/graph/svg.h"

namespace morvela::graph {

// The pictures, all drawn on cells of `cell` pixels, from the top in the order given.
SvgPicture StackedSvg(const std::vector<SvgPicture>& pictures, double cell = kSvgCellPixels);

}  // namespace morvela::graph
