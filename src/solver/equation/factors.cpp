#include "factors.h"

#include <algorithm>
#include <utility>

#include "parser.h"
#include "read_failure.h"
#include "solver/texts.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

bool IsZero(const Node& node) {
    return node.kind == NodeKind::Number && node.number.value == 0;
}

// Walks a product chain (products, quotients, minus signs, brackets and powers) down to its
// factors, carrying the power each stands under and whether it divides.
class FactorReader {
  public:
    FactorReader(std::string_view text, Expander& expander) : text_(text), expander_(expander) {}

    // False when the node is not such a product.
    bool Walk(const Node& node, int power, bool divisor) {
        if (!ContainsUnknown(node)) {
            return Number(Collected(node), node, power, divisor);
        }
        switch (node.kind) {
            case NodeKind::Group:
                return Walk(node.operands[0], power, divisor);
            case NodeKind::Negate:
                if (power % 2 != 0) {
                    out_.number = -out_.number;
                }
                return Walk(node.operands[0], power, divisor);
            case NodeKind::Multiply:
                return Walk(node.operands[0], power, divisor) &&
                       Walk(node.operands[1], power, divisor);
            case NodeKind::Divide: {
                // A quotient in a divisor would turn its own divisor's zeros into zeros of the
                // product, while the side has no value there.
                if (divisor && ContainsUnknown(node.operands[1])) {
                    return false;
                }
                if (!Walk(node.operands[0], power, divisor)) {
                    return false;
                }
                const Node* outer = quotient_;
                quotient_ = &node;
                const bool read = Walk(node.operands[1], power, !divisor);
                quotient_ = outer;
                return read;
            }
            case NodeKind::Power: {
                // Quoted whole: the outermost power that the factor stands under.
                const Node* outer = power_ != nullptr ? power_ : &node;
                const int raised = power * node.exponent;
                if (raised > kMaxDegree) {
                    FailAtLimit(ReadLimit::Degree, outer->span,
                                Fill(texts::kReadDegreeTooLarge,
                                     {Quote(text_, outer->span), WholeText(kMaxDegree)}));
                }
                const Node* saved = power_;
                power_ = outer;
                const bool read = Walk(node.operands[0], raised, divisor);
                power_ = saved;
                return read;
            }
            case NodeKind::Root:
                return false;
            case NodeKind::Number:
            case NodeKind::Unknown:
            case NodeKind::Add:
            case NodeKind::Subtract:
                break;
        }
        return Factor(node, power, divisor);
    }

    Factored Take() { return std::move(out_); }

  private:
    std::vector<Monomial> Collected(const Node& node) {
        return expander_.Difference(expander_.Side(node), {});
    }

    // A number factor, to the power it stands under, multiplied into the number (or divided).
    bool Number(const std::vector<Monomial>& collected, const Node& node, int power, bool divisor) {
        const BigRational value = collected.empty() ? BigRational(0) : collected[0].coefficient;
        if (value == 0) {
            if (divisor) {
                const Span piece = quotient_ != nullptr ? quotient_->span : node.span;
                Fail(piece, Fill(texts::kReadDivisionByZero, {Quote(text_, piece)}));
            }
            return false;  // the product is 0: nothing for the interval method
        }
        try {
            BigRational raised = value;
            for (int i = 1; i < power; ++i) {
                raised = arithmetic_.Times(raised, value);
            }
            out_.number =
                arithmetic_.Times(out_.number, divisor ? arithmetic_.Inverse(raised) : raised);
        } catch (const LimitReached& limit) {
            const std::string_view pattern =
                limit.work ? texts::kReadTooMuchWork : texts::kReadNumberTooLarge;
            FailAtLimit(limit.work ? ReadLimit::Work : ReadLimit::Digits, node.span,
                        Fill(pattern, {Quote(text_, node.span), WholeText(kMaxDigits)}));
        }
        out_.numberDecimal = out_.numberDecimal || collected[0].decimal;
        return true;
    }

    // A sum or the unknown: a factor when it collects to degree 1 or 2, a number when the
    // unknown cancels.
    bool Factor(const Node& node, int power, bool divisor) {
        if (QuotientWithUnknownDivisor(node) != nullptr) {
            return false;
        }
        std::vector<Monomial> terms = Collected(node);
        int degree = 0;
        for (const Monomial& m : terms) {
            degree = std::max(degree, m.power);
        }
        if (degree == 0) {
            return Number(terms, node, power, divisor);
        }
        if (degree > 2) {
            return false;
        }
        out_.factors.push_back({node, power, divisor, std::move(terms)});
        return true;
    }

    std::string_view text_;
    Expander& expander_;
    BoundedArithmetic arithmetic_;
    const Node* quotient_ = nullptr;  // the quotient whose divisor is being read
    const Node* power_ = nullptr;     // the outermost power being read
    Factored out_;
};

}  // namespace

const Node* QuotientWithUnknownDivisor(const Node& node) {
    if (node.kind == NodeKind::Divide && ContainsUnknown(node.operands[1])) {
        return &node;
    }
    for (const Node& operand : node.operands) {
        if (const Node* found = QuotientWithUnknownDivisor(operand)) {
            return found;
        }
    }
    return nullptr;
}

int DegreeOf(const Factored& factored) {
    int degree = 0;
    for (const Factor& factor : factored.factors) {
        int top = 0;
        for (const Monomial& m : factor.terms) {
            top = std::max(top, m.power);
        }
        degree += top * factor.power;
    }
    return degree;
}

std::optional<Factored> FactorsOf(std::string_view text, const Equation& equation,
                                  Expander& expander) {
    const bool onRight = IsZero(equation.left) && !IsZero(equation.right);
    if (!onRight && !IsZero(equation.right)) {
        return std::nullopt;
    }
    FactorReader reader(text, expander);
    if (!reader.Walk(onRight ? equation.right : equation.left, 1, false)) {
        return std::nullopt;
    }
    Factored factored = reader.Take();
    if (factored.factors.empty()) {
        return std::nullopt;
    }
    factored.onRight = onRight;
    return factored;
}

}  // namespace morvela::equation
