/*
 * Exact fractions with Int numerators and denominators. Every intermediate result is formed in
 * Wide and narrowed through one range check that throws ExactOverflow. Sums, products and
 * quotients go through FromWide, which moves the sign to the numerator and divides out the gcd.
 * Those results therefore keep a positive denominator in lowest terms, which the comparison relies
 * on. ReadExact parses coefficient texts into such fractions, and SameAsSingle tells whether a
 * fraction equals a given float exactly.
 */
#include "solver/writeup/exact_number.h"

#include <limits>

namespace morvela::writeup {
namespace {

constexpr Int kMax = std::numeric_limits<Int>::max();

// The range is symmetric: the lowest Int value is rejected too, so negating any fitted value, as
// operator- does, cannot overflow.
Int Fit(Wide v) {
    if (v > kMax || v < -kMax) {
        throw ExactOverflow{};
    }
    return static_cast<Int>(v);
}

// Euclid's algorithm on absolute values; a zero argument gives the other's magnitude. E.g. (12,
// -18) gives remainders 12, 6 and 0, so the result is 6.
Wide WideGcd(Wide a, Wide b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Digits of a decimal (digits, digits ".", digits "." digits or "." digits) as an integer and
// the number of digits after the point; none when it is no such decimal or too long.
struct ScaledDigits {
    Int digits = 0;
    int scale = 0;
};

std::optional<ScaledDigits> ReadDecimal(std::string_view text) {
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
    // Zeros that carry no value are dropped before counting digits: "007", "0.2500".
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    // Leading zeros are dropped from the whole and fraction parts joined, so "0.2500" gives 25
    // with scale 2 and "007" gives 7 with scale 0; all zeros leave an empty string and digits 0.
    std::string significant = std::string(whole) + std::string(fraction);
    std::size_t first = significant.find_first_not_of('0');
    significant.erase(0, first == std::string::npos ? significant.size() : first);
    constexpr std::size_t kDigits = 18;  // 10^18 < 2^63
    // The fraction limit keeps the scale, and so PowerOfTen's result, within 10^18; the digit
    // limit keeps the accumulated value below 10^18.
    if (significant.size() > kDigits || fraction.size() > kDigits) {
        return std::nullopt;
    }
    ScaledDigits d;
    for (char ch : significant) {
        d.digits = d.digits * 10 + (ch - '0');
    }
    d.scale = static_cast<int>(fraction.size());
    return d;
}

// Only called with a scale that ReadDecimal capped at 18, so the product stays within range.
Int PowerOfTen(int n) {
    Int p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

}  // namespace

// Each operand is widened before the operation, so the exact result exists and Fit decides whether
// it narrows.
Int CheckedAdd(Int a, Int b) {
    return Fit(static_cast<Wide>(a) + b);
}
Int CheckedSub(Int a, Int b) {
    return Fit(static_cast<Wide>(a) - b);
}
Int CheckedMul(Int a, Int b) {
    return Fit(static_cast<Wide>(a) * b);
}
Int Gcd(Int a, Int b) {
    return static_cast<Int>(WideGcd(a, b));
}

std::string IntText(Int v) {
    return std::to_string(v);
}

// E.g. (6, -4): the signs move to give -6/4, the gcd 2 divides out, and the result is -3/2.
// Narrowing comes after reduction, so a wide intermediate that reduces into range is accepted.
Rational Rational::FromWide(Wide num, Wide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide g = WideGcd(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    return Rational(Fit(num), Fit(den), 0);
}

Rational Rational::Of(Int num, Int den) {
    return FromWide(num, den);
}

// Negating the numerator keeps the fraction reduced and the denominator positive, so no reduction
// is needed.
Rational Rational::operator-() const {
    return Rational(-num_, den_, 0);
}

// The sum is formed over the product of the denominators, then reduced: 1/6 + 1/3 = (3 + 6)/18 =
// 1/2.
Rational operator+(const Rational& x, const Rational& y) {
    return Rational::FromWide(
        static_cast<Wide>(x.num_) * y.den_ + static_cast<Wide>(y.num_) * x.den_,
        static_cast<Wide>(x.den_) * y.den_);
}

Rational operator-(const Rational& x, const Rational& y) {
    return x + (-y);
}

Rational operator*(const Rational& x, const Rational& y) {
    // Cross-cancelling first keeps products of reduced fractions within range where possible.
    Int g1 = Gcd(x.num_, y.den_), g2 = Gcd(y.num_, x.den_);
    // A gcd is 0 only when both its arguments are 0; replacing it with 1 then avoids dividing by
    // zero.
    g1 = g1 == 0 ? 1 : g1;
    g2 = g2 == 0 ? 1 : g2;
    // E.g. 2/3 · 9/4: g1 = gcd(2, 4) = 2 and g2 = gcd(9, 3) = 3, giving (1 · 3)/(1 · 2) = 3/2.
    return Rational::FromWide(static_cast<Wide>(x.num_ / g1) * (y.num_ / g2),
                              static_cast<Wide>(x.den_ / g2) * (y.den_ / g1));
}

Rational operator/(const Rational& x, const Rational& y) {
    return Rational::FromWide(static_cast<Wide>(x.num_) * y.den_,
                              static_cast<Wide>(x.den_) * y.num_);
}

std::strong_ordering operator<=>(const Rational& x, const Rational& y) {
    // Cross-multiplying preserves the order only because both denominators are positive, which
    // FromWide ensures.
    return static_cast<Wide>(x.num_) * y.den_ <=> static_cast<Wide>(y.num_) * x.den_;
}

std::optional<Rational> ReadExact(std::string_view text) {
    // One leading minus applies to the whole fraction; ReadDecimal accepts no sign, so a second
    // minus, or one after the slash, is rejected.
    bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::size_t slash = text.find('/');
    auto numerator = ReadDecimal(text.substr(0, slash));
    if (!numerator) {
        return std::nullopt;
    }
    ScaledDigits denominator{1, 0};
    if (slash != std::string_view::npos) {
        auto read = ReadDecimal(text.substr(slash + 1));
        // A zero denominator such as "0.0" is refused.
        if (!read || read->digits == 0) {
            return std::nullopt;
        }
        denominator = *read;
    }
    // (n / 10^s) / (d / 10^t) = (n · 10^t) / (d · 10^s), each product below 2^126.
    Wide num = static_cast<Wide>(numerator->digits) * PowerOfTen(denominator.scale);
    Wide den = static_cast<Wide>(denominator.digits) * PowerOfTen(numerator->scale);
    try {
        // E.g. "-1.5/0.25": n = 15, s = 1, d = 25 and t = 2, so the fraction is 1500/250, reduced
        // and negated to -6.
        Rational r = Rational::FromWide(negative ? -num : num, den);
        return r;
    } catch (const ExactOverflow&) {
        return std::nullopt;
    }
}

bool SameAsSingle(const Rational& r, float f) {
    // A float is a dyadic fraction; long double holds any 63-bit numerator exactly and divides
    // it by a power of two without rounding, so the comparison below is exact.
    Int den = r.den();
    // den is positive, so this bit test passes only for powers of two; any other denominator, such
    // as the 3 in 1/3, cannot equal a float.
    if ((den & (den - 1)) != 0) {
        return false;
    }
    return static_cast<long double>(r.num()) / static_cast<long double>(den) ==
           static_cast<long double>(f);
}

}  // namespace morvela::writeup
