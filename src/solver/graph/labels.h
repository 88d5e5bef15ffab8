// Where the graph's texts stand: the axes' letters and «0», the unit marks' numbers under Ox and
// left of Oy, and the marked points' values beside them, each clear of every other text, of the
// curve, of the marks and strokes, inside the box. A unit mark's number gives way to a point's
// value, and a point's value that has no room anywhere near it is left out (the write-up's text
// says it too); nothing is ever written over anything else.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/graph/view.h"

namespace morvela::graph {

// What a picture of more curves than the view's own adds: their ink, which every text keeps
// clear of; the points where they meet, whose values are written before any other point's and
// displace unit marks' numbers as those do; and each curve's name, written last beside the first
// of its places that has room, or not at all.
struct MoreCurves {
    struct Name {
        std::string text;
        std::vector<Cell> places;  // on the curve, in the order tried
        std::optional<Label> label = std::nullopt;
    };
    std::vector<std::vector<Cell>> ink;
    std::vector<Mark> points;
    std::vector<Name> names;
    // The axes' letters, the unknowns' own; empty for «x» and «y».
    std::array<std::string, 2> letters;
};

// Fills the boxes of everything `view` writes; its marks, strokes and curve are all in place.
// `opensUp` says on which side of the vertex the branches are.
void WriteLabels(View& view, bool opensUp);
void WriteLabels(View& view, MoreCurves& more);

}  // namespace morvela::graph
