// Exact numbers for the school write-up: 64-bit integers whose every operation is checked, and
// reduced fractions of them. The coefficients are read straight from the field texts, so "0.25" is
// exactly 1/4 and "1/3" exactly 1/3; nothing here ever passes through floating point.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvela::writeup {

// Thrown when an exact result does not fit; the composer catches it and writes the decimal
// forms of the sheet instead.
struct ExactOverflow {};

// Values stay within ±(2^63 − 1), so negation never overflows.
using Int = std::int64_t;
// Intermediates of products of two Ints (a GCC/Clang extension; __extension__ keeps -Wpedantic
// quiet about it).
__extension__ typedef __int128 Wide;

Int CheckedAdd(Int a, Int b);
Int CheckedSub(Int a, Int b);
Int CheckedMul(Int a, Int b);
Int Gcd(Int a, Int b);  // of the magnitudes; Gcd(0, 0) is 0

std::string IntText(Int v);  // "-12"

class Rational {
  public:
    Rational(Int whole = 0) : num_(whole) {}
    // num/den in lowest terms with a positive denominator; den must not be 0.
    static Rational Of(Int num, Int den);
    // The same from 128-bit intermediates; throws ExactOverflow when the reduced terms do not fit.
    static Rational FromWide(Wide num, Wide den);

    Int num() const { return num_; }
    Int den() const { return den_; }
    bool isInteger() const { return den_ == 1; }
    int sign() const { return (num_ > 0) - (num_ < 0); }

    Rational operator-() const;
    friend Rational operator+(const Rational& x, const Rational& y);
    friend Rational operator-(const Rational& x, const Rational& y);
    friend Rational operator*(const Rational& x, const Rational& y);
    friend Rational operator/(const Rational& x, const Rational& y);  // y must not be 0
    friend bool operator==(const Rational&, const Rational&) = default;
    friend std::strong_ordering operator<=>(const Rational& x, const Rational& y);

  private:
    Rational(Int num, Int den, int) : num_(num), den_(den) {}

    Int num_ = 0;
    Int den_ = 1;
};

// The exact value of a coefficient text of the form ["-"] decimal ["/" decimal]; none when the
// text is not such a number, has a zero denominator, or needs more than 18 significant digits.
std::optional<Rational> ReadExact(std::string_view text);

// Whether a single-precision value is exactly the rational (so the sheet computed with it).
bool SameAsSingle(const Rational& r, float f);

}  // namespace morvela::writeup
