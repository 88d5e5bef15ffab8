/*
 * Test helpers that check a View from ViewOf against the exact rational coefficients of its
 * Equation. CheckedView calls ViewOf and then CheckView. CheckView runs CheckAxes (the box, the
 * origin, the scales, CheckCaption and CheckTicks), then places and reads back every mark, then
 * calls CheckCurve and CheckTexts, and last checks the gap of a rootless parabola. Every drawn
 * coordinate is turned into an exact rational by Exact, and every written label is parsed back
 * into a rational by ReadNumber, so placement and labels are compared with exact values rather
 * than with a second floating computation. Geometry that needs square roots uses the 50-digit
 * Float of CurveInCells.
 */
#include "graph_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "solver/texts.h"

namespace morvela::graph::testing {
namespace {

using Float = boost::multiprecision::cpp_bin_float_50;

// Room for the rounding of long doubles and doubles in cells that are at most a few dozen.
constexpr double kPlaceTolerance = 1e-9;
// How far a point of the polyline may lie from the true curve.
constexpr double kOnCurveTolerance = 1e-6;

// Divides the numerator by the denominator in the 50-digit binary float, so the result is rounded
// only once at that precision.
Float ToFloat(const BigRational& v) {
    return Float(numerator(v)) / Float(denominator(v));
}

}  // namespace

// Exact for either sign of n: TenTo(3) = 1000, TenTo(-2) = 1/100, TenTo(0) = 1.
BigRational TenTo(int n) {
    BigInt p = boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(std::abs(n)));
    return n >= 0 ? BigRational(p) : BigRational(BigInt(1), p);
}

// A long double (and so a double) exactly: its 64-bit significand times a power of two.
BigRational Exact(long double v) {
    if (v == 0) {
        return 0;
    }
    int e = 0;
    // frexp gives |v| = f·2^e with f in [0.5, 1). ldexp(f, 64) lifts the significand to a whole
    // number of at most 64 bits, which is then scaled by 2^(e−64). Example: v = 3 gives f = 0.75
    // and e = 2, so the integer is 3·2^62, and dividing by 2^62 leaves exactly 3.
    const long double f = std::frexp(std::fabs(v), &e);
    BigRational r(BigInt(static_cast<unsigned long long>(std::ldexp(f, 64))));
    const BigInt p = BigInt(1) << std::abs(e - 64);
    r = e >= 64 ? BigRational(r * p) : BigRational(r / p);
    return v < 0 ? BigRational(-r) : r;
}

// Rounds the exact value to the nearest double by way of the 50-digit float; used to measure small
// differences against tolerances.
double Cells(const BigRational& v) {
    return ToFloat(v).convert_to<double>();
}

namespace {

// Consumes an optional superscript minus and then superscript digits from the front of t, which
// the caller sees advanced. Each pass tries all ten digits, and the loop repeats until a pass
// matches none, so "¹²" reads as 12. With no digit the result is nullopt, though a leading minus
// has already been removed from t.
std::optional<int> ReadSuperscript(std::string_view& t) {
    static constexpr std::array<std::string_view, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                                 "⁵", "⁶", "⁷", "⁸", "⁹"};
    bool negative = false;
    if (t.starts_with("⁻")) {
        negative = true;
        t.remove_prefix(std::strlen("⁻"));
    }
    int n = 0;
    bool any = false;
    for (bool found = true; found;) {
        found = false;
        for (int d = 0; d < 10; ++d) {
            if (t.starts_with(kDigits[d])) {
                n = n * 10 + d;
                t.remove_prefix(kDigits[d].size());
                found = any = true;
            }
        }
    }
    if (!any) {
        return std::nullopt;
    }
    return negative ? -n : n;
}

// The mark's label against the value it stands for: exact labels equal, rounded ones within half
// their last place.
void ExpectLabelMeans(const std::string& label, const BigRational& value,
                      bool valueIsExact = true) {
    // For a rounded label such as "≈1,33", lastPlace is 1/100, so the value must lie within 0.005.
    // The small relative slack covers the rounding of the 50-digit conversion. An exact label must
    // equal the value as a rational.
    auto read = ReadNumber(label);
    ASSERT_TRUE(read) << "label " << label;
    if (read->approximate) {
        EXPECT_LE(ToFloat(abs(read->value - value)), ToFloat(read->lastPlace) / 2 * (1 + 1e-12))
            << "label " << label << " for " << ToFloat(value);
        if (valueIsExact) {
            EXPECT_NE(read->value, value) << "an exact value written as rounded: " << label;
        }
    } else {
        EXPECT_EQ(read->value, value) << "label " << label << " for " << ToFloat(value);
    }
}

