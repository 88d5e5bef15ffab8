// What the view of either kind of function starts from: the scales and the axes' places chosen
// (Layout), numbers placed on the grid by them (Placer), and the marks and curve of the function
// itself (Sketch), which view.cpp completes with what every view has. QuadraticSketch does a
// parabola or a line, PolynomialSketch degree 3 and more.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "axis_layout.h"
#include "extent.h"
#include "polynomial.h"
#include "scale_ladder.h"
#include "solver/graph/view.h"

namespace morvela::graph {

// Each axis's scale, length and origin; whether the box was made to hold (0; c).
struct Layout {
    AxisLayout x;
    AxisLayout y;
    bool withIntercept = true;
};

// The equation's numbers as places in cells.
class Placer {
  public:
    explicit Placer(const Layout& layout)
        : layout_(layout), unitsX_(Units(layout.x.scale)), unitsY_(Units(layout.y.scale)) {}

    long double X(long double x) const { return layout_.x.origin + x / unitsX_; }
    long double Y(long double y) const { return layout_.y.origin + y / unitsY_; }
    Cell At(long double x, long double y) const {
        return {static_cast<double>(X(x)), static_cast<double>(Y(y))};
    }

  private:
    const Layout& layout_;
    long double unitsX_;
    long double unitsY_;
};

// What the two kinds of function hand on to the parts every view has.
struct Sketch {
    Layout layout;
    View view;
    bool opensUp = true;  // the parabola's branches, for the side its vertex is labelled on
};

// The same scale on both axes (equal) and each axis's own (apart).
std::pair<Layout, Layout> EqualAndApart(const Extent& e, GridSize available, bool withIntercept);

// Whether both axes show their numbers over enough cells to be told apart.
bool Readable(const Layout& layout);

// Whether a caller's rounded number stands for the same place as another.
bool Near(long double x, long double y);
bool AtAnyOf(long double x, const std::vector<long double>& values);

// The places along Ox besides the roots the view must hold: the holes and the finite ends of the
// solution's parts.
std::vector<long double> ExtraPlaces(const Equation& eq);

// The layout with `cells` more on each side of both axes, as far as `available` has room: where
// the texts find no place clear of the axes in the tight box.
Layout Widened(Layout layout, int cells, GridSize available);

// What a cell is on each axis, written under the box: one row where it fits in `width` cells.
std::vector<std::string> ScaleCaption(const View& v, int width);

// `widen`: cells added on each side of the box chosen (Widened).
Sketch QuadraticSketch(const Equation& eq, GridSize available, int widen);

// p from the constant term up, exact and rounded.
Sketch PolynomialSketch(const Equation& eq, const std::vector<BigRational>& p,
                        const Coefficients& rounded, GridSize available, int widen);

}  // namespace morvela::graph
