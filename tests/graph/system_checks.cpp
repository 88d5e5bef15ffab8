/*
 * Checks the pictures of a system's two curves against the numbers the curves come from.
 * CellsFromCurve turns a cell back into values through the view's origin and x scale, then
 * measures the distance to the curve as |F|/|∇F| in cells. CheckSystemView checks the axes first,
 * then each curve's pieces and chord midpoints through CheckCurve, then each marked point. Last it
 * gathers every labelled text with its box through AllSystemTexts and checks that box against the
 * sheet, the other texts, every curve segment and every dot. An ASSERT inside a helper ends only
 * that helper, so the checks after it still run.
 */
#include "system_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph_checks.h"

namespace morvela::graph::testing {
namespace {

using CheckedKind = Curve::Kind;

// The polylines are traced within kCurveToleranceCells; a little more for the first-order
// estimate of the distance and the clipped ends.
constexpr double kOnCurveCells = 0.015;

// Values per cell, taken from the x scale; CheckSystemView requires equal scales, so the same
// number serves y.
long double UnitsOf(const View& axes) {
    return ScaleValue(axes.xScale).convert_to<long double>();
}

// text[i] stands in box[i]; Add keeps the two vectors the same length.
struct SystemTexts {
    std::vector<std::string> text;
    std::vector<Box> box;
    void Add(const std::string& t, const Box& b) {
        text.push_back(t);
        box.push_back(b);
    }
};

// Ticks and points without a box have no written label and are left out.
SystemTexts AllSystemTexts(const SystemView& sv) {
    const View& v = sv.axes;
    SystemTexts all;
    all.Add(v.axisX.text, v.axisX.box);
    all.Add(v.axisY.text, v.axisY.box);
    if (v.origin0) {
        all.Add(v.origin0->text, v.origin0->box);
    }
    for (const auto* ticks : {&v.xTicks, &v.yTicks}) {
        for (const Tick& t : *ticks) {
            if (t.box) {
                all.Add(t.label, *t.box);
            }
        }
    }
    for (const Mark& m : sv.points) {
        if (m.box) {
            all.Add(m.label, *m.box);
        }
    }
    for (const CurveView& c : sv.curves) {
        if (c.name) {
            all.Add(c.name->text, c.name->box);
        }
    }
    return all;
}

// A failed ASSERT here returns only from CheckCurve, and the caller goes on to the next curve.
void CheckCurve(const Curve& curve, const CurveView& cv, const View& axes) {
    ASSERT_FALSE(cv.pieces.empty()) << "the curve is not seen";
    for (const std::vector<Cell>& piece : cv.pieces) {
        ASSERT_GE(piece.size(), 2u);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Cell p = piece[i];
            // The 1e-9 slack lets ends clipped exactly onto the box's edge pass despite rounding.
            EXPECT_TRUE(p.x >= -1e-9 && p.y >= -1e-9 && p.x <= axes.box.columns + 1e-9 &&
                        p.y <= axes.box.rows + 1e-9)
                << "(" << p.x << "; " << p.y << ") outside the box";
            EXPECT_LE(CellsFromCurve(curve, axes, p), kOnCurveCells)
                << "(" << p.x << "; " << p.y << ") off the curve";
            if (i + 1 < piece.size()) {
                const Cell q = piece[i + 1];
                // The chord's midpoint is checked too, so a chord cutting across a bend fails even
                // when both of its ends lie on the curve.
                const Cell middle{(p.x + q.x) / 2, (p.y + q.y) / 2};
                EXPECT_LE(CellsFromCurve(curve, axes, middle), kOnCurveCells)
                    << "the chord from (" << p.x << "; " << p.y << ") strays";
            }
        }
    }
    // A circle must be one piece whose first and last cells meet within 1e-6.
    if (curve.kind == CheckedKind::Circle) {
        ASSERT_EQ(cv.pieces.size(), 1u) << "the circle is cut";
        const Cell first = cv.pieces[0].front();
        const Cell last = cv.pieces[0].back();
        EXPECT_LT(std::hypot(first.x - last.x, first.y - last.y), 1e-6) << "the circle is open";
    }
    if (curve.kind == CheckedKind::Hyperbola) {
        EXPECT_EQ(cv.pieces.size(), 2u) << "a hyperbola has two branches";
    }
}

}  // namespace