// Each coordinate must be finite and at least margin cells from every edge of the box, with
// kPlaceTolerance slack on each side.
void ExpectInside(Cell at, const View& v, double margin, const char* what) {
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << what;
    EXPECT_GE(at.x, margin - kPlaceTolerance) << what;
    EXPECT_LE(at.x, v.box.columns - margin + kPlaceTolerance) << what;
    EXPECT_GE(at.y, margin - kPlaceTolerance) << what;
    EXPECT_LE(at.y, v.box.rows - margin + kPlaceTolerance) << what;
}

// The drawn coordinate is made exact before it is subtracted, so only the size of the difference
// is rounded.
void ExpectAt(Cell at, const BigRational& x, const BigRational& y, const char* what) {
    EXPECT_NEAR(Cells(Exact(at.x) - x), 0, kPlaceTolerance) << what;
    EXPECT_NEAR(Cells(Exact(at.y) - y), 0, kPlaceTolerance) << what;
}

// True only for 1, 2 or 5 times a power of ten; zero and negative steps are rejected. Example:
// 0,02 gives log10 ≈ −1.7, so e = −2, and 0,02/10^−2 = 2.
bool IsRoundStep(const BigRational& step) {
    if (step <= 0) {
        return false;
    }
    const int e = static_cast<int>(std::floor(log10(ToFloat(step)).convert_to<double>()));
    // The rounded logarithm may be one off next to a power of ten.
    for (int k : {e - 1, e, e + 1}) {
        const BigRational m = step / TenTo(k);
        if (m == 1 || m == 2 || m == 5) {
            return true;
        }
    }
    return false;
}

void CheckTicks(const std::vector<Tick>& ticks, double origin, int length, Scale scale,
                const char* axis) {
    SCOPED_TRACE(axis);
    const BigRational units = ScaleValue(scale);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const Tick& t = ticks[i];
        // A tick must stand on a whole cell, strictly inside the axis: not at the origin, not at
        // cell 0, and not within the last two cells under the arrow.
        EXPECT_EQ(t.at, std::round(t.at)) << "a tick off the grid line";
        EXPECT_NE(t.at, origin) << "a tick at the origin";
        EXPECT_GE(t.at, 1) << "a tick at the start of the axis";
        EXPECT_LE(t.at, length - 2) << "a tick under the arrow";
        auto read = ReadNumber(t.label);
        ASSERT_TRUE(read && !read->approximate) << "tick label " << t.label;
        // The label is exactly the offset from the origin times the units per cell. For example, a
        // tick at 14 with the origin at 10 and 1/2 unit per cell must read 2.
        EXPECT_EQ(read->value, BigRational(Exact(t.at - origin) * units)) << t.label;
        if (i > 0) {
            // Ticks are taken to be in increasing order, so each gap from the previous tick must
            // be at least two cells.
            EXPECT_GE(t.at - ticks[i - 1].at, 2) << "labels closer than two cells";
        }
    }
    // Labels stand at whole label steps from the origin, whichever ticks are left out.
    if (!ticks.empty()) {
        // gcd(0, n) = n, so the first tick seeds the running gcd of the offsets. Ticks at offsets
        // −4, 4 and 8 give 4 cells, and with 1/2 unit per cell a step of 2, which is round.
        long long cells = 0;
        for (const Tick& t : ticks) {
            cells = std::gcd(cells, std::llabs(std::llround(t.at - origin)));
        }
        const BigRational step = BigRational(cells) * units;
        EXPECT_TRUE(IsRoundStep(step)) << "labels every " << cells << " cells";
        for (const Tick& t : ticks) {
            const BigRational multiple = ReadNumber(t.label)->value / step;
            EXPECT_EQ(denominator(multiple), 1) << t.label << " is no multiple of the step";
        }
    }
}

