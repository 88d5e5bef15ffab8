// The equation in the rounded numbers the view is laid out with, beside the exact facts that
// decide the picture (the sign of the discriminant).
#pragma once

#include <optional>
#include <vector>

#include "axis_layout.h"
#include "polynomial.h"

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
    // Other places along Ox the view must hold, with the curve over them: where the function is
    // not defined and the finite ends of an inequality's solution.
    std::vector<long double> extraX;
    // The shortest finite part of an inequality's solution; none without one.
    std::optional<long double> shortestPart;
};

// The numbers each axis must show, before any scale is chosen.
struct Extent {
    Range x;
    Range y;
};

// The vertex, the roots, the origin, the places in `extraX`, and (0; c) with the point symmetric
// to it when `withIntercept`; and the branches far enough beyond them to be seen as branches.
Extent ParabolaExtent(const Shape& shape, bool withIntercept);

// The origin, (0; c), the root, and a quarter of the line's run between them beyond each; and the
// places in `extraX`.
Extent LineExtent(const Shape& shape);

// A polynomial of degree 3 and more: the origin, the roots, the turning points, (0; p(0)) and the
// points in `extraX`, and a quarter of their width beyond them on either side.
Extent PolynomialExtent(const Coefficients& p, const std::vector<long double>& roots,
                        const std::vector<long double>& extraX);

}  // namespace morvela::graph
