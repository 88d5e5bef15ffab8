/*
 * Text pieces for a quadratic's terms, from the number-text helpers.
 */
#include "solver/equation_text.h"

#include "solver/number_text.h"

namespace morvela {

std::string SquareTerm(float a) {
    return CoefPrefix(a) + "x" + std::string(SquareMark);
}

std::string LinearMagnitude(float b) {
    // A linear coefficient of 1 or −1 is written as a blank, leaving x without a number.
    return (b == 1 || b == -1) ? " " : SignedText(Magnitude(b));
}

std::string Parenthesized(const std::string& text, bool negative) {
    return negative ? "(" + text + ")" : text;
}

}  // namespace morvela
