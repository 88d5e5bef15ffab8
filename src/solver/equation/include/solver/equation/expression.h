// The equation as the pupil wrote it: a tree per side that keeps the numbers with their digits,
// the unknown, every sign and bracket, and which multiplications had no sign. The reader builds
// it; later steps print it (a substitution check, «Понято как: …») and evaluate it. The tree
// knows nothing of polynomials: opening brackets and collecting terms is polynomial.h's job.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "solver/exact/big_number.h"

namespace morvela::equation {

// A piece of the pupil's text, in bytes of its UTF-8.
struct Span {
    std::size_t offset = 0;
    std::size_t length = 0;

    std::size_t end() const { return offset + length; }
    friend bool operator==(const Span&, const Span&) = default;
};

// A number as written: only digits with at most one decimal point or comma between them
// («3,5», «0.25», «007»), and its exact value (0,1 is exactly 1/10).
struct Number {
    std::string written;
    BigRational value;

    // Whether it has a decimal point or comma, so that what comes from it prints as a decimal.
    bool isDecimal() const { return written.find_first_of(".,") != std::string::npos; }
};

enum class NodeKind {
    Number,    // number
    Unknown,   // the unknown, whatever letter the pupil used
    Group,     // brackets the pupil wrote, round or square: operands[0] inside
    Power,     // operands[0] to the power `exponent`
    Negate,    // a minus before a term («-2x», «-(x + 1)») or before a factor («2 · -3»)
    Multiply,  // operands[0] · operands[1]; `implied` when no sign was written («2x»)
    Divide,    // operands[0] / operands[1]
    Add,       // operands[0] + operands[1]
    Subtract,  // operands[0] − operands[1]
    Root,      // the square root of operands[0]: a Group, or the number or unknown after «√»
};

// How a power was written.
enum class PowerForm {
    Superscript,  // x²
    Caret,        // x^2
    DoubleStar,   // x**2
    DigitAfter,   // x2: a 2 right after the unknown, the square lost in copying
};

// Sums and products are left-associative chains of binary nodes, so operands[1] of Add,
// Subtract, Multiply and Divide is never itself one of them: «a - b + c» is
// Add(Subtract(a, b), c) and «1/2x» is Multiply(Divide(1, 2), x). A unary plus is dropped.
struct Node {
    NodeKind kind = NodeKind::Number;
    std::vector<Node> operands;
    Number number;                           // Number
    int exponent = 0;                        // Power: 1 to 9
    PowerForm powerForm = PowerForm::Caret;  // Power
    bool implied = false;                    // Multiply
    Span span;                               // the whole node in the text
    // Unknown: 0, or 1 for the second unknown of a system of two equations (system.h); an
    // equation alone has one unknown.
    int letter = 0;
};

// The sign between the two sides.
enum class Relation { Equal, Less, Greater, LessOrEqual, GreaterOrEqual };

// One equation, or an inequality; without a sign in the text the right side is the number 0 and
// the relation «=», added by the reader.
struct Equation {
    Node left;
    Node right;
    bool equalsWritten = true;  // a sign was written, whichever
    Relation relation = Relation::Equal;
};

// The value of a tree for a value of the unknown, in any number type with + − · / and unary −;
// `number` turns a number's exact value into that type. A power is repeated multiplication.
// Division by zero is the number type's business: in a tree the reader accepted, a divisor is
// never zero for every value of the unknown, but one with the unknown in it is zero at the values
// a fractional equation or an inequality's quotient excludes.
template <class Value, class FromNumber>
Value Evaluate(const Node& node, const Value& unknown, const FromNumber& number) {
    switch (node.kind) {
        case NodeKind::Number:
            return number(node.number.value);
        case NodeKind::Unknown:
            return unknown;
        case NodeKind::Group:
            return Evaluate(node.operands[0], unknown, number);
        case NodeKind::Power: {
            const Value base = Evaluate(node.operands[0], unknown, number);
            Value result = base;
            for (int i = 1; i < node.exponent; ++i) {
                result = result * base;
            }
            return result;
        }
        case NodeKind::Negate:
            return -Evaluate(node.operands[0], unknown, number);
        case NodeKind::Multiply:
            return Evaluate(node.operands[0], unknown, number) *
                   Evaluate(node.operands[1], unknown, number);
        case NodeKind::Divide:
            return Evaluate(node.operands[0], unknown, number) /
                   Evaluate(node.operands[1], unknown, number);
        case NodeKind::Add:
            return Evaluate(node.operands[0], unknown, number) +
                   Evaluate(node.operands[1], unknown, number);
        case NodeKind::Subtract:
            return Evaluate(node.operands[0], unknown, number) -
                   Evaluate(node.operands[1], unknown, number);
        case NodeKind::Root:
            // A reading keeps square roots only where they cancel (Reading::cancelledRoots),
            // and its users evaluate the equation without them.
            throw std::logic_error("a square root is not evaluated");
    }
    return number(BigRational(0));
}

// The same for a type that converts from BigRational itself (BigRational, for one).
template <class Value>
Value Evaluate(const Node& node, const Value& unknown) {
    return Evaluate(node, unknown, [](const BigRational& v) { return Value(v); });
}

// Questions every step asks of a tree.
bool IsSum(const Node& node);      // an Add or a Subtract
bool IsProduct(const Node& node);  // a Multiply or a Divide
bool ContainsUnknown(const Node& node);
bool HasDecimal(const Node& node);  // some number written with a decimal comma or point

// A node of `kind` over `operands`, every other field at its default.
Node Operation(NodeKind kind, std::vector<Node> operands);

// A number as a tree: a Number node, under a Negate when negative, a Divide of two Numbers when
// not whole, or a Number with a decimal comma when `decimal` and it has a finite decimal form.
// For writing a value into a tree, as a substitution check does.
Node ValueNode(const BigRational& value, bool decimal = false);

// The tree with every unknown replaced by `value`.
Node Substitute(const Node& node, const Node& value);

// The tree in standard notation, as a school writes it on one line: «-» for minus, powers as
// superscripts, round brackets, the decimal comma, «/» for division, implied multiplication
// before a bracket and between a number and the unknown, « · » elsewhere, always after a
// division (so that «1/2 · x» cannot be taken for 1/(2x)) and before a negative factor, which
// goes in brackets («2 · (-3)», «3 - (-5)», «(-5)²»). Brackets the tree lacks are added where
// its structure needs them. Reading the text back gives a tree that prints the same.
// `unknown` is the letter to print for the unknown.
std::string ExpressionText(const Node& node, std::string_view unknown = "x");

// The relation's sign as a school writes it: «=», «<», «>», «≤», «≥».
std::string_view RelationSign(Relation relation);

// «left = right» (or «<», «≤», …), each side as ExpressionText writes it.
std::string EquationText(const Equation& equation, std::string_view unknown = "x");

}  // namespace morvela::equation
