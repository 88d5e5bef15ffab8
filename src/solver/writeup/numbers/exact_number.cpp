#include "solver/writeup/numbers/exact_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace morvela::writeup {
namespace {

// Digits of a decimal (digits, digits ".", digits "." digits or "." digits) without the zeros
// that carry no value, and the number of digits after the point; none when it is no such decimal
// or passes the cap.
struct DecimalDigits {
    std::string_view whole;     // no leading zeros
    std::string_view fraction;  // no trailing zeros
};

std::optional<DecimalDigits> SplitDecimal(std::string_view text) {
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    for (std::string_view part : {whole, fraction}) {
        for (char ch : part) {
            if (ch < '0' || ch > '9') {
                return std::nullopt;
            }
        }
    }
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (whole.size() + fraction.size() > kMaxExactDigits) {
        return std::nullopt;
    }
    return DecimalDigits{whole, fraction};
}

// The digits as an integer, and the power of ten it is to be divided by.
struct Scaled {
    BigInt digits;
    std::size_t scale = 0;
};

Scaled ToScaled(const DecimalDigits& d) {
    std::string all = std::string(d.whole) + std::string(d.fraction);
    // Boost reads a leading 0 as the mark of an octal number: ".012" must give 12, not 10.
    all.erase(0, std::min(all.find_first_not_of('0'), all.size()));
    return {all.empty() ? BigInt(0) : BigInt(all), d.fraction.size()};
}

}  // namespace

BigRational Ratio(const BigInt& num, const BigInt& den) {
    // Boost reduces the fraction, but refuses a negative denominator of an unbounded integer
    // type (it compares it with the type's largest value, which cpp_int reports as 0).
    return den < 0 ? BigRational(BigInt(-num), BigInt(-den)) : BigRational(num, den);
}

BigInt Gcd(const BigInt& a, const BigInt& b) {
    return boost::multiprecision::gcd(a, b);
}

BigInt Lcm(const BigInt& a, const BigInt& b) {
    return Abs(a / Gcd(a, b) * b);
}

bool WithinCap(const BigInt& v) {
    return Bits(v) <= kMaxExactBits;
}

bool WithinCap(const BigRational& v) {
    return WithinCap(Num(v)) && WithinCap(Den(v));
}

std::optional<BigRational> ReadExact(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::size_t slash = text.find('/');
    auto numerator = SplitDecimal(text.substr(0, slash));
    if (!numerator) {
        return std::nullopt;
    }
    std::optional<DecimalDigits> denominator = DecimalDigits{"1", ""};
    if (slash != std::string_view::npos) {
        denominator = SplitDecimal(text.substr(slash + 1));
        if (!denominator || denominator->whole.size() + denominator->fraction.size() == 0) {
            return std::nullopt;  // not a number, or zero
        }
    }
    // (n / 10^s) / (d / 10^t) = (n · 10^t) / (d · 10^s).
    Scaled n = ToScaled(*numerator);
    Scaled d = ToScaled(*denominator);
    BigInt num = n.digits * PowerOfTen(d.scale);
    BigInt den = d.digits * PowerOfTen(n.scale);
    return Ratio(negative ? BigInt(-num) : num, den);
}

bool SameAsSingle(const BigRational& r, float f) {
    // A float is m · 2^e with a 24-bit m: the rational is it exactly when its denominator is a
    // power of two and num = m · 2^e · den.
    const BigInt& den = Den(r);
    if (!std::isfinite(f) || (den & (den - 1)) != 0) {
        return false;
    }
    int exponent = 0;
    float mantissa = std::frexp(f, &exponent);
    auto m = static_cast<std::int64_t>(std::ldexp(mantissa, 24));
    exponent -= 24;
    BigInt left = Num(r);
    BigInt right = BigInt(m) * den;
    if (exponent >= 0) {
        right <<= exponent;
    } else {
        left <<= -exponent;
    }
    return left == right;
}

}  // namespace morvela::writeup