// The curve in cells from the exact coefficients, to 50 digits: Y − Yv = K(X − Xv)² for a
// parabola, Y − Yc = S(X − Xc) for a line through (0; c).
class CurveInCells {
  public:
    // Maps the curve into cell coordinates, where x = X/sx + origin.x and y = Y/sy + origin.y. The
    // parabola's vertex (x0, y0) lands at those cells, and Y − y0 = a(X − x0)² becomes y − yv =
    // (a·sx²/sy)(x − xv)². A line is anchored at its intercept (0; c) with slope b·sx/sy.
    CurveInCells(const Equation& eq, const View& v) : parabola_(eq.a != 0) {
        const BigRational sx = ScaleValue(v.xScale);
        const BigRational sy = ScaleValue(v.yScale);
        if (parabola_) {
            const BigRational x0 = -eq.b / (2 * eq.a);
            through_x_ = ToFloat(x0 / sx) + v.origin.x;
            through_y_ = ToFloat((eq.a * x0 * x0 + eq.b * x0 + eq.c) / sy) + v.origin.y;
            k_ = ToFloat(eq.a * sx * sx / sy);
        } else {
            through_x_ = v.origin.x;
            through_y_ = ToFloat(eq.c / sy) + v.origin.y;
            k_ = ToFloat(eq.b * sx / sy);
        }
    }

    // How far p is from the curve, at most: the smaller of the distances straight down (or up)
    // to it and straight across to it.
    Float Distance(Cell p) const {
        // Measured from the vertex of a parabola, or from the intercept of a line.
        const Float dx = Float(p.x) - through_x_;
        const Float dy = Float(p.y) - through_y_;
        if (!parabola_) {
            const Float down = abs(k_ * dx - dy);
            // A level line (k = 0) has no horizontal distance, so only the vertical one is used.
            return k_ == 0 ? down : std::min(down, Float(abs(dx - dy / k_)));
        }
        const Float down = abs(k_ * dx * dx - dy);
        // t is the squared horizontal offset at which the parabola reaches the point's height.
        // Example: k = 1, dx = 3, dy = 4 gives down = |9 − 4| = 5, t = 4, across = |3 − 2| = 1, so
        // the result is 1.
        const Float t = dy / k_;
        // Past the vertex, rounded beyond it: the vertex is the nearest point then.
        const Float across =
            t >= 0 ? Float(abs(abs(dx) - sqrt(t))) : Float(sqrt(dx * dx + dy * dy));
        return std::min(down, across);
    }

  private:
    // True for a parabola. The through_ fields then hold its vertex in cells, or otherwise the
    // line's intercept; k_ is the coefficient in cells.
    bool parabola_;
    Float through_x_;
    Float through_y_;
    Float k_;
};

// Checks each polyline point against the exact curve within kOnCurveTolerance. x must not decrease
// along the polyline, and each chord is tested only at its midpoint against kCurveToleranceCells.
// Both ends must lie on the box edge, and every mark must fall within the x span of the curve so
// that the drawn curve reaches it.
void CheckCurve(const Equation& eq, const View& v, const std::vector<Cell>& marks) {
    const std::vector<Cell>& curve = v.curve;
    const CurveInCells exact(eq, v);
    ASSERT_GE(curve.size(), 2u);
    for (const Cell& p : curve) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, v.box.columns);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, v.box.rows);
        EXPECT_LE(exact.Distance(p), kOnCurveTolerance) << "(" << p.x << "; " << p.y << ")";
    }
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_GE(curve[i].x, curve[i - 1].x) << "the polyline turns back";
        const Cell mid{(curve[i - 1].x + curve[i].x) / 2, (curve[i - 1].y + curve[i].y) / 2};
        EXPECT_LE(exact.Distance(mid), kCurveToleranceCells + kOnCurveTolerance)
            << "chord " << i << " strays from the curve";
    }
    for (const Cell& end : {curve.front(), curve.back()}) {
        EXPECT_TRUE(end.x == 0 || end.x == v.box.columns || end.y == 0 || end.y == v.box.rows)
            << "an end inside the box: (" << end.x << "; " << end.y << ")";
    }
    for (const Cell& m : marks) {
        EXPECT_GE(m.x, curve.front().x - kPlaceTolerance) << "the curve starts after a mark";
        EXPECT_LE(m.x, curve.back().x + kPlaceTolerance) << "the curve ends before a mark";
    }
}

