// The quadratic equation a·x² + b·x + c = 0 with whole coefficients, a > 0 and no common factor
// (what reduction.h brings a typed equation to), solved the way a school writes it, in the
// letter of its unknown: the complete equation by the discriminant (the coefficients, D worked
// out, the verdict, each root once by the formula), the incomplete ones by their own steps
// (a common factor taken out, a square equal to a number). The answer, the optional parts and
// the graph are the composer's; other write-ups (a substitution t = x², the zeros of an
// inequality) call this one for their quadratic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/numbers/exact_value.h"
#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup {

// The real roots found: none, one (a double root), or the pair (p − q√m)/r < (p + q√m)/r.
struct ExactRoots {
    enum class Kind { None, One, Two };
    Kind kind = Kind::None;
    BigRational one;
    Surd two;
};

// The roots as values, ascending: the one place the quadratic's roots become values.
std::vector<ExactValue> ValuesOf(const ExactRoots& roots);

struct QuadraticSolution {
    std::vector<Line> lines;
    ExactRoots roots;
};

// The names the lines give two roots, the lower first: «x₁» and «x₂» on a quadratic's own page;
// a write-up that solves this quadratic as a part of a larger equation names them as its answer
// does («x₂», «x₄»), so that a root keeps its name on the whole page.
struct TwoRootNames {
    std::string lower;
    std::string upper;
};
TwoRootNames DefaultNames(std::string_view letter);

// a > 0.
QuadraticSolution SolveQuadratic(const BigInt& a, const BigInt& b, const BigInt& c,
                                 std::string_view letter = "x");
QuadraticSolution SolveQuadratic(const BigInt& a, const BigInt& b, const BigInt& c,
                                 std::string_view letter, const TwoRootNames& names);

// n/d worked out as a pupil cancels it: «2/4», «1/2» for 2/4; just «3» for 3/1; «0» for 0/d.
// The steps to write after «=»; d ≠ 0.
std::vector<math::Expr> FractionSteps(BigInt n, BigInt d);

// «±3», «±√5», «±√(3/2)», «±√6/2»: ±√v of v >= 0 as a pupil takes it, each form after the first
// a step after «=»; and the root found.
struct PlusMinusRoot {
    std::vector<math::Expr> steps;
    Surd root;
};
PlusMinusRoot PlusMinusRootOf(const BigRational& v);

}  // namespace morvela::writeup
