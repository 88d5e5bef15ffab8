// Square roots in an equation being read. The reader takes them only where they cancel: the same
// root standing as a term on both sides, which the write-up subtracts from both, keeping the
// domain its radicand gives. Anything else with a root is refused here, in one sentence quoting
// the root; so is every root when the caller does not ask for them.
#pragma once

#include <string_view>

#include "expand.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"

namespace morvela::equation {

// Whether the tree has a square root anywhere.
bool HasRoot(const Node& node);

// The roots of an equation that has some, cancelled, and the equation without them. Throws
// ReadFailure: without `cancel`, in an inequality, a root that is not a term of its side or has
// no equal term to cancel, a root inside a radicand, a radicand with the unknown in a
// denominator, a root of a negative number.
CancelledRoots CancelRoots(std::string_view text, const Equation& equation, bool cancel,
                           Expander& expander);

}  // namespace morvela::equation