// A pattern of the texts catalogue split at its «{1}».
std::pair<std::string_view, std::string_view> AroundPiece(std::string_view pattern) {
    // Splits at the first «{1}» and skips its three characters.
    const std::size_t at = pattern.find("{1}");
    return {pattern.substr(0, at), pattern.substr(at + 3)};
}

// The units per cell a caption row gives, when it is written by `pattern`.
std::optional<BigRational> UnitsIn(std::string_view row, std::string_view pattern) {
    // The size check stops a short row from matching when before and after would overlap on the
    // same characters. A rounded number is not accepted as a scale.
    const auto [before, after] = AroundPiece(pattern);
    if (!row.starts_with(before) || !row.ends_with(after) ||
        row.size() < before.size() + after.size()) {
        return std::nullopt;
    }
    auto n = ReadNumber(row.substr(before.size(), row.size() - before.size() - after.size()));
    if (!n || n->approximate) {
        return std::nullopt;
    }
    return n->value;
}

// What a caption says of one axis: its units per cell, or none for a sketch.
std::optional<BigRational> AxisUnits(const std::string& text, std::string_view pattern,
                                     std::string_view sketch) {
    // A sketch is recognised only by an exact match with its catalogue text.
    if (text == sketch) {
        return std::nullopt;
    }
    return UnitsIn(text, pattern);
}

void CheckCaption(const View& v, GridSize available) {
    const std::vector<std::string>& rows = v.scaleCaption;
    // A cell is never said to be finer than a school's 0,5: such an axis is a sketch.
    for (Scale s : {v.xScale, v.yScale}) {
        // An axis is schematic exactly when its units per cell fall below 1/2.
        EXPECT_EQ(s.Schematic(), ScaleValue(s) < BigRational(1, 2));
    }
    // With both axes sketched, the caption is the single sketch text.
    if (v.xScale.Schematic() && v.yScale.Schematic()) {
        EXPECT_EQ(rows, std::vector<std::string>{std::string(texts::kGraphSketch)});
        return;
    }
    // Equal scales take one row, written with the shared pattern.
    if (v.EqualScales()) {
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(UnitsIn(rows[0], texts::kGraphScaleBoth), ScaleValue(v.xScale)) << rows[0];
        return;
    }
    // Unequal scales use one row joined by kGraphScaleJoin, which is split here back into its x
    // part and its y part. Two rows are accepted only if the joined text would be wider than the
    // allowed width.
    ASSERT_TRUE(rows.size() == 1 || rows.size() == 2);
    std::string x = rows[0];
    std::string y = rows.size() == 2 ? rows[1] : "";
    if (rows.size() == 1) {
        const std::size_t join = x.find(texts::kGraphScaleJoin);
        ASSERT_NE(join, std::string::npos) << x;
        y = x.substr(join + texts::kGraphScaleJoin.size());
        x.resize(join);
    } else {
        EXPECT_GT(SizeOf(x + std::string(texts::kGraphScaleJoin) + y).width,
                  std::max(available.columns, 2 * kMarginCells + 4))
            << "two rows where one fits";
    }
    // A sketched axis is expected to give no units, which AxisUnits returns for the sketch text.
    const auto expected = [](Scale s) {
        return s.Schematic() ? std::nullopt : std::optional<BigRational>(ScaleValue(s));
    };
    EXPECT_EQ(AxisUnits(x, texts::kGraphScaleX, texts::kGraphSketchX), expected(v.xScale)) << x;
    EXPECT_EQ(AxisUnits(y, texts::kGraphScaleY, texts::kGraphSketchY), expected(v.yScale)) << y;
}

// A written label paired with the box it occupies, in cells.
struct WrittenText {
    std::string text;
    Box box;
};

// Gathers the texts that take room: both axis names, the origin's 0 if shown, and the tick and
// mark labels that have a box. Labels without a box are left out.
std::vector<WrittenText> Texts(const View& v) {
    std::vector<WrittenText> texts = {{v.axisX.text, v.axisX.box}, {v.axisY.text, v.axisY.box}};
    if (v.origin0) {
        texts.push_back({v.origin0->text, v.origin0->box});
    }
    for (const auto* ticks : {&v.xTicks, &v.yTicks}) {
        for (const Tick& t : *ticks) {
            if (t.box) {
                texts.push_back({t.label, *t.box});
            }
        }
    }
    auto add = [&](const Mark& m) {
        if (m.box) {
            texts.push_back({m.label, *m.box});
        }
    };
    if (v.vertex) {
        add(*v.vertex);
    }
    if (v.intercept) {
        add(*v.intercept);
    }
    for (const auto* marks : {&v.roots, &v.holes, &v.ends}) {
        for (const Mark& m : *marks) {
            add(m);
        }
    }
    return texts;
}

