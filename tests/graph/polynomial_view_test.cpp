// The views of polynomials of degree 3 to 8, of functions with points taken out, and of an
// inequality's parts of Ox: each checked against its exact coefficients (the turning points
// counted by a Sturm sequence, the curve evaluated to 50 digits), for the chapter's equations and
// for random products of factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "graph_checks.h"
#include "solver/graph/view.h"

namespace morvela::graph {
namespace {

using testing::Cells;
using testing::CheckAxes;
using testing::CheckTexts;
using testing::Exact;
using testing::ExpectInsideMargins;
using testing::ReadNumber;
using testing::ScaleValue;

using Float = boost::multiprecision::cpp_bin_float_50;
using Poly = std::vector<BigRational>;  // from the constant term up

// Converts a rational to 50 significant digits by dividing its numerator by its denominator in
// Float.
Float Float50(const BigRational& v) {
    return Float(numerator(v)) / Float(denominator(v));
}

// Horner's rule from the leading coefficient down, exact. For example, {4,0,−5,0,1} at x = 2 gives
// ((((1·2+0)·2−5)·2+0)·2+4) = 0.
BigRational ValueAt(const Poly& p, const BigRational& x) {
    BigRational v = 0;
    for (auto c = p.rbegin(); c != p.rend(); ++c) {
        v = v * x + *c;
    }
    return v;
}

// The same Horner evaluation in 50-digit floating point. The views' curves are checked with this
// one, since cell places are doubles.
Float ValueAt(const Poly& p, const Float& x) {
    Float v = 0;
    for (auto c = p.rbegin(); c != p.rend(); ++c) {
        v = v * x + Float50(*c);
    }
    return v;
}

// Drops zero leading coefficients but keeps at least one, so the zero polynomial is always {0}.
// IsZero and Remainder rely on this.
Poly Trimmed(Poly p) {
    while (p.size() > 1 && p.back() == 0) {
        p.pop_back();
    }
    return p;
}

// Coefficient k·p[k] moves down to power k−1. A constant has derivative {0}, never an empty
// vector.
Poly Derivative(const Poly& p) {
    Poly d;
    for (std::size_t k = 1; k < p.size(); ++k) {
        d.push_back(p[k] * static_cast<int>(k));
    }
    return d.empty() ? Poly{0} : d;
}

// Schoolbook product. Both factors must be non-empty, or the size p.size() + q.size() − 1
// underflows.
Poly Times(const Poly& p, const Poly& q) {
    Poly r(p.size() + q.size() - 1, 0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j) {
            r[i + j] += p[i] * q[j];
        }
    }
    return r;
}

// The remainder of p divided by q, q not zero.
Poly Remainder(Poly p, const Poly& q) {
    // Long division that keeps only the remainder; q's leading coefficient must be nonzero. For
    // example, x² − 1 by x − 1 becomes {−1, 1}, then {0}, and the loop stops on the zero
    // polynomial.
    p = Trimmed(p);
    while (p.size() >= q.size() && !(p.size() == 1 && p[0] == 0)) {
        const BigRational k = p.back() / q.back();
        const std::size_t shift = p.size() - q.size();
        for (std::size_t i = 0; i < q.size(); ++i) {
            p[shift + i] -= k * q[i];
        }
        // The leading term has just been cancelled by k·q, so it is dropped. Trimmed then drops
        // any lower terms that also cancelled.
        p.pop_back();
        p = Trimmed(p.empty() ? Poly{0} : p);
    }
    return p;
}

bool IsZero(const Poly& p) {
    return p.size() == 1 && p[0] == 0;
}

// Sturm's sequence of p: p, p', then minus the remainders.
std::vector<Poly> Sturm(const Poly& p) {
    std::vector<Poly> chain = {Trimmed(p), Trimmed(Derivative(p))};
    while (!IsZero(chain.back())) {
        Poly r = Remainder(chain[chain.size() - 2], chain.back());
        for (BigRational& c : r) {
            c = -c;
        }
        chain.push_back(Trimmed(r));
    }
    chain.pop_back();
    return chain;
}

// Zeros are skipped, as Sturm's theorem counts them. For example, signs {1, 0, −1, −1, 1} give 2
// changes.
int SignChanges(const std::vector<int>& signs) {
    int changes = 0;
    int last = 0;
    for (int s : signs) {
        if (s != 0) {
            changes += last != 0 && s != last;
            last = s;
        }
    }
    return changes;
}

// Each member's sign at x is computed exactly, so a value that lands on a root of a member is
// still counted correctly.
int ChangesAt(const std::vector<Poly>& chain, const BigRational& x) {
    std::vector<int> signs;
    for (const Poly& q : chain) {
        signs.push_back(ValueAt(q, x).sign());
    }
    return SignChanges(signs);
}

// At −∞ (sign −1) or +∞ (+1): the sign of each leading term.
int ChangesAtInfinity(const std::vector<Poly>& chain, int side) {
    std::vector<int> signs;
    for (const Poly& q : chain) {
        // At +∞ each member takes its leading coefficient's sign. At −∞, members of odd degree
        // flip that sign.
        const int odd = (q.size() - 1) % 2;
        signs.push_back(q.back().sign() * (side < 0 && odd ? -1 : 1));
    }
    return SignChanges(signs);
}

// Distinct real roots of p in (lo, hi], and on the whole line.
int RootsBetween(const Poly& p, const BigRational& lo, const BigRational& hi) {
    // The number of sign changes drops by one at each distinct root. V(lo) − V(hi) counts those in
    // (lo, hi].
    const auto chain = Sturm(p);
    return ChangesAt(chain, lo) - ChangesAt(chain, hi);
}
int RealRootCount(const Poly& p) {
    const auto chain = Sturm(p);
    return ChangesAtInfinity(chain, -1) - ChangesAtInfinity(chain, 1);
}

// Maps graph values to cells exactly. sx and sy are units per cell, and the origin is at (ox; oy).
// For example, with sx = 2 and ox = 10, x = 4 lies at cell 10 + 4/2 = 12, and ValueOfX(12) gives
// back 4.
struct Places {
    BigRational sx, sy, ox, oy;
    Places(const View& v)
        : sx(ScaleValue(v.xScale)),
          sy(ScaleValue(v.yScale)),
          ox(Exact(v.origin.x)),
          oy(Exact(v.origin.y)) {}
    BigRational X(const BigRational& x) const { return ox + x / sx; }
    BigRational Y(const BigRational& y) const { return oy + y / sy; }
    BigRational ValueOfX(double cells) const { return (Exact(cells) - ox) * sx; }
};

// Compares in cells, converting the exact expected place to a double.
void ExpectNear(double got, const BigRational& want, const char* what) {
    EXPECT_NEAR(got, Cells(want), 1e-9) << what;
}

// The polynomial in cells, Y(X), and its slope, to 50 digits.
Float YAt(const Poly& p, const Places& at, double x) {
    const Float units = (Float(x) - Float50(at.ox)) * Float50(at.sx);
    return Float50(at.oy) + ValueAt(p, units) / Float50(at.sy);
}
// Chain rule: dY/dX in cells is p′(x)·sx/sy.
Float SlopeAt(const Poly& p, const Places& at, double x) {
    const Float units = (Float(x) - Float50(at.ox)) * Float50(at.sx);
    return ValueAt(Derivative(p), units) * Float50(at.sx) / Float50(at.sy);
}

// Checks the polyline against p evaluated to 50 digits.
void CheckPolynomialCurve(const Poly& p, const View& v, const Places& at) {
    const std::vector<Cell>& curve = v.curve;
    ASSERT_GE(curve.size(), 2u);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Cell c = curve[i];
        ASSERT_TRUE(c.x >= 0 && c.x <= v.box.columns && c.y >= 0 && c.y <= v.box.rows);
        // The slack grows with the slope. On a steep part, a tiny error in the double x moves Y a
        // lot.
        const Float slack = 1e-6 * (1 + abs(SlopeAt(p, at, c.x)));
        EXPECT_LE(abs(YAt(p, at, c.x) - c.y), slack) << "(" << c.x << "; " << c.y << ")";
        if (i > 0) {
            const Cell a = curve[i - 1];
            EXPECT_GT(c.x, a.x) << "the polyline turns back";
            const double mid = (a.x + c.x) / 2;
            // The midpoint of each chord must be within kCurveToleranceCells of the true curve, so
            // straight segments cannot cut a bend.
            EXPECT_LE(abs(YAt(p, at, mid) - (a.y + c.y) / 2),
                      kCurveToleranceCells + 1e-6 * (1 + abs(SlopeAt(p, at, mid))))
                << "chord " << i << " strays from the curve";
        }
    }
    // The curve must run until it leaves the box, so both ends lie on one of its four edges.
    for (const Cell& end : {curve.front(), curve.back()}) {
        EXPECT_TRUE(end.x == 0 || end.x == v.box.columns || end.y == 0 || end.y == v.box.rows)
            << "an end inside the box: (" << end.x << "; " << end.y << ")";
    }
    // Every turning point lies within the margins: as many between them as on the whole line,
    // and the polyline turns only there.
    const Poly slope = Trimmed(Derivative(p));
    // A slope of degree 0 means a line or constant with no turning points. Otherwise the roots of
    // p′ inside the margins must be all of p′'s real roots.
    if (slope.size() > 1) {
        EXPECT_EQ(RootsBetween(slope, at.ValueOfX(kMarginCells),
                               at.ValueOfX(v.box.columns - kMarginCells)),
                  RealRootCount(slope))
            << "a turning point outside the view";
    }
    for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
        const double before = curve[i].y - curve[i - 1].y;
        const double after = curve[i + 1].y - curve[i].y;
        // A change of direction in Y between neighbouring chords marks a drawn turning point. 0.05
        // cells is allowed beyond the margin.
        if (before * after < 0) {
            EXPECT_GE(curve[i].y, kMarginCells - 0.05) << "a turning point below the margin";
            EXPECT_LE(curve[i].y, v.box.rows - kMarginCells + 0.05)
                << "a turning point above the margin";
        }
    }
}

