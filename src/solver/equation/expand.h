// Opening the brackets of each side of the tree into monomials, as a pupil does, and collecting
// the equation, within the reader's bounds on degree, number size and work; for a fractional
// equation, its denominators with the unknown and what each side comes to as one fraction,
// within the same bounds.
#pragma once

#include <optional>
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

    // The denominators with the unknown in both sides, inner ones first, in the order of the
    // text; none for an equation without them. Throws ReadFailure: a denominator that is zero
    // for every x, a number, degree or amount of work past its bound, also while each side is
    // brought to one fraction (which bounds the work of whatever later clears the denominators).
    std::vector<WrittenDenominator> Denominators(const Equation& equation);

  private:
    using Terms = std::vector<Monomial>;
    // A value as one fraction, each part collected; the denominator of a polynomial is 1.
    struct Quotient {
        Terms numerator;
        Terms denominator;
    };

    void FindDenominators(const Node& node, std::vector<WrittenDenominator>& out);
    Quotient Fraction(const Node& node);
    Quotient FractionUnchecked(const Node& node);
    Terms Product(const Terms& left, const Terms& right, const Node& whole);

    void AddTerms(const Node& node, bool negate, Terms& out);
    Terms Expand(const Node& node);
    Terms ExpandUnchecked(const Node& node);
    Terms Operand(const Node& operand);
    Terms Collected(const Terms& terms);
    Terms Multiply(const Terms& left, const Terms& right, const Node& whole);
    std::optional<Terms> ShortProduct(const Terms& left, const Terms& right, const Node& whole);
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
