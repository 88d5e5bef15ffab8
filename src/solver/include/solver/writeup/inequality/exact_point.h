// A point of the number line at an exact value: a rational number, or an irrational root
// (p ± q√m)/r of a quadratic with whole coefficients as the quadratic's write-up finds it
// (quadratic_solution.h). The zeros of the interval method and the ends of an answer's intervals
// are such points: they are ordered exactly, never by their decimal values, and written in their
// exact form. Finding the zeros is the methods' business.
#pragma once

#include <optional>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup {

struct ExactPoint {
    std::optional<BigRational> rational;  // when the point is rational
    Surd surd;                            // otherwise (p + sign · q√m)/r
    int sign = 0;
    long double approx = 0;  // its value, for placing it on a picture
};

ExactPoint RationalPoint(const BigRational& value);

// The real roots of a quadratic's solution, ascending.
std::vector<ExactPoint> PointsOf(const ExactRoots& roots);

// −1, 0 or 1 as x is less than, equal to or greater than y, exactly.
int Compare(const ExactPoint& x, const ExactPoint& y);

// Its exact form: «−3», «1/2» (or «0,5» with `decimal`), «1 − √2», «(3 − √5)/2».
math::Expr PointExpr(const ExactPoint& point, bool decimal);

// Whether the point is rational with a short decimal form (at most four places), as an answer
// writes a decimal.
bool ShortDecimal(const ExactPoint& point);

}  // namespace morvela::writeup
