// The graphs of a system's two equations on one picture, as a pupil draws them on the squared grid:
// each equation's curve recognised exactly from its collected polynomial (a line, a parabola
// y = ax² + bx + c or x = ay² + by + c, a circle, a hyperbola (x − p)(y − q) = k), the points
// where they meet marked and labelled with their pairs, the axes, the unit marks and the scale as
// the graph of one function has them (view.h). The scale is the same on both axes, so that a
// circle is round; the box holds every marked point and a circle whole. Which pairs solve the
// system is the solver's business; they come here as it found them and are never worked out again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/graph/label.h"
#include "solver/graph/view.h"

namespace morvela::graph {

// xx·x² + xy·xy + yy·y² + x·x + y·y + constant = 0: an equation of the system collected.
struct SecondDegree {
    BigRational xx;
    BigRational xy;
    BigRational yy;
    BigRational x;
    BigRational y;
    BigRational constant;
    bool operator==(const SecondDegree&) const = default;
};

// A curve the school draws, by what its numbers mean:
//   Line       y = a·x + b (a = 0: parallel to Ox)
//   Vertical   x = c
//   ParabolaY  y = a·x² + b·x + c, a ≠ 0
//   ParabolaX  x = a·y² + b·y + c, a ≠ 0
//   Circle     (x − a)² + (y − b)² = c, c > 0 the radius squared
//   Hyperbola  (x − a)(y − b) = c, c ≠ 0: y = c/(x − a) + b
struct Curve {
    enum class Kind { Line, Vertical, ParabolaY, ParabolaX, Circle, Hyperbola };
    Kind kind = Kind::Line;
    BigRational a;
    BigRational b;
    BigRational c;
    bool operator==(const Curve&) const = default;
};

// The curve of the equation; none for one the school does not draw as one of these (x² = 4, two
// lines; x² + y² = 0, a point; x² + 2y² = 4, an ellipse; …).
std::optional<Curve> CurveOf(const SecondDegree& equation);

// A point where the curves meet: each coordinate exact when it is rational, and to long double
// for its place.
struct MeetingPoint {
    std::optional<BigRational> x;
    std::optional<BigRational> y;
    long double approxX = 0;
    long double approxY = 0;
    bool operator==(const MeetingPoint&) const = default;
};

// «(2; 3)», or «≈(0,69; −3,54)» where a coordinate has too many digits or none exactly: the label
// of the point, as the graph writes a point's coordinates.
std::string MeetingPointText(const MeetingPoint& point);

// What the page's picture shows: the two curves, each with the text written along it («y = 6/x»,
// empty for none), and the points where they meet.
struct SystemGraph;

// What a screen reader says of the picture: «Графики x² + y² = 25 и y = x − 1, точки пересечения:
// (−3; −4), (4; 3)».
std::string SystemGraphDescription(const SystemGraph& graph);

struct SystemGraph {
    struct Drawn {
        Curve curve;
        std::string name;
        bool operator==(const Drawn&) const = default;
    };
    std::array<Drawn, 2> curves;
    std::vector<MeetingPoint> points;
    // The letters of the axes, the first unknown's along Ox.
    std::array<std::string, 2> letters{"x", "y"};
    bool operator==(const SystemGraph&) const = default;
};

// A curve on the grid: its visible pieces (a hyperbola has two branches), each a polyline inside
// the box, and its name where there is room for it beside the curve.
struct CurveView {
    std::vector<std::vector<Cell>> pieces;
    std::optional<Label> name;
};

struct SystemView {
    // The box, the axes with their unit marks, «x», «y», «0» and the scale's caption; no curve
    // and no marks of its own.
    View axes;
    std::array<CurveView, 2> curves;
    // The meeting points in the order given, labelled «(2; 3)», «≈(1,41; 2,83)».
    std::vector<Mark> points;
};

// The picture in at most `available` cells; none when a number is too large or too small to be
// placed on a grid (far beyond anything a system of the school has).
std::optional<SystemView> SystemViewOf(const SystemGraph& graph,
                                       GridSize available = kExerciseBookGraph);

}  // namespace morvela::graph
