#include "solver/equation/polynomial.h"

#include <cstdint>
#include <limits>

#include "collect.h"
#include "exact_ops.h"
#include "superscript.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

// Through std::to_chars while it fits in 64 bits.
std::string IntegerText(const BigInt& value) {
    if (value >= std::numeric_limits<std::int64_t>::min() &&
        value <= std::numeric_limits<std::int64_t>::max()) {
        return WholeText(static_cast<std::int64_t>(value));
    }
    return value.str();
}

// The k with 10^k · value whole, when the denominator has no prime factors but 2 and 5.
bool DecimalPlaces(BigInt denominator, unsigned& places) {
    const unsigned twos = boost::multiprecision::lsb(denominator);
    denominator >>= twos;
    unsigned fives = 0;
    // 5^27 is the largest power of 5 in 64 bits: few divisions even for long denominators.
    static const BigInt kFives27 = boost::multiprecision::pow(BigInt(5), 27);
    while (denominator % kFives27 == 0) {
        denominator /= kFives27;
        fives += 27;
    }
    while (denominator % 5 == 0) {
        denominator /= 5;
        ++fives;
    }
    places = std::max(twos, fives);
    return denominator == 1;
}

std::string DecimalText(const BigRational& value, unsigned places) {
    const BigInt scaled =
        abs(numerator(value)) * boost::multiprecision::pow(BigInt(10), places) / denominator(value);
    std::string digits = IntegerText(scaled);
    if (digits.size() <= places) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - places, 1, ',');
    return (value < 0 ? "-" : "") + digits;
}

}  // namespace

std::vector<Monomial> CollectLikeTerms(std::span<const Monomial> terms) {
    return Collect(terms, Sum);
}

std::string CoefficientText(const BigRational& value, bool decimal) {
    const BigInt& num = numerator(value);
    const BigInt& den = denominator(value);
    if (den == 1) {
        return IntegerText(num);
    }
    unsigned places = 0;
    if (decimal && DecimalPlaces(den, places)) {
        return DecimalText(value, places);
    }
    return IntegerText(num) + "/" + IntegerText(den);
}

std::string MonomialsText(std::span<const Monomial> terms, std::string_view unknown) {
    if (terms.empty()) {
        return "0";
    }
    std::string out;
    for (const Monomial& m : terms) {
        const bool negative = m.coefficient < 0;
        if (out.empty()) {
            out += negative ? "-" : "";
        } else {
            out += negative ? " - " : " + ";
        }
        const BigRational magnitude = abs(m.coefficient);
        if (m.power == 0) {
            out += CoefficientText(magnitude, m.decimal);
            continue;
        }
        unsigned places = 0;
        const BigInt& den = denominator(magnitude);
        const bool whole = den == 1 || (m.decimal && DecimalPlaces(den, places));
        const BigInt& num = numerator(magnitude);
        // A fraction keeps the unknown in its numerator: «3x/2», never «3/2x».
        if (whole) {
            out += magnitude == 1 ? "" : CoefficientText(magnitude, m.decimal);
        } else if (num != 1) {
            out += IntegerText(num);
        }
        out += unknown;
        out += SuperscriptText(m.power);
        if (!whole) {
            out += "/" + IntegerText(den);
        }
    }
    return out;
}

}  // namespace morvela::equation
