#include "solver/graph/system_view.h"

namespace morvela::graph {
namespace {

using CurveKind = Curve::Kind;

// No term of the second degree: a·x + b·y + c = 0.
std::optional<Curve> FirstDegreeCurve(const SecondDegree& e) {
    if (e.y != 0) {
        return Curve{CurveKind::Line, -e.x / e.y, -e.constant / e.y, 0};
    }
    if (e.x != 0) {
        return Curve{CurveKind::Vertical, 0, 0, -e.constant / e.x};
    }
    return std::nullopt;
}

// A·x² + A·y² + D·x + E·y + F = 0: the centre (−D/2A; −E/2A) and r² = p² + q² − F/A.
std::optional<Curve> RoundCurve(const SecondDegree& e) {
    const BigRational p = -e.x / (2 * e.xx);
    const BigRational q = -e.y / (2 * e.xx);
    const BigRational squared = p * p + q * q - e.constant / e.xx;
    if (squared <= 0) {
        return std::nullopt;  // a point or nothing
    }
    return Curve{CurveKind::Circle, p, q, squared};
}

// B·xy + D·x + E·y + F = 0 is B(x + E/B)(y + D/B) = DE/B − F.
std::optional<Curve> ProductCurve(const SecondDegree& e) {
    const BigRational a = -e.y / e.xy;
    const BigRational b = -e.x / e.xy;
    const BigRational c = (e.x * e.y / e.xy - e.constant) / e.xy;
    if (c == 0) {
        return std::nullopt;  // two lines
    }
    return Curve{CurveKind::Hyperbola, a, b, c};
}

}  // namespace

std::optional<Curve> CurveOf(const SecondDegree& e) {
    if (e.xx == 0 && e.xy == 0 && e.yy == 0) {
        return FirstDegreeCurve(e);
    }
    if (e.xy != 0) {
        return e.xx == 0 && e.yy == 0 ? ProductCurve(e) : std::nullopt;
    }
    if (e.yy == 0) {
        if (e.y == 0) {
            return std::nullopt;  // x alone: lines parallel to Oy
        }
        return Curve{CurveKind::ParabolaY, -e.xx / e.y, -e.x / e.y, -e.constant / e.y};
    }
    if (e.xx == 0) {
        if (e.x == 0) {
            return std::nullopt;
        }
        return Curve{CurveKind::ParabolaX, -e.yy / e.x, -e.y / e.x, -e.constant / e.x};
    }
    return e.xx == e.yy ? RoundCurve(e) : std::nullopt;
}

}  // namespace morvela::graph
