// The lines the interval method writes once the zeros are found, whichever inequality they
// come from: the points marked on the number line (filled or hollow, and why), the number line
// itself, how the signs go from the rightmost interval, and which intervals are taken. The
// expression's factors all have positive leading coefficients, so it is positive right of every
// point. The answer is the caller's.
#pragma once

#include <string_view>
#include <vector>

#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

// What the lines say of the expression besides its chart.
struct IntervalSide {
    Relation relation = Relation::Greater;
    std::string_view letter = "x";
    // What the sentences say is positive right of every zero.
    enum class Kind { Product, Fraction, Polynomial } kind = Kind::Product;
    bool decimals = false;  // the points written as decimals
};

// The chart's excluded points are the zeros of a denominator.
std::vector<Line> IntervalLines(const SignChart& chart, const IntervalSide& side);

}  // namespace morvela::writeup
