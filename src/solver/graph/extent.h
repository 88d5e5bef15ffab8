// The equation in the rounded numbers the view is laid out with, beside the exact facts that
// decide the picture (the sign of the discriminant).
#pragma once

#include <vector>

#include "axis_layout.h"

namespace morvela::graph {

struct Shape {
    bool parabola = false;  // a ≠ 0
    long double a = 0;
    long double b = 0;
    long double c = 0;
    long double vertexX = 0;  // parabola only
    long double vertexY = 0;
    int discriminantSign = 0;
    // √|D| / (2|a|): half the distance between the roots or, with no real roots, how far from the
    // axis of symmetry the curve is twice as far from Ox as the vertex.
    long double halfWidth = 0;
    std::vector<long double> roots;
};

// The numbers each axis must show, before any scale is chosen.
struct Extent {
    Range x;
    Range y;
};

// The vertex, the roots, the origin, and (0; c) with the point symmetric to it when
// `withIntercept`; and the branches far enough beyond them to be seen as branches.
Extent ParabolaExtent(const Shape& shape, bool withIntercept);

// The origin, (0; c), the root, and a quarter of the line's run between them beyond each.
Extent LineExtent(const Shape& shape);

}  // namespace morvela::graph
