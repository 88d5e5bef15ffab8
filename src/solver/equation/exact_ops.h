// Arithmetic on BigRational for the reader, on the whole-number fast path of big_number.h:
// BoundedArithmetic refuses, before doing it, an operation whose result would pass the size bound
// or whose work would pass the reading's budget (a fraction's gcd takes time quadratic in the
// length of the numbers, with a one-limb operand too).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "solver/exact/big_number.h"

namespace morvela::equation {

// What BoundedArithmetic throws; the caller turns it into a message about the piece it was
// working on.
struct LimitReached {
    bool work = false;  // the work budget, else the size of a number
};

class BoundedArithmetic {
  public:
    BigRational Times(const BigRational& a, const BigRational& b);
    BigRational Plus(const BigRational& a, const BigRational& b);
    BigRational Negate(const BigRational& a);
    BigRational Inverse(const BigRational& a);  // a ≠ 0

  private:
    void Charge(const BigRational& a, const BigRational& b, bool multiply);
    static void CheckSize(const BigRational& v);

    std::uint64_t spent_ = 0;
};

}  // namespace morvela::equation
