#include "obstacles.h"

#include <algorithm>
#include <cmath>

namespace morvela::graph {

void Obstacles::AddSegment(Cell a, Cell b, double halfWidth, bool soft) {
    const double grow = halfWidth + kClearCells;
    const Box bounds =
        Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(
            grow);
    (soft ? soft_ : hard_).push_back({a, b, grow, bounds});
}

void Obstacles::AddPolyline(const std::vector<Cell>& points, double halfWidth) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        AddSegment(points[i], points[i + 1], halfWidth);
    }
}

// The segment clipped to the box grown by its half-width and the clearance (Liang–Barsky): it hits
// when something of it is left. Growing the box instead of the stroke keeps a corner's clearance
// a square rather than a quarter circle: a little more room, never less.
bool Obstacles::Hits(const Segment& s, const Box& box) {
    if (!s.bounds.Overlaps(box)) {
        return false;
    }
    const Box room = box.Grown(s.grow);
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    double enter = 0;
    double leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.a.x - room.left, room.right - s.a.x, s.a.y - room.bottom,
                        room.top - s.a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) {
                return false;  // parallel to this edge and outside it
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    return enter < leave;
}

bool Obstacles::Blocked(const Box& box) const {
    if (box.left < 0 || box.bottom < 0 || box.right > box_.columns || box.top > box_.rows) {
        return true;
    }
    const Box room = box.Grown(kClearCells);
    if (std::any_of(boxes_.begin(), boxes_.end(),
                    [&](const Box& other) { return other.Overlaps(room); })) {
        return true;
    }
    return std::any_of(hard_.begin(), hard_.end(), [&](const Segment& s) { return Hits(s, box); });
}

int Obstacles::SoftHits(const Box& box) const {
    return static_cast<int>(
        std::count_if(soft_.begin(), soft_.end(), [&](const Segment& s) { return Hits(s, box); }));
}

}  // namespace morvela::graph