// A label for an exact value: equal to it, or rounded from it after «≈» when it is not short.
void ExpectMeans(const std::string& label, const BigRational& value) {
    // An approximate label must differ from the exact value, or it should have been written
    // exactly. It must also be within half its last written place. For example, «≈0,33» for 1/3:
    // |0,33 − 1/3| ≈ 0,0033 ≤ 0,005. The 1e-12 factor absorbs the 50-digit rounding.
    auto read = ReadNumber(label);
    ASSERT_TRUE(read) << label;
    if (read->approximate) {
        EXPECT_NE(read->value, value) << "an exact value written as rounded: " << label;
        EXPECT_LE(Float50(abs(read->value - value)), Float50(read->lastPlace) / 2 * (1 + 1e-12))
            << label;
    } else {
        EXPECT_EQ(read->value, value) << label;
    }
}

// Like ExpectMeans, but judged by p. An exact label must be a root exactly, and a rounded one must
// not be a root.
void CheckLabelOf(const Poly& p, const std::string& label, const BigRational& root) {
    auto read = ReadNumber(label);
    ASSERT_TRUE(read) << label;
    if (read->approximate) {
        EXPECT_NE(ValueAt(p, read->value), 0) << "a root written as rounded: " << label;
        EXPECT_LE(Float50(abs(read->value - root)), Float50(read->lastPlace) / 2 * (1 + 1e-12))
            << label;
    } else {
        EXPECT_EQ(ValueAt(p, read->value), 0) << label << " is no root";
    }
}