// A square of side 2·radius centred on the point.
Box Around(Cell at, double radius) {
    return {at.x - radius, at.y - radius, at.x + radius, at.y + radius};
}

}  // namespace

// Whether the segment from p to q has a point inside the box (not merely on its edge), by the
// separating axes of a segment and a rectangle: the box's two and the segment's normal.
bool SegmentEntersBox(Cell p, Cell q, const Box& b) {
    // The bounding test uses <= and >=, so a segment that only touches the box edge does not count
    // as entering it.
    if (std::max(p.x, q.x) <= b.left || std::min(p.x, q.x) >= b.right ||
        std::max(p.y, q.y) <= b.bottom || std::min(p.y, q.y) >= b.top) {
        return false;
    }
    // The box's corners on the segment's normal: all on one side, or on the line at most.
    const double nx = q.y - p.y;
    const double ny = p.x - q.x;
    // The first corner sets both extremes. Corners strictly on both sides of the segment's line
    // mean the segment passes through the interior. Example: the segment (0,0)–(4,0) with box
    // (1,−1,2,1) gives sides 4 and −4, so it enters; with box (1,0,2,1) the bounding test has
    // already returned false, because the segment lies on the box's bottom edge.
    double lo = 1e300;
    double hi = -1e300;
    for (double x : {b.left, b.right}) {
        for (double y : {b.bottom, b.top}) {
            const double side = nx * (x - p.x) + ny * (y - p.y);
            lo = std::min(lo, side);
            hi = std::max(hi, side);
        }
    }
    return lo < 0 && hi > 0;
}

// A linear equation gets the root −c/b, and none when b = 0. The discriminant is exact, so the
// cases of no root, a double root and two roots are decided without rounding.
Equation WithRoots(const BigRational& a, const BigRational& b, const BigRational& c) {
    Equation eq{a, b, c, {}};
    if (a == 0) {
        if (b != 0) {
            eq.roots.push_back(ToFloat(-c / b).convert_to<long double>());
        }
        return eq;
    }
    const BigRational d = b * b - 4 * a * c;
    if (d == 0) {
        eq.roots.push_back(ToFloat(-b / (2 * a)).convert_to<long double>());
    } else if (d > 0) {
        // The root of larger size first, without cancelling, then the other from x₁x₂ = c/a.
        const Float root = sqrt(ToFloat(d));
        // q = −(b + sign(b)·√d)/2 adds terms of one sign. Example: a = 1, b = −3, c = 2 gives d =
        // 1 and q = 2, so the roots are 2/1 and 2/2 = 1, sorted to {1, 2}. Since d > 0, q is never
        // zero.
        const Float q = -(ToFloat(b) + (b >= 0 ? root : Float(-root))) / 2;
        eq.roots = {Float(q / ToFloat(a)).convert_to<long double>(),
                    Float(ToFloat(c) / q).convert_to<long double>()};
        std::sort(eq.roots.begin(), eq.roots.end());
    }
    return eq;
}

// Six significant digits in scientific form, for failure traces.
std::string Describe(const Equation& eq) {
    auto text = [](const BigRational& v) { return ToFloat(v).str(6, std::ios_base::scientific); };
    return "a = " + text(eq.a) + ", b = " + text(eq.b) + ", c = " + text(eq.c);
}

