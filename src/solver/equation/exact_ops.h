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

inline const BigInt& Num(const BigRational& v) {
    return v.backend().data().numerator();
}

inline const BigInt& Den(const BigRational& v) {
    return v.backend().data().denominator();
}

inline bool IsWhole(const BigRational& v) {
    return Den(v) == 1;
}

// Bits of an integer's magnitude; 0 for 0. Read from the limbs: no copy, no sign test.
inline std::size_t Bits(const BigInt& value) {
    const auto& limbs = value.backend();
    const std::size_t top = limbs.size() - 1;
    return top * 64 + static_cast<std::size_t>(std::bit_width(limbs.limbs()[top]));
}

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

    std::uint64_t spent() const { return spent_; }

  private:
    void Charge(const BigRational& a, const BigRational& b, bool multiply);
    static void CheckSize(const BigRational& v);

    std::uint64_t spent_ = 0;
};

}  // namespace morvela::equation