// A polynomial's view, the real roots given as 50-digit numbers (exact ones exactly).
struct PolynomialCase {
    std::string name;
    Poly p;
    // Must be ascending, since marked roots are compared with the view's roots in order.
    std::vector<BigRational> roots;  // the roots themselves where rational, else close to them
    std::vector<BigRational> holes = {};
    std::vector<AxisPart> solution = {};
};

// The roots and holes reach ViewOf as long doubles, just as a caller passes them. The exact values
// stay in the case for checking.
Equation EquationOf(const PolynomialCase& c) {
    std::vector<long double> roots;
    for (const BigRational& r : c.roots) {
        roots.push_back(Float50(r).convert_to<long double>());
    }
    Equation eq = PolynomialEquation(c.p, roots);
    for (const BigRational& h : c.holes) {
        eq.holes.push_back(Float50(h).convert_to<long double>());
    }
    eq.solution = c.solution;
    return eq;
}

// Exact rational equality, so 1/2 and 2/4 match.
bool AtRoot(const BigRational& h, const std::vector<BigRational>& roots) {
    return std::find(roots.begin(), roots.end(), h) != roots.end();
}

// Runs every check on ViewOf(eq) and returns the view for further checks. When there is no view,
// it records a failure and returns a default View.
View CheckPolynomial(const PolynomialCase& c) {
    SCOPED_TRACE(c.name);
    const Equation eq = EquationOf(c);
    const auto view = ViewOf(eq);
    if (!view) {
        ADD_FAILURE() << "no view";
        return {};
    }
    const View& v = *view;
    const Places at(v);
    CheckAxes(v, kExerciseBookGraph);
    // A vertex is expected only for degree 2 or lower (size ≤ 3).
    EXPECT_FALSE(v.vertex.has_value() && c.p.size() > 3) << "a vertex for a higher degree";

    // A root that is also a hole is drawn as a hole, not as a root.
    std::vector<BigRational> marked;
    for (const BigRational& r : c.roots) {
        if (!AtRoot(r, c.holes)) {
            marked.push_back(r);
        }
    }
    EXPECT_EQ(v.roots.size(), marked.size());
    for (std::size_t i = 0; i < std::min(v.roots.size(), marked.size()); ++i) {
        ExpectNear(v.roots[i].at.x, at.X(marked[i]), "root's place");
        ExpectNear(v.roots[i].at.y, at.oy, "root on Ox");
        ExpectInsideMargins(v.roots[i].at, v, "root");
        CheckLabelOf(c.p, v.roots[i].label, marked[i]);
    }
    EXPECT_EQ(v.holes.size(), c.holes.size());
    for (std::size_t i = 0; i < std::min(c.holes.size(), v.holes.size()); ++i) {
        const BigRational& h = c.holes[i];
        ExpectNear(v.holes[i].at.x, at.X(h), "hole's place");
        ExpectNear(v.holes[i].at.y, at.Y(ValueAt(c.p, h)), "hole on the curve");
        ExpectInsideMargins(v.holes[i].at, v, "hole");
    }
    // The (0; p(0)) point is checked only from degree 3 up. It is expected unless p(0) = 0 (a
    // root) or 0 is taken out.
    const bool interceptExpected = c.p.front() != 0 && !AtRoot(0, c.holes) && c.p.size() > 3;
    if (c.p.size() > 3) {
        EXPECT_EQ(v.intercept.has_value(), interceptExpected);
        if (v.intercept) {
            ExpectNear(v.intercept->at.y, at.Y(c.p.front()), "(0; p(0))");
            ExpectMeans(v.intercept->label, c.p.front());
        }
    }
    CheckPolynomialCurve(c.p, v, at);
    CheckTexts(v);
    return v;
}

