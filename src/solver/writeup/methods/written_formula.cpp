/*
 * Converts a parsed equation's node tree into a display expression built from the math::
 * constructors, and an equation into runs joined by its relation sign. FormulaIn recurses over
 * each node kind and puts a letter, or a given expression, wherever an unknown stands. It drops
 * group brackets inside fraction parts and roots, and writes a lowest-terms integer fraction as a
 * single number. The public helpers wrap it for one letter, two letters or substituted values;
 * TermsFormula and TermsEquationRuns produce the same output from monomial lists instead of a
 * tree.
 */
#include "solver/writeup/methods/written_formula.h"

#include <array>
#include <optional>

#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

using equation::Node;
using equation::NodeKind;
using math::Expr;

// A fraction's part without the brackets the bar makes needless.
const Node& Unbracketed(const Node& node) {
    // Recurses through nested groups, so «((a))» yields a; a Group node must have at least one
    // operand.
    return node.kind == NodeKind::Group ? Unbracketed(node.operands[0]) : node;
}

// A fraction the pupil wrote in lowest terms, «1/2»: a number, which a line that writes its
// numbers as decimals writes as one («0,5»). Other quotients stay the pupil's division.
std::optional<BigRational> WrittenFraction(const Node& node) {
    // Reads operands 0 and 1 without checking, so the node must be a Divide with two operands.
    const Node& top = node.operands[0];
    const Node& bottom = node.operands[1];
    if (top.kind != NodeKind::Number || bottom.kind != NodeKind::Number || top.number.isDecimal() ||
        bottom.number.isDecimal()) {
        return std::nullopt;
    }
    const BigRational value = top.number.value / bottom.number.value;
    // 1/2 is already reduced and not whole, so it is returned; 2/4 reduces to 1/2, whose numerator
    // 1 differs from 2, so nullopt; 4/2 reduces to denominator 1, so nullopt.
    if (Num(value) != Num(top.number.value) || Den(value) == 1) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

namespace {

// The unknown is letters[node.letter], or values[node.letter] when one is given.
Expr FormulaIn(const Node& node, const std::array<std::string_view, 2>& letters,
               const std::array<const Expr*, 2>& values) {
    const auto of = [&](const Node& n) { return FormulaIn(n, letters, values); };
    switch (node.kind) {
        case NodeKind::Number:
            return math::Number(node.number.value, node.number.isDecimal());
        case NodeKind::Unknown: {
            // Any letter index other than 1 maps to slot 0, so indexing stays inside the
            // two-element arrays.
            const std::size_t which = node.letter == 1 ? 1 : 0;
            // A non-null value replaces the unknown as a whole expression.
            return values[which] != nullptr ? *values[which] : math::Letter(letters[which]);
        }
        case NodeKind::Group:
            return math::Bracketed(of(node.operands[0]));
        case NodeKind::Power:
            return math::Power(of(node.operands[0]), node.exponent);
        case NodeKind::Negate:
            return math::Negated(of(node.operands[0]));
        case NodeKind::Multiply:
            return math::Times(of(node.operands[0]), of(node.operands[1]));
        case NodeKind::Divide:
            if (const auto fraction = WrittenFraction(node)) {
                return math::Number(*fraction);
            }
            // Brackets around either side are dropped because the fraction bar already groups it.
            return math::Over(of(Unbracketed(node.operands[0])), of(Unbracketed(node.operands[1])));
        case NodeKind::Add:
            return math::Plus(of(node.operands[0]), of(node.operands[1]));
        case NodeKind::Subtract:
            return math::Minus(of(node.operands[0]), of(node.operands[1]));
        case NodeKind::Root:
            return math::Sqrt(of(Unbracketed(node.operands[0])));
    }
    // Reached only for a kind value outside the listed cases, which yields 0.
    return math::Number(0);
}

}  // namespace

// Puts the same letter and value in both slots, so unknowns of either index print alike.
Expr FormulaOf(const Node& node, std::string_view letter, const Expr* value) {
    return FormulaIn(node, {letter, letter}, {value, value});
}

Expr FormulaOf(const Node& node, const std::array<std::string_view, 2>& letters) {
    return FormulaIn(node, letters, {nullptr, nullptr});
}

// Both sides use the letters x and y; a non-null entry in values stands in for that unknown.
Runs EquationRunsAt(const equation::Equation& equation,
                    const std::array<const math::Expr*, 2>& values) {
    return Chain({FormulaIn(equation.left, {"x", "y"}, values),
                  FormulaIn(equation.right, {"x", "y"}, values)},
                 RelationBetween(equation.relation));
}

Runs EquationRunsOf(const equation::Equation& equation,
                    const std::array<std::string_view, 2>& letters) {
    return Chain({FormulaOf(equation.left, letters), FormulaOf(equation.right, letters)},
                 RelationBetween(equation.relation));
}

// Pads the sign with a space on each side, so the line reads «2x + 1 = 5».
std::string RelationBetween(equation::Relation relation) {
    return " " + std::string(equation::RelationSign(relation)) + " ";
}

Runs EquationRunsOf(const equation::Equation& equation, std::string_view letter) {
    return Chain({FormulaOf(equation.left, letter), FormulaOf(equation.right, letter)},
                 RelationBetween(equation.relation));
}

// An empty side writes as 0.
Expr TermsFormula(std::span<const equation::Monomial> terms, std::string_view letter) {
    if (terms.empty()) {
        return math::Number(0);
    }
    std::vector<Expr> written;
    written.reserve(terms.size());
    for (const equation::Monomial& m : terms) {
        // Each monomial keeps its own decimal flag; math::Terms folds a negated term's minus into
        // the sum's signs.
        written.push_back(math::Monomial(m.coefficient, m.power, letter, m.decimal));
    }
    return math::Terms(std::move(written));
}

Runs TermsEquationRuns(std::span<const equation::Monomial> left,
                       std::span<const equation::Monomial> right, std::string_view letter,
                       equation::Relation relation) {
    return Chain({TermsFormula(left, letter), TermsFormula(right, letter)},
                 RelationBetween(relation));
}

}  // namespace morvela::writeup