// Reads an optional «≈», an optional minus sign U+2212, digits with at most one decimal comma,
// then either «·10» with a superscript exponent or, for a bare «10», a superscript exponent alone.
// Example: "≈−1,25·10⁻³" gives digits 125, 2 decimals and power −3, so lastPlace is 10^−5 and the
// value is −0,00125.
std::optional<WrittenNumber> ReadNumber(std::string_view t) {
    WrittenNumber n;
    if (t.starts_with("≈")) {
        n.approximate = true;
        t.remove_prefix(std::strlen("≈"));
    }
    // The minus sign, never the hyphen.
    const bool negative = t.starts_with("\u2212");
    if (negative) {
        t.remove_prefix(std::strlen("\u2212"));
    }
    std::string digits;
    int decimals = 0;
    bool comma = false;
    for (; !t.empty() && ((t[0] >= '0' && t[0] <= '9') || t[0] == ','); t.remove_prefix(1)) {
        if (t[0] == ',') {
            if (comma) {
                return std::nullopt;
            }
            comma = true;
        } else {
            digits += t[0];
            decimals += comma;
        }
    }
    // Rejects a lone comma and a trailing one such as "3,".
    if (digits.empty() || (comma && decimals == 0)) {
        return std::nullopt;
    }
    int power = 0;
    if (t.starts_with("·10")) {
        t.remove_prefix(std::strlen("·10"));
        auto p = ReadSuperscript(t);
        if (!p) {
            return std::nullopt;
        }
        power = *p;
    } else if (!t.empty()) {
        // "10⁸": the digits read were the base.
        auto p = ReadSuperscript(t);
        // Only the plain digits "10" may take a superscript directly, so "10⁸" means 1 times 10^8.
        if (!p || digits != "10" || comma) {
            return std::nullopt;
        }
        digits = "1";
        power = *p;
    }
    if (!t.empty()) {
        return std::nullopt;
    }
    // lastPlace is the value of one unit in the last written digit, which is also the rounding
    // unit for ≈ labels.
    n.lastPlace = TenTo(power - decimals);
    // cpp_int reads a leading zero as the mark of an octal number.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    n.value = BigRational(BigInt(digits)) * n.lastPlace;
    if (negative) {
        n.value = -n.value;
    }
    return n;
}

// For example, mantissa 5 with exponent −1 gives exactly 1/2.
BigRational ScaleValue(Scale s) {
    return s.mantissa * TenTo(s.exponent);
}

// The box may exceed the available size only up to the minimum of 2·kMarginCells + 4. The origin
// must lie on a grid point inside the margin.
void CheckAxes(const View& v, GridSize available) {
    // The box and the axes.
    EXPECT_LE(v.box.columns, std::max(available.columns, 2 * kMarginCells + 4));
    EXPECT_LE(v.box.rows, std::max(available.rows, 2 * kMarginCells + 4));
    EXPECT_EQ(v.origin.x, std::round(v.origin.x));
    EXPECT_EQ(v.origin.y, std::round(v.origin.y));
    ExpectInside(v.origin, v, kMarginCells, "origin");

    // The scales and their caption.
    for (Scale s : {v.xScale, v.yScale}) {
        EXPECT_TRUE(s.mantissa == 1 || s.mantissa == 2 || s.mantissa == 5) << s.mantissa;
    }
    CheckCaption(v, available);
    CheckTicks(v.xTicks, v.origin.x, v.box.columns, v.xScale, "Ox");
    CheckTicks(v.yTicks, v.origin.y, v.box.rows, v.yScale, "Oy");
    EXPECT_TRUE(!v.xScale.Schematic() || v.xTicks.empty()) << "numbers on a sketched Ox";
    // A sketched axis carries no tick numbers.
    EXPECT_TRUE(!v.yScale.Schematic() || v.yTicks.empty()) << "numbers on a sketched Oy";
}

void ExpectInsideMargins(Cell at, const View& v, const char* what) {
    ExpectInside(at, v, kMarginCells, what);
}

