// Exact polynomials in two unknowns, Σ c·x^i·y^j, as a system's equations collect to: sums,
// products, the terms of a given degree, and the value at a pair of values of any number type.
// Which method a system is solved by is the write-up's business.
#pragma once

#include <map>
#include <utility>

#include "solver/exact/big_number.h"

namespace morvela::equation {

class Bivariate {
  public:
    using Powers = std::pair<int, int>;  // of the first unknown, of the second

    Bivariate() = default;
    explicit Bivariate(const BigRational& constant);
    static Bivariate Unknown(int letter);  // x for 0, y for 1

    // Every term with a coefficient other than 0, by the powers.
    const std::map<Powers, BigRational>& Terms() const { return terms_; }
    BigRational At(int i, int j) const;
    // The highest i + j; −1 for the zero polynomial.
    int Degree() const;
    // The highest power of one unknown; −1 when it is not there.
    int DegreeIn(int letter) const;
    bool IsZero() const { return terms_.empty(); }
    // The terms of degree i + j = `degree` only.
    Bivariate Part(int degree) const;
    // The terms in which the unknown stands.
    Bivariate TermsWith(int letter) const;
    // The same polynomial with the unknowns swapped.
    Bivariate Swapped() const;

    Bivariate operator-() const;
    friend Bivariate operator+(const Bivariate& p, const Bivariate& q);
    friend Bivariate operator-(const Bivariate& p, const Bivariate& q);
    friend Bivariate operator*(const Bivariate& p, const Bivariate& q);
    friend Bivariate operator*(const Bivariate& p, const BigRational& k);
    friend bool operator==(const Bivariate&, const Bivariate&) = default;

    // The value at (x, y), in any number type with + and · that builds from a BigRational.
    template <class Value>
    Value ValueAt(const Value& x, const Value& y) const {
        Value sum(BigRational(0));
        for (const auto& [powers, coefficient] : terms_) {
            Value term(coefficient);
            for (int k = 0; k < powers.first; ++k) {
                term = term * x;
            }
            for (int k = 0; k < powers.second; ++k) {
                term = term * y;
            }
            sum = sum + term;
        }
        return sum;
    }

  private:
    void Add(const Powers& powers, const BigRational& coefficient);

    std::map<Powers, BigRational> terms_;
};

}  // namespace morvela::equation
