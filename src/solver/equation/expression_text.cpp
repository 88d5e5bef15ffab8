/*
 * Prints an expression tree back as school text. Printer walks the tree recursively, appending to
 * one string, and at each operator it decides whether an operand needs brackets and whether a
 * product is written with " · " or side by side. Numbers print with a comma for the decimal point,
 * exponents as superscript digits, and the unknown as the name passed in. EquationText joins the
 * two printed sides with the relation sign.
 */
#include <algorithm>

#include "solver/equation/expression.h"
#include "solver/equation/polynomial.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

// A power of a number also counts, so the last factor of «3²x» lets the unknown follow without a
// sign.
bool IsNumberLike(const Node& n) {
    const Node& base = n.kind == NodeKind::Power ? n.operands[0] : n;
    return base.kind == NodeKind::Number;
}

// Whether a school writes this product without a sign: before a bracket («2(x + 1)»,
// «(x - 1)(x + 3)») unless it holds a lone negative factor, and between a number and the unknown
// («2x», «3x²»). Never right after a quotient: «1/2 · x», not «1/2x».
bool WrittenSideBySide(const Node& left, const Node& right) {
    if (left.kind == NodeKind::Divide) {
        return false;
    }
    // A power on the right is judged by its base, so «2(x + 1)²» and «2x²» stay side by side.
    const Node& start = right.kind == NodeKind::Power ? right.operands[0] : right;
    if (start.kind == NodeKind::Group) {
        return start.operands[0].kind != NodeKind::Negate;  // «2 · (-3)», as printed for -3
    }
    // Only the last factor of a left product matters. For example, in Multiply(Multiply(2, 3), x)
    // the last factor is 3, giving «2 · 3x».
    const Node& last = left.kind == NodeKind::Multiply ? left.operands[1] : left;
    return start.kind == NodeKind::Unknown && IsNumberLike(last);
}

class Printer {
  public:
    explicit Printer(std::string_view unknown) : unknown_(unknown) {}

    void Print(const Node& n) {
        switch (n.kind) {
            case NodeKind::Number:
                for (char c : n.number.written) {
                    out_ += c == '.' ? ',' : c;
                }
                break;
            case NodeKind::Unknown:
                out_ += unknown_;
                break;
            case NodeKind::Group:
                Bracketed(n.operands[0]);
                break;
            case NodeKind::Power: {
                const Node& base = n.operands[0];
                // Any other base is bracketed so the exponent covers all of it. For example, a
                // negated base prints «(-x)²».
                const bool plain = base.kind == NodeKind::Number ||
                                   base.kind == NodeKind::Unknown || base.kind == NodeKind::Group;
                PrintOrBracket(base, !plain);
                out_ += SuperscriptText(n.exponent);
                break;
            }
            case NodeKind::Negate: {
                const Node& operand = n.operands[0];
                out_ += '-';
                // Sums and double negation need brackets: «-(x + 1)» and «-(-x)».
                PrintOrBracket(operand, IsSum(operand) || operand.kind == NodeKind::Negate);
                break;
            }
            case NodeKind::Multiply:
            case NodeKind::Divide: {
                const Node& left = n.operands[0];
                const Node& right = n.operands[1];
                // A left operand is bracketed only when it is a sum. A right operand is also
                // bracketed when it is a product or a negation, so a/(b·c) never prints as a/b ·
                // c.
                PrintOrBracket(left, IsSum(left));
                if (n.kind == NodeKind::Divide) {
                    out_ += '/';
                } else if (!WrittenSideBySide(left, right)) {
                    out_ += " · ";
                }
                PrintOrBracket(right,
                               IsSum(right) || IsProduct(right) || right.kind == NodeKind::Negate);
                break;
            }
            case NodeKind::Add:
            case NodeKind::Subtract: {
                const Node& right = n.operands[1];
                Print(n.operands[0]);
                out_ += n.kind == NodeKind::Add ? " + " : " - ";
                // The right side of a subtraction keeps its brackets, «x - (y + z)», and a
                // negative term stays «x + (-3)».
                PrintOrBracket(right, IsSum(right) || right.kind == NodeKind::Negate);
                break;
            }
            case NodeKind::Root:
                out_ += "√";
                Print(n.operands[0]);
                break;
        }
    }

    // Moves the text out, so it is meant to be called once, after Print.
    std::string Take() { return std::move(out_); }

  private:
    void Bracketed(const Node& n) {
        out_ += '(';
        Print(n);
        out_ += ')';
    }

    void PrintOrBracket(const Node& n, bool bracket) {
        if (bracket) {
            Bracketed(n);
        } else {
            Print(n);
        }
    }

    std::string_view unknown_;
    std::string out_;
};

}  // namespace

std::string SuperscriptText(int exponent) {
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    // Exponent 1 prints nothing, so x¹ shows as x.
    if (exponent == 1) {
        return {};
    }
    std::string digits = WholeText(exponent);
    std::string out;
    for (char c : digits) {
        // Each decimal digit maps to its superscript, and a minus sign to the superscript minus.
        // For example, −12 becomes «⁻¹²».
        out += c == '-' ? std::string_view("⁻") : kDigits[c - '0'];
    }
    return out;
}

std::string ExpressionText(const Node& node, std::string_view unknown) {
    Printer printer(unknown);
    printer.Print(node);
    return printer.Take();
}

std::string_view RelationSign(Relation relation) {
    switch (relation) {
        case Relation::Less:
            return "<";
        case Relation::Greater:
            return ">";
        case Relation::LessOrEqual:
            return "≤";
        case Relation::GreaterOrEqual:
            return "≥";
        // Equal leaves the switch and falls to the "=" below.
        case Relation::Equal:
            break;
    }
    return "=";
}

std::string EquationText(const Equation& equation, std::string_view unknown) {
    std::string text = ExpressionText(equation.left, unknown);
    text += ' ';
    text += RelationSign(equation.relation);
    text += ' ';
    return text + ExpressionText(equation.right, unknown);
}

}  // namespace morvela::equation
