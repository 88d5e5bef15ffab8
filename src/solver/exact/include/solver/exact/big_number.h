// Exact numbers of any size for everything the solver works out without rounding: the pupil's
// numbers as read from an equation, the coefficients after reduction, the exact roots. Boost's
// header-only cpp_int keeps small values in place without touching the heap, builds the same on
// every compiler, and needs no run-time library. How large a number may grow before a caller
// gives up is each caller's documented cap, not this header's.
#pragma once

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace morvela {

using BigInt = boost::multiprecision::cpp_int;
using BigRational = boost::multiprecision::cpp_rational;

// The parts of a fraction, through Boost's documented interface (copies: a small number is kept
// in place, without the heap).
inline BigInt Num(const BigRational& v) {
    return boost::multiprecision::numerator(v);
}
inline BigInt Den(const BigRational& v) {
    return boost::multiprecision::denominator(v);
}
inline bool IsWhole(const BigRational& v) {
    return Den(v) == 1;
}

// Bits of an integer's magnitude; 0 for 0.
inline std::size_t Bits(const BigInt& value) {
    if (value.is_zero()) {
        return 0;
    }
    return 1 + static_cast<std::size_t>(value.sign() > 0 ? boost::multiprecision::msb(value)
                                                         : boost::multiprecision::msb(BigInt(-value)));
}

// Arithmetic that keeps whole numbers, the common case, out of Boost's gcd: a fraction's result
// is reduced through a binary gcd after every operation, even 5 + 7 or −x, in time quadratic in
// the numbers' length.
inline BigRational Sum(const BigRational& a, const BigRational& b) {
    return IsWhole(a) && IsWhole(b) ? BigRational(BigInt(Num(a) + Num(b))) : a + b;
}
inline BigRational Difference(const BigRational& a, const BigRational& b) {
    return IsWhole(a) && IsWhole(b) ? BigRational(BigInt(Num(a) - Num(b))) : a - b;
}
inline BigRational Product(const BigRational& a, const BigRational& b) {
    return IsWhole(a) && IsWhole(b) ? BigRational(BigInt(Num(a) * Num(b))) : a * b;
}
inline BigRational Negative(const BigRational& v) {
    return IsWhole(v) ? BigRational(BigInt(-Num(v))) : -v;
}

inline BigInt PowerOfTen(std::size_t n) {
    return boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(n));
}

// "-12". Numbers that fit a machine word, nearly all of them, skip Boost's general conversion.
inline std::string IntText(const BigInt& v) {
    if (Bits(v) < 64) {
        std::array<char, 24> buf{};
        const auto end =
            std::to_chars(buf.data(), buf.data() + buf.size(), v.convert_to<std::int64_t>()).ptr;
        return std::string(buf.data(), end);
    }
    return v.str();
}

}  // namespace morvela
