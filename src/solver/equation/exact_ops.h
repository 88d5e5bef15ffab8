// Arithmetic on BigRational for the reader. Boost's rational type reduces every result through
// a binary gcd, even 5 + 7 or −x, and that gcd takes time quadratic in the length of the
// numbers (with a one-limb operand too). Whole numbers, the common case, are kept out of any
// gcd here; and BoundedArithmetic refuses, before doing it, an operation whose result would pass
// the size bound or whose work would pass the reading's budget.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "solver/exact/big_number.h"

namespace morvela::equation {

inline BigRational Product(const BigRational& a, const BigRational& b) {
    return IsWhole(a) && IsWhole(b) ? BigRational(BigInt(Num(a) * Num(b))) : a * b;
}

inline BigRational Sum(const BigRational& a, const BigRational& b) {
    return IsWhole(a) && IsWhole(b) ? BigRational(BigInt(Num(a) + Num(b))) : a + b;
}

inline BigRational Negative(const BigRational& v) {
    return IsWhole(v) ? BigRational(BigInt(-Num(v))) : -v;
}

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
