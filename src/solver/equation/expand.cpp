#include "expand.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "collect.h"
#include "parser.h"
#include "read_failure.h"
#include "solver/texts.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

// Square roots are taken off the sides (same_roots.h) before anything is expanded.
constexpr const char* kRootsCancelFirst = "a square root reached the expander";

const Node& Unbracketed(const Node& node) {
    return node.kind == NodeKind::Group ? Unbracketed(node.operands[0]) : node;
}

// The same collected terms, whatever the text they came from.
bool SameTerms(const std::vector<Monomial>& x, const std::vector<Monomial>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const Monomial& m, const Monomial& n) {
                          return m.power == n.power && m.coefficient == n.coefficient;
                      });
}

algebra::Polynomial PolynomialOf(const std::vector<Monomial>& terms) {
    int top = 0;
    for (const Monomial& m : terms) {
        top = std::max(top, m.power);
    }
    std::vector<BigRational> coefficients(static_cast<std::size_t>(top) + 1);
    for (const Monomial& m : terms) {
        coefficients[static_cast<std::size_t>(m.power)] += m.coefficient;
    }
    return algebra::Polynomial(std::move(coefficients));
}

bool HasRepeatedPower(const std::vector<Monomial>& terms) {
    unsigned seen = 0;  // powers are 0 to kMaxDegree
    for (const Monomial& m : terms) {
        const unsigned bit = 1u << m.power;
        if (seen & bit) {
            return true;
        }
        seen |= bit;
    }
    return false;
}

}  // namespace

ExpandedSide Expander::Side(const Node& side) {
    opened_ = false;
    ExpandedSide out;
    AddTerms(side, false, out.terms);
    out.bracketsOpened = opened_;
    return out;
}

std::vector<Monomial> Expander::Difference(const ExpandedSide& left, const ExpandedSide& right) {
    const Span whole{0, text_.size()};
    try {
        Terms all = left.terms;
        all.reserve(all.size() + right.terms.size());
        for (const Monomial& m : right.terms) {
            all.push_back(m);
            all.back().coefficient = arithmetic_.Negate(m.coefficient);
        }
        return Collect(all, [&](const BigRational& a, const BigRational& b) {
            return arithmetic_.Plus(a, b);
        });
    } catch (const LimitReached& limit) {
        Refuse(limit, whole);
    }
}

// The terms of the side's top-level sum, each marked with the term it came from.
void Expander::AddTerms(const Node& node, bool negate, Terms& out) {
    if (node.kind == NodeKind::Add || node.kind == NodeKind::Subtract) {
        AddTerms(node.operands[0], negate, out);
        AddTerms(node.operands[1], negate != (node.kind == NodeKind::Subtract), out);
        return;
    }
    Terms terms = Expand(node);
    if (negate) {
        try {
            terms = Negated(std::move(terms));
        } catch (const LimitReached& limit) {
            Refuse(limit, node.span);
        }
    }
    for (Monomial& m : terms) {
        m.source = node.span;
        out.push_back(std::move(m));
    }
}

// A limit reached inside is reported for the innermost node being worked out.
Expander::Terms Expander::Expand(const Node& node) {
    try {
        return ExpandUnchecked(node);
    } catch (const LimitReached& limit) {
        Refuse(limit, node.span);
    }
}

Expander::Terms Expander::ExpandUnchecked(const Node& node) {
    switch (node.kind) {
        case NodeKind::Number:
            return {{node.number.value, 0, node.number.isDecimal(), node.span}};
        case NodeKind::Unknown:
            return {{BigRational(1), 1, false, node.span}};
        case NodeKind::Group:
            opened_ = true;
            return Expand(node.operands[0]);
        case NodeKind::Negate:
            return Negated(Expand(node.operands[0]));
        case NodeKind::Add:
        case NodeKind::Subtract: {
            Terms terms = Expand(node.operands[0]);
            Terms right = Expand(node.operands[1]);
            if (node.kind == NodeKind::Subtract) {
                right = Negated(std::move(right));
            }
            std::move(right.begin(), right.end(), std::back_inserter(terms));
            return terms;
        }
        case NodeKind::Multiply: {
            const Terms left = Operand(node.operands[0]);
            const Terms right = Operand(node.operands[1]);
            if (std::optional<Terms> shortWay = ShortProduct(left, right, node)) {
                return std::move(*shortWay);
            }
            return Multiply(left, right, node);
        }
        case NodeKind::Divide:
            return Divide(node);
        case NodeKind::Power:
            return Power(node);
        case NodeKind::Root:
            throw std::logic_error(kRootsCancelFirst);
    }
    return {};
}

// A factor of a product or the base of a power: like terms collected first, as a pupil
// collects «(x + x)» before multiplying.
Expander::Terms Expander::Operand(const Node& operand) {
    Terms terms = Expand(operand);
    return HasRepeatedPower(terms) ? Collected(terms) : terms;
}