// Returns a rational near √n, with a power-of-ten denominator, standing for an irrational root.
BigRational Sqrt50(int n) {
    // Close to √n, as a caller rounds an irrational root.
    const Float r = sqrt(Float(n));
    return BigRational(BigInt((r * Float(1e30)).convert_to<BigInt>()),
                       BigInt("1000000000000000000000000000000"));
}

std::vector<std::string> RootLabels(const View& v) {
    std::vector<std::string> labels;
    for (const Mark& m : v.roots) {
        labels.push_back(m.label);
    }
    return labels;
}

// Each row gives the expected root labels. (x² − 4)(x² + x − 6) = (x − 2)²(x + 2)(x + 3), so 2
// appears once. 500 − 100√15 ≈ 112,7017 rounds to hundredths as 112,70 and is written «≈112,7».
TEST(GraphPolynomial, TheChaptersEquations) {
    struct Row {
        PolynomialCase c;
        std::vector<std::string> labels;
    };
    const Row rows[] = {
        {{"x⁴ − 5x² + 4", {4, 0, -5, 0, 1}, {-2, -1, 1, 2}}, {"−2", "−1", "1", "2"}},
        {{"x³ − 4x", {0, -4, 0, 1}, {-2, 0, 2}}, {"−2", "0", "2"}},
        {{"(x − 1)(x − 5)(x + 5)", {25, -25, -1, 1}, {-5, 1, 5}}, {"−5", "1", "5"}},
        // (x² − 4)(x² + x − 6): 2 twice.
        {{"(x² − 4)(x² + x − 6)", {24, -4, -10, 1, 1}, {-3, -2, 2}}, {"−3", "−2", "2"}},
        {{"x⁶ − 9x³ + 8", {8, 0, 0, -9, 0, 0, 1}, {1, 2}}, {"1", "2"}},
        {{"x³ − 2x", {0, -2, 0, 1}, {-Sqrt50(2), 0, Sqrt50(2)}}, {"≈−1,41", "0", "≈1,41"}},
        {{"2x³ − x²", {0, 0, -1, 2}, {0, BigRational(1, 2)}}, {"0", "0,5"}},
        {{"x³", {0, 0, 0, 1}, {0}}, {"0"}},
        {{"x⁴ + 1", {1, 0, 0, 0, 1}, {}}, {}},
        {{"x⁸ − 1", {-1, 0, 0, 0, 0, 0, 0, 0, 1}, {-1, 1}}, {"−1", "1"}},
        {{"−x³ + 30x² − 200x", {0, -200, 30, -1}, {0, 10, 20}}, {"0", "10", "20"}},
        {{"x³ − 1000x² + 10⁵x",
          {0, 100000, -1000, 1},
          {0, 500 - 100 * Sqrt50(15), 500 + 100 * Sqrt50(15)}},
         {"0", "≈112,7", "≈887,3"}},
    };
    for (const Row& row : rows) {
        const View v = CheckPolynomial(row.c);
        EXPECT_EQ(RootLabels(v), row.labels) << row.c.name;
    }
}

