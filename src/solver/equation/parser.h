// Tokens into the equation tree, by the school's precedence: powers, then products and
// quotients (left to right, implied multiplication among them), then sums; the sign between the
// sides, whichever it is, into Equation::relation. Errors of form are found here: a missing
// operand, brackets, a bad exponent, two numbers side by side, two signs of a relation. The
// unknown may stand in a denominator: what that excludes is the reader's to work out.
//
// TeX's \frac{a}{b} is a quotient: a/b, with brackets around a or b only where the quotient needs
// them, and in brackets itself where it is a factor after another or a power's base, so that the
// tree has the shape the same equation typed with «/» would have.
#pragma once

#include <string_view>

#include "lexer.h"
#include "solver/equation/expression.h"

namespace morvela::equation {

struct Parsed {
    Equation equation;
    bool squareFromDigit = false;  // some «x2» read as x²
    // Some implied multiplication right after a quotient or a caret power («1/2x», «x^2x»):
    // read as (1/2)·x and x²·x, which a pupil may have meant otherwise.
    bool ambiguousProduct = false;
    Span relationSign;  // the sign between the sides as written, when there is one
};

// Throws ReadFailure.
Parsed Parse(std::string_view text, const Lexed& lexed);

}  // namespace morvela::equation
