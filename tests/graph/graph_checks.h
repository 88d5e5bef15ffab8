// What every view of the graph must satisfy, checked against the exact numbers of its equation:
// shared by the tests of chosen equations and the property tests over many coefficients.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/graph/view.h"

namespace morvela::graph::testing {

// 10ⁿ exactly, for any whole n.
BigRational TenTo(int n);

// The equation with its real roots, as the caller of ViewOf passes them: worked out to 50 digits
// from the exact coefficients, then rounded.
Equation WithRoots(const BigRational& a, const BigRational& b, const BigRational& c);

std::string Describe(const Equation& eq);

// A number as the graph writes it: its value, the place of its last written digit, and whether
// it was written after «≈». Its sign is «−» (U+2212): a hyphen does not read.
struct WrittenNumber {
    BigRational value;
    BigRational lastPlace;
    bool approximate = false;
};
std::optional<WrittenNumber> ReadNumber(std::string_view text);

BigRational ScaleValue(Scale s);  // worked out here, not by the code under test

// A place in cells as an exact number, and a number of cells as a double.
BigRational Exact(long double v);
double Cells(const BigRational& v);

struct CheckOptions {
    GridSize available = kExerciseBookGraph;
    // The gap under the vertex with no real roots is promised for boxes of the default size.
    bool expectNoRootsGap = true;
};

// Adds a failure for what is wrong with the box, the origin, the scales, their caption and the
// ticks of any view in at most `available` cells.
void CheckAxes(const View& v, GridSize available);

// Adds a failure when `at` is not inside the box at least kMarginCells from its edges.
void ExpectInsideMargins(Cell at, const View& v, const char* what);

// Adds a failure for every text of `v` that leaves the box or stands over another text, the
// curve, a marked point, a tick's stroke or the solution's thick part of Ox.
void CheckTexts(const View& v);

// Adds a failure for every text of `v` that an axis crosses. Kept apart from CheckTexts: with
// numbers far beyond a pupil's (a root at 10⁻³⁰⁰ beside one at 3) a long label may find no place
// clear of both the curve and an axis, and crossing the axis is the lesser fault there.
void CheckTextsClearOfAxes(const View& v);
int TextsCrossedByAxes(const View& v);

// Whether the segment from p to q has a point inside the box (not merely on its edge).
bool SegmentEntersBox(Cell p, Cell q, const Box& b);

// Adds a failure for everything that is wrong with `v` as the view of `eq`, a quadratic or a line.
void CheckView(const Equation& eq, const View& v, const CheckOptions& options = {});

// ViewOf, checked with CheckView; fails the test when there is no view.
View CheckedView(const Equation& eq, const CheckOptions& options = {});

}  // namespace morvela::graph::testing