Expander::Terms Expander::Collected(const Terms& terms) {
    return Collect(
        terms, [&](const BigRational& a, const BigRational& b) { return arithmetic_.Plus(a, b); });
}

Expander::Terms Expander::Negated(Terms terms) {
    for (Monomial& m : terms) {
        m.coefficient = arithmetic_.Negate(m.coefficient);
    }
    return terms;
}

// Every pairwise product, left terms outer, in order.
Expander::Terms Expander::Multiply(const Terms& left, const Terms& right, const Node& whole) {
    Terms product;
    product.reserve(left.size() * right.size());
    for (const Monomial& l : left) {
        for (const Monomial& r : right) {
            product.push_back(Times(l, r, whole));
        }
    }
    return product;
}

namespace {

bool SameMonomial(const Monomial& m, const Monomial& n) {
    return m.power == n.power && m.coefficient == n.coefficient;
}

bool OppositeMonomials(const Monomial& m, const Monomial& n) {
    return m.power == n.power && m.coefficient == -n.coefficient;
}

}  // namespace

// Two two-term brackets multiplied by the formulas of short multiplication, as a pupil does:
// (a − b)(a + b) = a² − b² and (a + b)(a + b) = a² + 2ab + b², in whichever order the terms of the
// second bracket stand.
// Nothing for any other product.
std::optional<Expander::Terms> Expander::ShortProduct(const Terms& left, const Terms& right,
                                                      const Node& whole) {
    if (left.size() != 2 || right.size() != 2) {
        return std::nullopt;
    }
    for (const auto& [same, opposite] : {std::pair{0, 1}, std::pair{1, 0}}) {
        // left[0] stands for a and left[1] for ±b, or the other way round.
        const Monomial& a = right[static_cast<std::size_t>(same)];
        const Monomial& b = right[static_cast<std::size_t>(opposite)];
        if (SameMonomial(left[0], a) && OppositeMonomials(left[1], b)) {
            return Terms{Times(left[0], a, whole), Times(left[1], b, whole)};
        }
        if (OppositeMonomials(left[0], a) && SameMonomial(left[1], b)) {
            return Terms{Times(left[0], a, whole), Times(left[1], b, whole)};
        }
    }
    const bool sameOrder = SameMonomial(left[0], right[0]) && SameMonomial(left[1], right[1]);
    if (sameOrder || (SameMonomial(left[0], right[1]) && SameMonomial(left[1], right[0]))) {
        const Monomial two{BigRational(2), 0, false, whole.span};
        return Terms{Times(left[0], left[0], whole),
                     Times(Times(two, left[0], whole), left[1], whole),
                     Times(left[1], left[1], whole)};
    }
    return std::nullopt;
}

Monomial Expander::Times(const Monomial& l, const Monomial& r, const Node& whole) {
    if (l.power + r.power > kMaxDegree) {
        FailAtLimit(
            ReadLimit::Degree, whole.span,
            Fill(texts::kReadDegreeTooLarge, {Quote(text_, whole.span), WholeText(kMaxDegree)}));
    }
    return {arithmetic_.Times(l.coefficient, r.coefficient), l.power + r.power,
            l.decimal || r.decimal, l.source};
}

// Division by a number: each term divided by it. The divisor has no unknown (the parser saw to
// it), so it collects to one number, or to none when it is zero.
Expander::Terms Expander::Divide(const Node& node) {
    Terms terms = Expand(node.operands[0]);
    const Terms divisor = Collected(Expand(node.operands[1]));
    if (divisor.empty()) {
        Fail(node.span, Fill(texts::kReadDivisionByZero, {Quote(text_, node.span)}));
    }
    const Monomial reciprocal{arithmetic_.Inverse(divisor[0].coefficient), 0, divisor[0].decimal,
                              node.span};
    for (Monomial& m : terms) {
        m = Times(m, reciprocal, node);
    }
    return terms;
}

// A one-term base is raised term-wise, a two-term base squared by the school formula
// a² + 2ab + b², a longer one squared as a product of two brackets. Higher powers are
// multiplied out and collected at each step, as a pupil does with (a + b)³.
Expander::Terms Expander::Power(const Node& node) {
    const Terms base = Operand(node.operands[0]);
    const int n = node.exponent;
    int degree = 0;
    for (const Monomial& m : base) {
        degree = std::max(degree, m.power);
    }
    if (degree * n > kMaxDegree) {
        FailAtLimit(
            ReadLimit::Degree, node.span,
            Fill(texts::kReadDegreeTooLarge, {Quote(text_, node.span), WholeText(kMaxDegree)}));
    }
    if (n == 1) {
        return base;
    }
    if (n == 2 && base.size() == 2) {
        const Monomial two{BigRational(2), 0, false, node.span};
        return {Times(base[0], base[0], node), Times(Times(two, base[0], node), base[1], node),
                Times(base[1], base[1], node)};
    }
    Terms power = Multiply(base, base, node);
    for (int i = 2; i < n; ++i) {
        power = Multiply(Collected(power), base, node);
    }
    return n > 2 ? Collected(power) : power;
}

