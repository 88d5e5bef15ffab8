#include "extra_marks.h"

#include <algorithm>
#include <cmath>

#include "number_labels.h"

namespace morvela::graph {
namespace {

// A caller's rounded number within this share of a short decimal is taken for that decimal, so
// that a hole at 2 or an end at 1,5 is written «2» and «1,5», not «≈2».
constexpr long double kSameNumber = 1e-15L;

// The decimal of at most three places that v is up to the caller's rounding, if there is one.
std::optional<BigRational> ShortDecimal(long double v) {
    constexpr long double kPlaces = 1000;
    if (std::fabs(v) >= 1e15L) {
        return std::nullopt;
    }
    const long double thousandths = std::round(v * kPlaces);
    if (std::fabs(thousandths / kPlaces - v) > kSameNumber * std::max(1.0L, std::fabs(v))) {
        return std::nullopt;
    }
    return BigRational(static_cast<long long>(thousandths), 1000);
}

std::string PlaceText(long double v) {
    const auto exact = ShortDecimal(v);
    return exact ? ValueText(*exact) : ApproximateText(v);
}

}  // namespace

void AddHoles(const Equation& eq, const Coefficients& rounded, const Placer& place, View& v) {
    for (long double h : eq.holes) {
        if (AtAnyOf(h, eq.roots)) {
            v.holes.push_back({place.At(h, 0), PlaceText(h)});
        } else if (v.vertex && std::fabs(place.X(h) - v.vertex->at.x) < 1e-9) {
            v.holes.push_back({v.vertex->at, v.vertex->label});
        } else {
            const long double y = ValueAt(rounded, h);
            v.holes.push_back({place.At(h, y), "(" + PlaceText(h) + "; " + PlaceText(y) + ")"});
        }
    }
}

void AddSolution(const Equation& eq, const Placer& place, View& v) {
    auto labelEnd = [&](long double x) {
        const Cell at = place.At(x, 0);
        if (!AtAnyOf(x, eq.roots) && !AtAnyOf(x, eq.holes) &&
            std::none_of(v.ends.begin(), v.ends.end(), [&](const Mark& m) { return m.at == at; })) {
            v.ends.push_back({at, PlaceText(x)});
        }
    };
    for (const AxisPart& part : eq.solution) {
        SolutionPart drawn{0, v.box.columns - kArrowLengthCells};
        if (part.from) {
            drawn.from = static_cast<double>(place.X(*part.from));
            drawn.fromFilled = part.fromIncluded;
            labelEnd(*part.from);
        }
        if (part.to) {
            drawn.to = static_cast<double>(place.X(*part.to));
            drawn.toFilled = part.toIncluded;
            labelEnd(*part.to);
        }
        v.solution.push_back(drawn);
    }
}

}  // namespace morvela::graph
