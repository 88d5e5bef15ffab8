// The vertex of the parabola y = ax² + bx + c worked out exactly: x₀ = −b/(2a) and y₀ the value
// there. The graph marks it; the write-up's line before the graph («Вершина параболы …, ось
// симметрии x = x₀») writes these same numbers, and takes the direction of the branches from the
// sign of a. How the numbers are written is left to each of them.
#pragma once

#include "solver/exact/big_number.h"

namespace morvela::graph {

struct Vertex {
    BigRational x;
    BigRational y;
};

// a ≠ 0.
Vertex VertexOf(const BigRational& a, const BigRational& b, const BigRational& c);

}  // namespace morvela::graph
