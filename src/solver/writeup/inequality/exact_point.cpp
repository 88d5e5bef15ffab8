#include "solver/writeup/inequality/exact_point.h"

#include "solver/writeup/methods/answer.h"
#include "solver/writeup/numbers/exact_forms.h"

namespace morvela::writeup {
namespace {

// A point as (P + Q√M)/R with whole P, Q, M and R > 0; Q = 0 for a rational point.
struct Parts {
    BigInt P, Q, M, R;
};

Parts PartsOf(const ExactPoint& x) {
    if (x.rational) {
        return {Num(*x.rational), 0, 1, Den(*x.rational)};
    }
    return {x.surd.p, x.sign * x.surd.q, x.surd.m, x.surd.r};
}

// The sign of u + w√m, m > 0.
int SignOf(const BigInt& u, const BigInt& w, const BigInt& m) {
    const int su = u.sign();
    const int sw = w.sign();
    if (sw == 0 || su == sw) {
        return su != 0 ? su : sw;
    }
    if (su == 0) {
        return sw;
    }
    const BigInt uu = u * u;
    const BigInt ww = w * w * m;
    return uu > ww ? su : uu < ww ? sw : 0;
}

// x against an irrational y = (P₂ + Q₂√M₂)/R₂, a root of g(t) = (R₂t − P₂)² − Q₂²M₂, whose roots
// lie either side of v = P₂/R₂: g(x) < 0 puts x between them, g(x) > 0 outside, on v's side.
int CompareWithIrrational(const Parts& x, const Parts& y) {
    const BigInt A = y.R * x.P - y.P * x.R;
    const BigInt B = y.R * x.Q;
    // R₁² · g(x) = A² + B²M₁ − Q₂²M₂R₁² + 2AB√M₁.
    const int g = SignOf(A * A + B * B * x.M - y.Q * y.Q * y.M * x.R * x.R, 2 * A * B, x.M);
    // x − v = (A + B√M₁)/(R₁R₂).
    const int side = SignOf(A, B, x.M);
    const bool yUpper = y.Q > 0;
    if (g < 0) {
        return yUpper ? -1 : 1;
    }
    if (g > 0) {
        return side;
    }
    // x is a root of g: the lower one left of v, the upper one right of it.
    const bool xUpper = side > 0;
    return xUpper == yUpper ? 0 : xUpper ? 1 : -1;
}

}  // namespace

ExactPoint RationalPoint(const BigRational& value) {
    ExactPoint point;
    point.rational = value;
    point.approx = LongDoubleOf(value);
    return point;
}

std::vector<ExactPoint> PointsOf(const ExactRoots& roots) {
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            return {};
        case ExactRoots::Kind::One:
            return {RationalPoint(roots.one)};
        case ExactRoots::Kind::Two:
            break;
    }
    const Surd& s = roots.two;
    if (s.rational()) {
        return {RationalPoint(LowerRational(s)), RationalPoint(UpperRational(s))};
    }
    std::vector<ExactPoint> points;
    for (int sign : {-1, 1}) {
        points.push_back({std::nullopt, s, sign, ApproximateLongDouble(s, sign)});
    }
    return points;
}

int Compare(const ExactPoint& x, const ExactPoint& y) {
    if (x.rational && y.rational) {
        return *x.rational < *y.rational ? -1 : *x.rational > *y.rational ? 1 : 0;
    }
    if (y.rational) {
        return -Compare(y, x);
    }
    return CompareWithIrrational(PartsOf(x), PartsOf(y));
}

math::Expr PointExpr(const ExactPoint& point, bool decimal) {
    return point.rational ? math::Number(*point.rational, decimal)
                          : SurdExpr(point.surd, point.sign);
}

bool ShortDecimal(const ExactPoint& point) {
    if (!point.rational) {
        return false;
    }
    // The answer's own rule, which asks for some fraction among the roots.
    return IsWhole(*point.rational) ||
           AnswerInDecimals({{*point.rational, math::Number(*point.rational), point.approx}});
}

}  // namespace morvela::writeup