// (x − r₁)…(x − rₖ)·(x² + q)·m with distinct small rational roots, degree 3 to 8, and now and then
// a point taken out at another rational.
TEST(GraphPolynomial, RandomProductsOfFactors) {
    // The fixed seed makes the same 400 cases run every time.
    std::mt19937_64 random(17);
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_int_distribution<int> numerator(-16, 16);
    std::uniform_int_distribution<int> denominator(1, 4);
    for (int i = 0; i < 400; ++i) {
        const int roots = count(random);
        std::vector<BigRational> rs;
        while (static_cast<int>(rs.size()) < roots) {
            const BigRational r(numerator(random), denominator(random));
            if (!AtRoot(r, rs)) {
                rs.push_back(r);
            }
        }
        std::sort(rs.begin(), rs.end());
        const int leading = numerator(random);
        // A zero leading factor is replaced by 3, so p is never the zero polynomial.
        Poly p = {BigRational(leading == 0 ? 3 : leading, denominator(random))};
        for (const BigRational& r : rs) {
            p = Times(p, {-r, 1});
        }
        // A factor without real roots brings the degree to at least 3.
        while (p.size() < 4 || (i % 3 == 0 && p.size() < 8)) {
            p = Times(p, {BigRational(std::abs(numerator(random)) + 1, denominator(random)), 0, 1});
        }
        // Cases above the degree ViewOf supports are skipped. NoViewBeyondTheDegreeOrTheRange
        // covers them.
        if (p.size() > kMostDegree + 1) {
            continue;
        }
        PolynomialCase c{"case " + std::to_string(i), p, rs};
        // One case in four takes a point out. When it falls on a root, that root is left unmarked
        // by CheckPolynomial.
        if (i % 4 == 1) {
            c.holes.push_back(BigRational(numerator(random), denominator(random)));
        }
        CheckPolynomial(c);
    }
}

