// Pieces of the restated equation shared by the worked solution and the factorization.
#pragma once

#include <string>

namespace morvela {

// "ax²" with the leading coefficient's prefix: "2x²", "x²", "-x²".
std::string SquareTerm(float a);

// The b magnitude after its sign word in a trinomial: " " for 1 and -1 (so that the term reads
// « + x»), otherwise the signed text of |b| with up to 15 digits.
std::string LinearMagnitude(float b);

// Wraps a text in parentheses when the number it shows is negative.
std::string Parenthesized(const std::string& text, bool negative);

}  // namespace morvela
