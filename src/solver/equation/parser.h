// Tokens into the equation tree, by the school's precedence: powers, then products and
// quotients (left to right, implied multiplication among them), then sums. Errors of form are
// found here: a missing operand, brackets, a bad exponent, two numbers side by side, and the
// unknown in a denominator, which the tree alone shows.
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
};

// Throws ReadFailure.
Parsed Parse(std::string_view text, const Lexed& lexed);

}  // namespace morvela::equation
