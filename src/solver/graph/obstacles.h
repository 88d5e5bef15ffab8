// What a text on the graph must keep clear of: the curve, the marks, the strokes and the texts
// already written (hard), and what it had better not cross (soft: the axes, the axis of
// symmetry). Boxes and segments in cells; the box of the picture bounds every text.
#pragma once

#include <vector>

#include "solver/graph/view.h"

namespace morvela::graph {

// Room between a text and any ink beside it, in cells: half a millimetre on 5 mm cells.
inline constexpr double kClearCells = 0.1;

class Obstacles {
  public:
    explicit Obstacles(GridSize box) : box_(box) {}

    void AddBox(const Box& box) { boxes_.push_back(box); }
    // A stroke from a to b, halfWidth to each side of it.
    void AddSegment(Cell a, Cell b, double halfWidth, bool soft = false);
    void AddPolyline(const std::vector<Cell>& points, double halfWidth);

    // Whether a text in `box` would touch something hard or leave the picture.
    bool Blocked(const Box& box) const;
    // How many soft lines it would cross.
    int SoftHits(const Box& box) const;

  private:
    struct Segment {
        Cell a;
        Cell b;
        double grow;  // the half-width and kClearCells
        Box bounds;   // of the segment, grown by `grow`
    };
    static bool Hits(const Segment& s, const Box& box);

    GridSize box_;
    std::vector<Box> boxes_;
    std::vector<Segment> hard_;
    std::vector<Segment> soft_;
};

}  // namespace morvela::graph
