// The sides of a system's equation with an unknown in a denominator, as fractions over the
// factors of their denominators («1/x + 1/y», «(x + y)/(x − y)»): each factor as the pupil wrote
// it, made whole and primitive with its first term positive so that «x − y» and «2y − 2x» are one
// factor, a factor cancelled where it divides its fraction's numerator, and the product of a side
// or a term by a common denominator. Factors are not taken apart further («x² − y²» stays one).
// Which values they exclude and how the equation is written once multiplied are the write-up's
// business.
#pragma once

#include <vector>

#include "solver/equation/bivariate.h"
#include "solver/equation/expression.h"

namespace morvela::equation {

struct DenominatorFactor {
    Bivariate factor;  // whole, primitive, its first term (by degree, then x) positive
    int power = 1;
};
// Π factor^power; empty for a denominator without unknowns.
using Denominator = std::vector<DenominatorFactor>;

// numerator / denominator, the numbers under fraction bars in the numerator's coefficients. A
// factor that divides the numerator of its fraction is cancelled («(x² − y²)/(x − y)» is x + y);
// `excluded` keeps every factor that stood below a bar, cancelled or not, each once.
struct Fraction {
    Bivariate numerator;
    Denominator denominator;
    std::vector<Bivariate> excluded;
};

// The least common multiple of two denominators: each factor with the higher of its powers, in
// the order they first come.
Denominator CommonOf(const Denominator& a, const Denominator& b);

// The fraction times `common`, a polynomial; `common` has every factor of the fraction's
// denominator with at least its power.
Bivariate TimesDenominator(const Fraction& fraction, const Denominator& common);

// The fraction of a tree the system's reader accepted (a term of a side, a side); the zero
// fraction for another, which no method builds.
Fraction FractionOf(const Node& node);

}  // namespace morvela::equation