// Checks, in order, the axes, then each mark's place and label, then the curve, then the texts.
void CheckView(const Equation& eq, const View& v, const CheckOptions& options) {
    SCOPED_TRACE(Describe(eq));
    CheckAxes(v, options.available);

    // The marks: where the exact numbers put them, inside with the margin, labelled truly.
    const BigRational sx = ScaleValue(v.xScale);
    const BigRational sy = ScaleValue(v.yScale);
    const BigRational ox = Exact(v.origin.x);
    const BigRational oy = Exact(v.origin.y);
    std::vector<Cell> marks;
    // A vertex is drawn exactly when the equation is quadratic.
    ASSERT_EQ(v.vertex.has_value(), eq.a != 0);
    if (v.vertex) {
        const BigRational x0 = -eq.b / (2 * eq.a);
        const BigRational y0 = eq.a * x0 * x0 + eq.b * x0 + eq.c;
        // A mark's cell is the origin plus its value divided by the units per cell.
        ExpectAt(v.vertex->at, ox + x0 / sx, oy + y0 / sy, "vertex");
        ExpectInside(v.vertex->at, v, kMarginCells, "vertex");
        // «(x; y)», or «≈(x; y)» with both rounded: one form for the pair.
        const std::string about = "≈";
        // The whole pair is rounded when the label opens with «≈(».
        const bool rounded = v.vertex->label.starts_with(about + "(");
        const std::string label = v.vertex->label.substr(rounded ? about.size() : 0);
        const std::size_t semicolon = label.find("; ");
        ASSERT_TRUE(label.starts_with("(") && label.ends_with(")") &&
                    semicolon != std::string::npos)
            << label;
        // After the leading «≈» is removed, no other «≈» may remain inside the pair.
        EXPECT_EQ(label.find(about), std::string::npos) << "a mixed pair: " << v.vertex->label;
        // In a rounded pair an exact coordinate may stand as it is, rounding nothing.
        const std::string prefix = rounded ? about : "";
        // In a rounded pair each coordinate is read with «≈» added, and exactness is not required
        // then. The y part is taken from after "; " up to the closing bracket.
        ExpectLabelMeans(prefix + label.substr(1, semicolon - 1), x0, !rounded);
        ExpectLabelMeans(prefix + label.substr(semicolon + 2, label.size() - semicolon - 3), y0,
                         !rounded);
        marks.push_back(v.vertex->at);
    }
    ASSERT_EQ(v.roots.size(), eq.roots.size());
    for (std::size_t i = 0; i < v.roots.size(); ++i) {
        const Mark& root = v.roots[i];
        // A root lies on Ox, so its y cell is the origin's.
        ExpectAt(root.at, ox + Exact(eq.roots[i]) / sx, oy, "root");
        ExpectInside(root.at, v, kMarginCells, "root");
        auto read = ReadNumber(root.label);
        ASSERT_TRUE(read) << root.label;
        if (read->approximate) {
            // The caller's root is rounded itself: it may be the very number of the label.
            ExpectLabelMeans(root.label, Exact(eq.roots[i]), false);
        } else {
            const BigRational& r = read->value;
            // An exact root label must satisfy the equation exactly in rationals.
            EXPECT_EQ(eq.a * r * r + eq.b * r + eq.c, 0) << root.label << " is not a root";
        }
        marks.push_back(root.at);
    }
    // When a ≠ 0 and b = 0, the point (0; c) is the vertex itself, so no separate mark is
    // expected.
    const bool interceptExpected = eq.c != 0 && !(eq.a != 0 && eq.b == 0);
    if (v.intercept) {
        EXPECT_TRUE(interceptExpected) << "(0; c) marked where another mark stands";
        ExpectAt(v.intercept->at, ox, oy + eq.c / sy, "(0; c)");
        ExpectInside(v.intercept->at, v, kMarginCells, "(0; c)");
        ExpectLabelMeans(v.intercept->label, eq.c);
        marks.push_back(v.intercept->at);
    } else if (interceptExpected) {
        // Given up only for the vertex clear of Ox, or for a part of the solution long enough.
        const bool finitePart =
            std::any_of(eq.solution.begin(), eq.solution.end(),
                        [](const AxisPart& part) { return part.from && part.to; });
        EXPECT_TRUE((eq.a != 0 && eq.b * eq.b < 4 * eq.a * eq.c) || finitePart)
            << "(0; c) left out though there are real roots";
    }

    CheckCurve(eq, v, marks);
    CheckTexts(v);

    // With no real roots, the parabola keeps clear of Ox.
    if (eq.a != 0 && eq.b * eq.b < 4 * eq.a * eq.c && options.expectNoRootsGap) {
        const double side = eq.a > 0 ? 1 : -1;
        EXPECT_GE((v.vertex->at.y - v.origin.y) * side, kNoRootsGapCells - kPlaceTolerance);
        for (const Cell& p : v.curve) {
            EXPECT_GE((p.y - v.origin.y) * side, kNoRootsGapCells - kPlaceTolerance);
        }
    }
}