// Example for a line y = x (a = 1, b = 0) at the value (1; 0): f = −1 and ∇F = (−1; 1). The
// distance is 1/√2 ≈ 0.707 in values, which with u = 0.5 values per cell is about 1.414 cells.
double CellsFromCurve(const Curve& curve, const View& axes, Cell at) {
    const long double u = UnitsOf(axes);
    const long double x = (at.x - axes.origin.x) * u;
    const long double y = (at.y - axes.origin.y) * u;
    const long double a = curve.a.convert_to<long double>();
    const long double b = curve.b.convert_to<long double>();
    const long double c = curve.c.convert_to<long double>();
    long double f = 0;
    long double fx = 0;
    long double fy = 0;
    switch (curve.kind) {
        case CheckedKind::Line:
            f = y - a * x - b, fx = -a, fy = 1;
            break;
        case CheckedKind::Vertical:
            f = x - c, fx = 1, fy = 0;
            break;
        case CheckedKind::ParabolaY:
            f = y - (a * x * x + b * x + c), fx = -(2 * a * x + b), fy = 1;
            break;
        case CheckedKind::ParabolaX:
            f = x - (a * y * y + b * y + c), fx = 1, fy = -(2 * a * y + b);
            break;
        // Here a and b are the centre and c is the squared radius, not the radius.
        case CheckedKind::Circle:
            f = (x - a) * (x - a) + (y - b) * (y - b) - c, fx = 2 * (x - a), fy = 2 * (y - b);
            break;
        case CheckedKind::Hyperbola:
            // A hyperbola is taken as (x − a)(y − b) = c, centred at (a; b).
            f = (x - a) * (y - b) - c, fx = y - b, fy = x - a;
            break;
    }
    return static_cast<double>(std::fabs(f) / std::hypot(fx, fy) / u);
}

void CheckSystemView(const SystemGraph& graph, const SystemView& sv, GridSize available) {
    const View& v = sv.axes;
    CheckAxes(v, available);
    EXPECT_TRUE(v.EqualScales()) << "a circle would not be round";
    // The axes of a system carry none of a single graph's curve, vertex, roots or intercept.
    EXPECT_TRUE(v.curve.empty() && !v.vertex && v.roots.empty() && !v.intercept);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("curve " + std::to_string(i + 1));
        // Both graph.curves and sv.curves are read at indices 0 and 1.
        CheckCurve(graph.curves[i].curve, sv.curves[i], v);
    }

    // The points are compared index by index, so different counts stop the rest of the check.
    ASSERT_EQ(sv.points.size(), graph.points.size());
    const long double u = UnitsOf(v);
    for (std::size_t i = 0; i < sv.points.size(); ++i) {
        const Mark& m = sv.points[i];
        SCOPED_TRACE("point «" + m.label + "»");
        // A point's cell is the origin plus its approximate value divided by the values per cell.
        EXPECT_NEAR(m.at.x, v.origin.x + graph.points[i].approxX / u, 1e-9);
        EXPECT_NEAR(m.at.y, v.origin.y + graph.points[i].approxY / u, 1e-9);
        ExpectInsideMargins(m.at, v, "a point where the curves meet");
        for (const SystemGraph::Drawn& drawn : graph.curves) {
            // The point lies exactly on both curves, so the bound here is far tighter than
            // kOnCurveCells.
            EXPECT_LT(CellsFromCurve(drawn.curve, v, m.at), 1e-6) << "not on a curve";
        }
        EXPECT_TRUE(m.box.has_value()) << "not labelled";
        // The label must read "(…; …)" or "≈(…; …)", and an ASCII hyphen or full stop anywhere in
        // it fails.
        const bool pair = (m.label.starts_with("(") || m.label.starts_with("≈(")) &&
                          m.label.ends_with(")") && m.label.find("; ") != std::string::npos;
        EXPECT_TRUE(pair) << "not a pair";
        EXPECT_EQ(m.label.find_first_of("-."), std::string::npos) << "a hyphen or a point";
    }

    const SystemTexts all = AllSystemTexts(sv);
    for (std::size_t i = 0; i < all.text.size(); ++i) {
        SCOPED_TRACE("text «" + all.text[i] + "»");
        const Box& b = all.box[i];
        EXPECT_TRUE(b.left >= 0 && b.bottom >= 0 && b.right <= v.box.columns && b.top <= v.box.rows)
            << "outside the box";
        // Each pair of texts is compared once, since j starts after i.
        for (std::size_t j = i + 1; j < all.text.size(); ++j) {
            EXPECT_FALSE(b.Overlaps(all.box[j])) << "over «" << all.text[j] << "»";
        }
        for (const CurveView& c : sv.curves) {
            for (const std::vector<Cell>& piece : c.pieces) {
                for (std::size_t k = 0; k + 1 < piece.size(); ++k) {
                    EXPECT_FALSE(SegmentEntersBox(piece[k], piece[k + 1], b)) << "over a curve";
                }
            }
        }
        for (const Mark& m : sv.points) {
            // Each dot is taken as a square kDotRadiusCells across each way from the point.
            const Box dot{m.at.x - kDotRadiusCells, m.at.y - kDotRadiusCells,
                          m.at.x + kDotRadiusCells, m.at.y + kDotRadiusCells};
            EXPECT_FALSE(b.Overlaps(dot)) << "over the point «" << m.label << "»";
        }
    }
}

}  // namespace morvela::graph::testing
