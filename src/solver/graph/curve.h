// The curve as a polyline in cells, clipped to the box, its ends on the box's edge.
#pragma once

#include <vector>

#include "polynomial.h"
#include "solver/graph/view.h"

namespace morvela::graph {

// Y = k(X − vertex.x)² + vertex.y (an infinite k draws the vertical needle it looks like, k = 0
// the level line), with the vertex inside the box. Evenly spaced in X: a chord of the parabola over
// a run of ΔX cells strays from it by at most |k|·ΔX²/4 cells, so runs of 2√(tolerance/|k|) keep
// every chord within kCurveToleranceCells. Over the part of the curve inside the box that is at
// most √(rows/tolerance) runs, 49 for 24 rows, however steep or flat the parabola.
std::vector<Cell> ParabolaCurve(long double k, long double vertexX, long double vertexY,
                                GridSize box);

// The line through (x, y), a point inside the box, rising `slope` cells per cell: its two ends.
std::vector<Cell> LineCurve(long double slope, long double x, long double y, GridSize box);

// Y = origin.y + k(X − origin.x), k a polynomial in cells, where Y(anchorX) is inside the box and
// so is every turning point within the box's width: then the part inside the box is one arc,
// from anchorX out to where it leaves the box (or reaches its side) on either hand, which is
// found by stepping out a quarter cell at a time and halving the last step. Points are spaced so
// that no chord strays more than kCurveToleranceCells from the curve at its quarters.
std::vector<Cell> PolynomialCurve(const Coefficients& k, Cell origin, long double anchorX,
                                  GridSize box);

}  // namespace morvela::graph
