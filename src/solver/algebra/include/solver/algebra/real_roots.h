// The real roots of a polynomial with rational coefficients, found exactly: Sturm's sequence
// counts them in an interval, bisection isolates each in an open interval with rational ends
// that holds no other root, and a root that is rational is found as such. Nothing here rounds:
// the intervals are what the exact real numbers (writeup/numbers/exact_real.h) are built on.
// Which roots a method shows, and how, is the write-up's business.
#pragma once

#include <vector>

#include "solver/algebra/polynomial.h"
#include "solver/exact/big_number.h"

namespace morvela::algebra {

// p divided by its greatest common divisor with its derivative, made whole and primitive: the
// same roots, each simple. The zero polynomial stays zero.
Polynomial SquareFree(const Polynomial& p);

// p(a·x + b): the polynomial whose roots are (r − b)/a for the roots r of p; a ≠ 0.
Polynomial ComposeLinear(const Polynomial& p, const BigRational& a, const BigRational& b);

// p(xⁿ), n ≥ 1.
Polynomial ComposePower(const Polynomial& p, int n);

// An open interval (low, high), low < high, or the single rational point low = high.
struct RootInterval {
    BigRational low;
    BigRational high;
    bool Exact() const { return low == high; }
};

// Sturm's sequence of a square-free p: how many distinct roots lie in (a, b], a < b (a and b
// may be roots themselves).
class SturmSequence {
  public:
    explicit SturmSequence(const Polynomial& squareFree);
    int RootsBetween(const BigRational& a, const BigRational& b) const;

  private:
    int Variations(const BigRational& x) const;
    std::vector<Polynomial> chain_;
};

// Every real root of p ≠ 0, ascending, each once: a rational root as an exact point, an
// irrational one in an open interval that holds no other root of p and whose ends are no roots.
std::vector<RootInterval> IsolateRealRoots(const Polynomial& p);

// The interval halved towards the one root of the square-free p that it holds; an exact point
// when the midpoint is that root.
RootInterval Bisected(const Polynomial& squareFree, const RootInterval& interval);

// The one root of the primitive square-free q in `in` as an exact point when it is rational;
// otherwise `in`, perhaps narrowed.
RootInterval ExactIfRational(const Polynomial& q, RootInterval in);

}  // namespace morvela::algebra