// Degree 9 has no view while degree 8 has one. A coefficient of 10⁴⁰⁰ is out of range.
TEST(GraphPolynomial, NoViewBeyondTheDegreeOrTheRange) {
    EXPECT_FALSE(ViewOf(PolynomialEquation({1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {-1})).has_value());
    EXPECT_TRUE(ViewOf(PolynomialEquation({-1, 0, 0, 0, 0, 0, 0, 0, 1}, {-1, 1})).has_value());
    const BigRational huge = boost::multiprecision::pow(BigInt(10), 400);
    EXPECT_FALSE(ViewOf(PolynomialEquation({0, 1, 0, huge}, {0})).has_value());
    // Zeros above the leading term are no degree.
    EXPECT_TRUE(
        ViewOf(PolynomialEquation({-1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {-1, 1})).has_value());
}

// A fractional equation's graph: x²/(x − 2) = 4/(x − 2) is x² − 4 without x = 2, a root taken
// out; 2/(x − 3) + 1/x = 1 is x² − 6x + 3 without 0 and 3, points off Ox.
TEST(GraphHoles, PointsTakenOutOfTheCurve) {
    // A hole on Ox is labelled by its x alone, «2». A hole off Ox is labelled by its coordinates,
    // «(0; 3)».
    struct Row {
        PolynomialCase c;
        std::vector<std::string> holes;
        std::vector<std::string> roots;
        bool intercept;
    };
    const Row rows[] = {
        {{"x² − 4 without 2", {-4, 0, 1}, {-2, 2}, {2}},
         {"2"},
         {"−2"},
         false},  // (0; c) is the vertex
        {{"x² − 6x + 3 without 0 and 3", {3, -6, 1}, {3 - Sqrt50(6), 3 + Sqrt50(6)}, {0, 3}},
         {"(0; 3)", "(3; −6)"},
         {"≈0,55", "≈5,45"},
         false},
        {{"x³ − 4x without 1", {0, -4, 0, 1}, {-2, 0, 2}, {1}},
         {"(1; −3)"},
         {"−2", "0", "2"},
         false},
        {{"x² − 1 without its vertex", {-1, 0, 1}, {-1, 1}, {0}}, {"(0; −1)"}, {"−1", "1"}, false},
    };
    for (const Row& row : rows) {
        const View v = CheckPolynomial(row.c);
        SCOPED_TRACE(row.c.name);
        std::vector<std::string> holes;
        for (const Mark& m : v.holes) {
            holes.push_back(m.label);
        }
        EXPECT_EQ(holes, row.holes);
        EXPECT_EQ(RootLabels(v), row.roots);
        EXPECT_EQ(v.intercept.has_value(), row.intercept);
    }
}

// An inequality's solution along Ox: each part from its left end to its right one, an infinite
// end at the box's edge (under the arrow's base for +∞), finite ends ringed, filled when
// included; an end that is no root written by its ring.
TEST(GraphSolution, PartsOfOxWhereTheDataPutThem) {
    using P = AxisPart;
    // Each AxisPart holds an optional left and right end and whether each end is included. A
    // missing end stands for −∞ or +∞.
    struct Row {
        std::string name;
        Poly p;
        std::vector<BigRational> roots;
        std::vector<AxisPart> solution;
        std::vector<std::string> endLabels;
    };
    const Row rows[] = {
        {"x² − 5x + 6 > 0",
         {6, -5, 1},
         {2, 3},
         {P{{}, 2.0L, false, false}, P{3.0L, {}, false, false}},
         {}},
        {"x² − 5x + 6 ≤ 0", {6, -5, 1}, {2, 3}, {P{2.0L, 3.0L, true, true}}, {}},
        {"x² − 6x + 9 ≤ 0", {9, -6, 1}, {3}, {P{3.0L, 3.0L, true, true}}, {}},
        {"x² ≥ 0", {0, 0, 1}, {0}, {P{{}, {}, false, false}}, {}},
        {"(x − 1)(x + 2)(x − 4) ≥ 0",
         {8, -6, -3, 1},
         {-2, 1, 4},
         {P{-2.0L, 1.0L, true, true}, P{4.0L, {}, true, false}},
         {}},
        {"x² − 5x + 6 > 0 on x ≤ 1,5", {6, -5, 1}, {2, 3}, {P{{}, 1.5L, false, true}}, {"1,5"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PolynomialCase c{row.name, row.p, row.roots, {}, row.solution};
        const View v = CheckPolynomial(c);
        const Places at(v);
        ASSERT_EQ(v.solution.size(), row.solution.size());
        for (std::size_t i = 0; i < row.solution.size(); ++i) {
            const AxisPart& part = row.solution[i];
            const SolutionPart& drawn = v.solution[i];
            // An infinite left end starts at the box's left edge with no ring.
            if (part.from) {
                ExpectNear(drawn.from, at.X(Exact(*part.from)), "left end");
                EXPECT_EQ(drawn.fromFilled, part.fromIncluded);
            } else {
                EXPECT_EQ(drawn.from, 0);
                EXPECT_FALSE(drawn.fromFilled.has_value());
            }
            if (part.to) {
                ExpectNear(drawn.to, at.X(Exact(*part.to)), "right end");
                EXPECT_EQ(drawn.toFilled, part.toIncluded);
            } else {
                // An infinite right end stops at the base of Ox's arrow, leaving the arrowhead
                // bare.
                EXPECT_EQ(drawn.to, v.box.columns - kArrowLengthCells);
                EXPECT_FALSE(drawn.toFilled.has_value());
            }
            if (part.from && part.to) {
                EXPECT_LE(drawn.from, drawn.to);
            }
            for (const auto& end : {part.from, part.to}) {
                if (end) {
                    ExpectInsideMargins({static_cast<double>(Cells(at.X(Exact(*end)))), v.origin.y},
                                        v, "end");
                }
            }
        }
        std::vector<std::string> endLabels;
        // Only ends that are not roots get a label. In the last row, 1,5 is such an end, and it
        // must be written beside its ring.
        for (const Mark& m : v.ends) {
            endLabels.push_back(m.label);
            EXPECT_TRUE(m.box.has_value()) << m.label << " not written";
        }
        EXPECT_EQ(endLabels, row.endLabels);
    }
}

// The example of the page that started it: the vertex of y = −x² − 2x + 3, (−1; 4), stood on
// the unit mark «4». Every point's value is written, by itself or by a unit mark at its place.
TEST(GraphLabels, EveryPointSaysItsValueClearOfTheRest) {
    // Quadratics, a line and a quartic, each with its roots in ascending order.
    const PolynomialCase cases[] = {
        {"−x² − 2x + 3", {3, -2, -1}, {-3, 1}},
        {"x² − 2x − 3", {-3, -2, 1}, {-1, 3}},
        {"3x² − 2x − 4",
         {-4, -2, 3},
         {BigRational(1, 3) - Sqrt50(13) / 3, BigRational(1, 3) + Sqrt50(13) / 3}},
        {"x² + 2x + 5", {5, 2, 1}, {}},
        {"−x² + 4", {4, 0, -1}, {-2, 2}},
        {"x² − 300x + 20000", {20000, -300, 1}, {100, 200}},
        {"2x − 4", {-4, 2}, {2}},
        {"x⁴ − 5x² + 4", {4, 0, -5, 0, 1}, {-2, -1, 1, 2}},
    };
    for (const PolynomialCase& c : cases) {
        SCOPED_TRACE(c.name);
        const View v = CheckPolynomial(c);
        // A mark counts as written if it has its own text box, or if a written tick on the axis it
        // lies on carries the same label at its place, or if it is the origin carrying the
        // origin's «0».
        auto written = [&](const Mark& m) {
            if (m.box) {
                return true;
            }
            for (const auto* ticks : {&v.xTicks, &v.yTicks}) {
                for (const Tick& t : *ticks) {
                    const double along = ticks == &v.xTicks ? m.at.x : m.at.y;
                    const double across =
                        ticks == &v.xTicks ? m.at.y - v.origin.y : m.at.x - v.origin.x;
                    if (t.box && t.label == m.label && std::abs(t.at - along) < 1e-9 &&
                        std::abs(across) < 1e-9) {
                        return true;
                    }
                }
            }
            return v.origin0 && m.label == v.origin0->text && m.at == v.origin;
        };
        if (v.vertex) {
            EXPECT_TRUE(v.vertex->box.has_value()) << v.vertex->label;
        }
        for (const Mark& m : v.roots) {
            EXPECT_TRUE(written(m)) << m.label;
        }
        if (v.intercept) {
            EXPECT_TRUE(written(*v.intercept)) << v.intercept->label;
        }
    }
}

}  // namespace
}  // namespace morvela::graph
