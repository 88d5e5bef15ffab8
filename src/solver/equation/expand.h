// Opening the brackets of each side of the tree into monomials, as a pupil does, and collecting
// the equation, within the reader's bounds on degree, number size and work.
#pragma once

#include <string_view>
#include <vector>

#include "exact_ops.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"

namespace morvela::equation {

class Expander {
  public:
    // `text` is the pupil's text, for quoting.
    explicit Expander(std::string_view text) : text_(text) {}

    // Throws ReadFailure: division by zero, a number, degree or amount of work past its bound.
    ExpandedSide Side(const Node& side);

    // left − right with like terms collected, each power where it first appears.
    std::vector<Monomial> Difference(const ExpandedSide& left, const ExpandedSide& right);

  private:
    using Terms = std::vector<Monomial>;

    void AddTerms(const Node& node, bool negate, Terms& out);
    Terms Expand(const Node& node);
    Terms ExpandUnchecked(const Node& node);
    Terms Operand(const Node& operand);
    Terms Collected(const Terms& terms);
    Terms Multiply(const Terms& left, const Terms& right, const Node& whole);
    Monomial Times(const Monomial& l, const Monomial& r, const Node& whole);
    Terms Divide(const Node& node);
    Terms Power(const Node& node);
    Terms Negated(Terms terms);
    [[noreturn]] void Refuse(const LimitReached& limit, Span piece) const;

    std::string_view text_;
    BoundedArithmetic arithmetic_;
    bool opened_ = false;
};

}  // namespace morvela::equation
