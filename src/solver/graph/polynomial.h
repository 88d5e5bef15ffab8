// A polynomial in rounded numbers, for placing things on the grid: its value, its derivative, and
// its real roots where it changes sign (the turning points of the graph are those of the
// derivative). The exact roots come from the solver; these only shape the picture.
#pragma once

#include <vector>

#include "solver/exact/big_number.h"

namespace morvela::graph {

// Coefficients from the constant term up; the last one not zero (none for the zero polynomial).
using Coefficients = std::vector<long double>;

long double ValueAt(const Coefficients& p, long double x);

Coefficients Derivative(const Coefficients& p);

// The real roots of p, ascending: every x where p changes sign, and where p touches zero without
// crossing (a root of even multiplicity) as far as rounded arithmetic finds p exactly zero at the
// turning point there. Each once.
std::vector<long double> RealRoots(const Coefficients& p);

// p(x) exactly, coefficients from the constant term up.
BigRational ExactValueAt(const std::vector<BigRational>& p, const BigRational& x);

}  // namespace morvela::graph
