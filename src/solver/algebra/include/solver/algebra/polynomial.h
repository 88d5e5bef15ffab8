// Polynomials in one unknown with exact rational coefficients, and what the school's methods do
// with them: sums, products, division with a remainder, the greatest common divisor, the value
// at a point, and the rational roots (which a pupil finds among the divisors of the free term). Reading
// a pupil's equation into them is the reader's job; writing them out, the write-up's.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/exact/big_number.h"

namespace morvela::algebra {

class Polynomial {
  public:
    Polynomial() = default;
    // Coefficients from the free term up; zeros at the top are dropped.
    explicit Polynomial(std::vector<BigRational> coefficients);
    static Polynomial Constant(const BigRational& value);
    // value · x^power.
    static Polynomial Term(const BigRational& value, int power);
    // x − root.
    static Polynomial Linear(const BigRational& root);

    // −1 for the zero polynomial.
    int Degree() const { return static_cast<int>(coefficients_.size()) - 1; }
    bool IsZero() const { return coefficients_.empty(); }
    // The coefficient of x^power; 0 beyond the degree.
    BigRational operator[](int power) const;
    const std::vector<BigRational>& Coefficients() const { return coefficients_; }
    // The coefficient of the highest power; 0 for the zero polynomial.
    BigRational Leading() const;

    BigRational At(const BigRational& x) const;
    long double At(long double x) const;

    Polynomial operator-() const;
    friend Polynomial operator+(const Polynomial& p, const Polynomial& q);
    friend Polynomial operator-(const Polynomial& p, const Polynomial& q);
    friend Polynomial operator*(const Polynomial& p, const Polynomial& q);
    Polynomial Scaled(const BigRational& factor) const;
    Polynomial Power(int exponent) const;
    // The same divided by its leading coefficient; the zero polynomial stays zero.
    Polynomial Monic() const;
    // The coefficients made whole and without a common factor, the leading one positive: a
    // constant multiple, with the same roots.
    Polynomial Primitive() const;

    friend bool operator==(const Polynomial&, const Polynomial&) = default;

  private:
    void Trim();
    std::vector<BigRational> coefficients_;
};

struct Division {
    Polynomial quotient;
    Polynomial remainder;
};
// p = quotient · d + remainder with deg remainder < deg d; d ≠ 0.
Division Divide(const Polynomial& p, const Polynomial& d);

// The monic greatest common divisor; zero when both are zero.
Polynomial Gcd(Polynomial p, Polynomial q);

// The distinct rational roots, ascending, however long the coefficients: the real roots'
// exact points (real_roots.h). None for the zero polynomial.
std::vector<BigRational> RationalRoots(const Polynomial& p);

// How many times `root` divides p (0 when it is no root); p ≠ 0.
int Multiplicity(const Polynomial& p, const BigRational& root);

}  // namespace morvela::algebra
