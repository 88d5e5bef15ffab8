// Polynomials in the unknown as a pupil writes them while opening brackets: lists of monomials
// in the order they come, not yet collected; collecting like terms; and the plain text of a list.
// What each step means for the write-up (which lines to show) is the write-up's business.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solver/equation/expression.h"
#include "solver/exact/big_number.h"

namespace morvela::equation {

struct Monomial {
    BigRational coefficient;
    int power = 0;
    // Some number it came from was written with a decimal point or comma: the coefficient
    // prints as a decimal when it has a finite one.
    bool decimal = false;
    // The term of the side, as written, that gave it (for «-2(x + 1)» both -2x and -2).
    Span source;

    friend bool operator==(const Monomial&, const Monomial&) = default;
};

// Like terms added up, each power where it first appears, terms whose sum is 0 left out.
std::vector<Monomial> CollectLikeTerms(std::span<const Monomial> terms);

// The coefficient as a pupil writes it: «3», «-7/2», or «-3,5» when `decimal` and it has a
// finite decimal form.
std::string CoefficientText(const BigRational& value, bool decimal);

// The k with 10^k / denominator whole, when the denominator has no prime factors but 2 and 5:
// the places of a finite decimal form; none when there is no such form.
std::optional<unsigned> DecimalPlaces(BigInt denominator);

// Exponents as superscript digits: «²», «¹⁶»; nothing for 1.
std::string SuperscriptText(int exponent);

// «x² + 3x - x - 3»: signs between the terms, no 1 before the unknown, fractions with the
// unknown in the numerator («x/2», «3x²/2», «1/3»); «0» for an empty list.
std::string MonomialsText(std::span<const Monomial> terms, std::string_view unknown = "x");

}  // namespace morvela::equation
