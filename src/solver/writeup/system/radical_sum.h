// The exact numbers a system's pairs are worked out and checked in: sums of rationals times square
// roots of distinct square-free whole numbers, c₀ + c₁√k₁ + c₂√k₂ + …, closed under +, − and ·.
// Such a sum is 0 only when every coefficient is (the roots of distinct square-free numbers are
// independent over the rationals), so a pair is checked against an equation exactly. A value
// the quadratic formula gives is one of them; which values a method hands on is its business.
#pragma once

#include <map>
#include <optional>

#include "solver/exact/big_number.h"
#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup::system {

class RadicalSum {
  public:
    RadicalSum(const BigRational& rational);  // NOLINT: a rational is one of them
    // A rational or a quadratic surd; none for another form.
    static std::optional<RadicalSum> Of(const ExactValue& value);

    bool IsZero() const { return terms_.empty(); }
    // The value as the page writes it: a rational or one surd (p ± q√m)/r; none for a sum of two
    // roots or more, which no method here gives.
    std::optional<ExactValue> Value(bool decimal = false) const;

    friend RadicalSum operator+(const RadicalSum& a, const RadicalSum& b);
    friend RadicalSum operator-(const RadicalSum& a, const RadicalSum& b);
    friend RadicalSum operator*(const RadicalSum& a, const RadicalSum& b);

  private:
    RadicalSum() = default;
    void Add(const BigInt& radicand, const BigRational& coefficient);

    std::map<BigInt, BigRational> terms_;  // square-free radicand (1 for the rational part) → c
};

}  // namespace morvela::writeup::system
