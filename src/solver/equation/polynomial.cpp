/*
 * Turns collected monomials with exact rational coefficients into text. Whole numbers print as
 * integers. A fraction whose denominator has no prime factors but 2 and 5 prints as a decimal with
 * a comma when the term asks for one. Any other fraction prints as num/den. MonomialsText writes
 * the terms in the order given and relies on CoefficientText and DecimalPlaces for each magnitude.
 */
#include "solver/equation/polynomial.h"

#include <algorithm>
#include <optional>

#include "collect.h"
#include "exact_ops.h"

namespace morvela::equation {

// The places of a terminating decimal are the larger of the exponents of 2 and 5 in the
// denominator: 40 = 2³·5 gives 3 (1/40 = 0,025), and any other prime factor gives nullopt. The
// denominator comes from Den and is positive.
std::optional<unsigned> DecimalPlaces(BigInt denominator) {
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
    if (denominator != 1) {
        return std::nullopt;
    }
    return std::max(twos, fives);
}

namespace {

// The division is exact because `places` comes from DecimalPlaces. For 3/40 with 3 places, scaled
// is 75 and is padded to "0075", so at least one digit stands before the comma: "0,075".
std::string DecimalText(const BigRational& value, unsigned places) {
    const BigInt scaled = abs(Num(value)) * PowerOfTen(places) / Den(value);
    std::string digits = IntText(scaled);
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
    const BigInt& num = Num(value);
    const BigInt& den = Den(value);
    if (den == 1) {
        return IntText(num);
    }
    if (const auto places = decimal ? DecimalPlaces(den) : std::nullopt) {
        return DecimalText(value, *places);
    }
    return IntText(num) + "/" + IntText(den);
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
        // With `decimal`, a terminating fraction counts as whole and goes before the unknown as a
        // decimal («0,5x»); otherwise 3/2 at power 2 gives «3x²/2».
        const bool whole = IsWhole(magnitude) || (m.decimal && DecimalPlaces(Den(magnitude)));
        const BigInt& num = Num(magnitude);
        // A fraction keeps the unknown in its numerator: «3x/2», never «3/2x».
        if (whole) {
            out += magnitude == 1 ? "" : CoefficientText(magnitude, m.decimal);
        } else if (num != 1) {
            out += IntText(num);
        }
        out += unknown;
        out += SuperscriptText(m.power);
        if (!whole) {
            out += "/" + IntText(Den(magnitude));
        }
    }
    return out;
}

}  // namespace morvela::equation
