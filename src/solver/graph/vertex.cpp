#include "solver/graph/vertex.h"

namespace morvela::graph {

Vertex VertexOf(const BigRational& a, const BigRational& b, const BigRational& c) {
    BigRational x = -b / (2 * a);
    // c − b²/(4a), the value of the trinomial at x, with no rounding anywhere.
    BigRational y = c - b * b / (4 * a);
    return {std::move(x), std::move(y)};
}

}  // namespace morvela::graph
