/*
 * Helpers over the expression tree: recursive tests for sums, products, the unknown and decimal
 * numbers, a builder of operation nodes, and the turning of an exact value into number nodes.
 * Substitute rebuilds a tree with a given node in place of every unknown.
 */
#include "solver/equation/expression.h"

#include <algorithm>
#include <utility>

#include "exact_ops.h"
#include "solver/equation/polynomial.h"

namespace morvela::equation {
namespace {

Node NumberNode(std::string written, BigRational value) {
    Node node;
    node.kind = NodeKind::Number;
    node.number = {std::move(written), std::move(value)};
    return node;
}

}  // namespace

bool IsSum(const Node& node) {
    return node.kind == NodeKind::Add || node.kind == NodeKind::Subtract;
}

bool IsProduct(const Node& node) {
    return node.kind == NodeKind::Multiply || node.kind == NodeKind::Divide;
}

// The test recurses through every operand, so an unknown at any depth counts.
bool ContainsUnknown(const Node& node) {
    return node.kind == NodeKind::Unknown ||
           std::any_of(node.operands.begin(), node.operands.end(),
                       [](const Node& n) { return ContainsUnknown(n); });
}

// Only Number nodes carry the decimal mark; every other kind defers to its operands.
bool HasDecimal(const Node& node) {
    if (node.kind == NodeKind::Number) {
        return node.number.isDecimal();
    }
    return std::any_of(node.operands.begin(), node.operands.end(),
                       [](const Node& n) { return HasDecimal(n); });
}

Node Operation(NodeKind kind, std::vector<Node> operands) {
    Node node;
    node.kind = kind;
    node.operands = std::move(operands);
    return node;
}

// A negative value becomes Negate over its absolute value. A whole value becomes one Number node.
// Any other value stays one node when its text has a decimal comma, and otherwise becomes Divide
// of numerator by denominator. For example, −3/4 gives Negate(Divide(3, 4)) when its text has no
// comma.
Node ValueNode(const BigRational& value, bool decimal) {
    if (value < 0) {
        return Operation(NodeKind::Negate, {ValueNode(Negative(value), decimal)});
    }
    if (IsWhole(value)) {
        return NumberNode(CoefficientText(value, false), value);
    }
    const std::string text = CoefficientText(value, decimal);
    if (text.find(',') != std::string::npos) {
        return NumberNode(text, value);
    }
    const BigRational num(Num(value));
    const BigRational den(Den(value));
    return Operation(NodeKind::Divide, {NumberNode(CoefficientText(num, false), num),
                                        NumberNode(CoefficientText(den, false), den)});
}

// Each unknown is replaced by a copy of value. Every other node keeps its kind, number, exponent,
// flags and span.
Node Substitute(const Node& node, const Node& value) {
    if (node.kind == NodeKind::Unknown) {
        return value;
    }
    std::vector<Node> operands;
    operands.reserve(node.operands.size());
    for (const Node& operand : node.operands) {
        operands.push_back(Substitute(operand, value));
    }
    // The braced list follows the order of Node's fields, so it must change with them.
    return {node.kind,      std::move(operands), node.number, node.exponent,
            node.powerForm, node.implied,        node.span};
}

}  // namespace morvela::equation