std::vector<WrittenDenominator> Expander::Denominators(const Equation& equation) {
    std::vector<WrittenDenominator> found;
    FindDenominators(equation.left, found);
    FindDenominators(equation.right, found);
    if (!found.empty()) {
        Fraction(equation.left);
        Fraction(equation.right);
    }
    return found;
}

// After the operands, so that a nested fraction's inner denominators come before its own.
void Expander::FindDenominators(const Node& node, std::vector<WrittenDenominator>& out) {
    for (const Node& operand : node.operands) {
        FindDenominators(operand, out);
    }
    if (node.kind != NodeKind::Divide || !ContainsUnknown(node.operands[1])) {
        return;
    }
    const Quotient value = Fraction(node.operands[1]);
    if (value.numerator.empty()) {
        Fail(node.span, Fill(texts::kReadDivisionByZero, {Quote(text_, node.span)}));
    }
    out.push_back({Unbracketed(node.operands[1]), PolynomialOf(value.numerator)});
}

Expander::Quotient Expander::Fraction(const Node& node) {
    try {
        return FractionUnchecked(node);
    } catch (const LimitReached& limit) {
        Refuse(limit, node.span);
    }
}

// Sums over a common denominator only when the denominators differ, products and quotients
// crosswise, powers by repeated products; nothing is cancelled, so the work stays within the
// bounds of the multiplications.
Expander::Quotient Expander::FractionUnchecked(const Node& node) {
    switch (node.kind) {
        case NodeKind::Number:
        case NodeKind::Unknown:
            return {Collected(Expand(node)), {{BigRational(1), 0, false, node.span}}};
        case NodeKind::Group:
            return Fraction(node.operands[0]);
        case NodeKind::Negate: {
            Quotient value = Fraction(node.operands[0]);
            value.numerator = Negated(std::move(value.numerator));
            return value;
        }
        case NodeKind::Add:
        case NodeKind::Subtract: {
            Quotient left = Fraction(node.operands[0]);
            Quotient right = Fraction(node.operands[1]);
            if (node.kind == NodeKind::Subtract) {
                right.numerator = Negated(std::move(right.numerator));
            }
            if (SameTerms(left.denominator, right.denominator)) {
                std::move(right.numerator.begin(), right.numerator.end(),
                          std::back_inserter(left.numerator));
                return {Collected(left.numerator), std::move(left.denominator)};
            }
            Terms numerator = Product(left.numerator, right.denominator, node);
            Terms other = Product(right.numerator, left.denominator, node);
            std::move(other.begin(), other.end(), std::back_inserter(numerator));
            return {Collected(numerator), Product(left.denominator, right.denominator, node)};
        }
        case NodeKind::Multiply: {
            const Quotient left = Fraction(node.operands[0]);
            const Quotient right = Fraction(node.operands[1]);
            return {Product(left.numerator, right.numerator, node),
                    Product(left.denominator, right.denominator, node)};
        }
        case NodeKind::Divide: {
            const Quotient left = Fraction(node.operands[0]);
            const Quotient right = Fraction(node.operands[1]);
            if (right.numerator.empty()) {
                Fail(node.span, Fill(texts::kReadDivisionByZero, {Quote(text_, node.span)}));
            }
            return {Product(left.numerator, right.denominator, node),
                    Product(left.denominator, right.numerator, node)};
        }
        case NodeKind::Power: {
            const Quotient base = Fraction(node.operands[0]);
            Quotient power = base;
            for (int i = 1; i < node.exponent; ++i) {
                power = {Product(power.numerator, base.numerator, node),
                         Product(power.denominator, base.denominator, node)};
            }
            return power;
        }
        case NodeKind::Root:
            throw std::logic_error(kRootsCancelFirst);
    }
    return {};
}

Expander::Terms Expander::Product(const Terms& left, const Terms& right, const Node& whole) {
    return Collected(Multiply(left, right, whole));
}

void Expander::Refuse(const LimitReached& limit, Span piece) const {
    const std::string_view pattern =
        limit.work ? texts::kReadTooMuchWork : texts::kReadNumberTooLarge;
    FailAtLimit(limit.work ? ReadLimit::Work : ReadLimit::Digits, piece,
                Fill(pattern, {Quote(text_, piece), WholeText(kMaxDigits)}));
}

}  // namespace morvela::equation