// Builds keep-out squares: kDotRadiusCells for the vertex, the intercept and the roots, and
// kRingRadiusCells for the holes and the filled ends of the solution parts. Each text must then
// lie in the box, have a positive size and stay clear of the later texts (so each pair is tested
// once), the curve's segments, those squares, the ticks and the thick solution band on Ox.
void CheckTexts(const View& v) {
    const std::vector<WrittenText> texts = Texts(v);
    std::vector<Box> marks;
    if (v.vertex) {
        marks.push_back(Around(v.vertex->at, kDotRadiusCells));
    }
    if (v.intercept) {
        marks.push_back(Around(v.intercept->at, kDotRadiusCells));
    }
    for (const Mark& m : v.roots) {
        marks.push_back(Around(m.at, kDotRadiusCells));
    }
    for (const Mark& m : v.holes) {
        marks.push_back(Around(m.at, kRingRadiusCells));
    }
    for (const SolutionPart& part : v.solution) {
        for (const auto& [x, filled] :
             {std::pair{part.from, part.fromFilled}, std::pair{part.to, part.toFilled}}) {
            if (filled) {
                marks.push_back(Around({x, v.origin.y}, kRingRadiusCells));
            }
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const WrittenText& t = texts[i];
        SCOPED_TRACE("text «" + t.text + "»");
        const Box& b = t.box;
        EXPECT_TRUE(b.left >= 0 && b.bottom >= 0 && b.right <= v.box.columns && b.top <= v.box.rows)
            << "outside the box";
        EXPECT_GT(b.Width(), 0);
        EXPECT_GT(b.Height(), 0);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(b.Overlaps(texts[j].box)) << "over «" << texts[j].text << "»";
        }
        for (std::size_t k = 0; k + 1 < v.curve.size(); ++k) {
            EXPECT_FALSE(SegmentEntersBox(v.curve[k], v.curve[k + 1], b)) << "over the curve";
        }
        for (const Box& m : marks) {
            EXPECT_FALSE(b.Overlaps(m)) << "over a marked point";
        }
        for (const Tick& tick : v.xTicks) {
            EXPECT_FALSE(SegmentEntersBox({tick.at, v.origin.y - kTickHalfCells},
                                          {tick.at, v.origin.y + kTickHalfCells}, b))
                << "over a tick of Ox";
        }
        for (const Tick& tick : v.yTicks) {
            EXPECT_FALSE(SegmentEntersBox({v.origin.x - kTickHalfCells, tick.at},
                                          {v.origin.x + kTickHalfCells, tick.at}, b))
                << "over a tick of Oy";
        }
        for (const SolutionPart& part : v.solution) {
            EXPECT_FALSE(b.Overlaps(
                {part.from, v.origin.y - kThickHalfCells, part.to, v.origin.y + kThickHalfCells}))
                << "over the solution's part of Ox";
        }
    }
}

// Each text counts at most once, because the two tests are joined by || before they are added.
int TextsCrossedByAxes(const View& v) {
    int count = 0;
    for (const WrittenText& t : Texts(v)) {
        count += SegmentEntersBox({0, v.origin.y}, {double(v.box.columns), v.origin.y}, t.box) ||
                 SegmentEntersBox({v.origin.x, 0}, {v.origin.x, double(v.box.rows)}, t.box);
    }
    return count;
}

// Uses the full-length Ox and Oy lines through the origin, as TextsCrossedByAxes does.
void CheckTextsClearOfAxes(const View& v) {
    for (const WrittenText& t : Texts(v)) {
        const Box& b = t.box;
        EXPECT_FALSE(SegmentEntersBox({0, v.origin.y}, {double(v.box.columns), v.origin.y}, b))
            << "«" << t.text << "» crossed by Ox";
        EXPECT_FALSE(SegmentEntersBox({v.origin.x, 0}, {v.origin.x, double(v.box.rows)}, b))
            << "«" << t.text << "» crossed by Oy";
    }
}

View CheckedView(const Equation& eq, const CheckOptions& options) {
    auto view = ViewOf(eq, options.available);
    // Without a view, the failure is recorded and a default View is returned, so callers carry on.
    if (!view) {
        ADD_FAILURE() << "no view for " << Describe(eq);
        return {};
    }
    CheckView(eq, *view, options);
    return *view;
}

}  // namespace morvela::graph::testing
