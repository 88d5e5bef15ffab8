// An inequality's side read as a product of factors (reader.h's Factored): the numbers among the
// factors multiplied into one, each factor with the unknown collected by the expander, so that
// every number keeps the reader's bounds. Which method solves the product is the write-up's
// business.
#pragma once

#include <optional>
#include <string_view>

#include "expand.h"
#include "solver/equation/reader.h"

namespace morvela::equation {

// The first quotient in the tree whose divisor has the unknown; none when there is none.
const Node* QuotientWithUnknownDivisor(const Node& node);

// The degree of the product: each factor's degree times its power, a divisor's too.
int DegreeOf(const Factored& factored);

// When one side is the number 0, the other side as factors, if it is a product (or a quotient)
// of numbers and of factors that collect to degree 1 or 2; none otherwise. Throws ReadFailure: a
// power of the unknown past kMaxDegree, a number past the bounds, a division by zero.
std::optional<Factored> FactorsOf(std::string_view text, const Equation& equation,
                                  Expander& expander);

}  // namespace morvela::equation
