#include <optional>
#include <utility>

#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/school_text.h"

// The check by substitution as a pupil writes it, one line per step: the equation with the root
// put in, the brackets worked out, the terms worked out, and the two sides' values.
namespace morvela::writeup {
namespace {

using equation::Node;
using equation::NodeKind;

Node Operation(NodeKind kind, std::vector<Node> operands) {
    Node node;
    node.kind = kind;
    node.operands = std::move(operands);
    return node;
}

// A value for evaluating a tree, on the whole-number fast path: most values at a root are whole.
struct Value {
    BigRational v;

    friend Value operator+(const Value& x, const Value& y) { return {Sum(x.v, y.v)}; }
    friend Value operator-(const Value& x, const Value& y) { return {Difference(x.v, y.v)}; }
    friend Value operator*(const Value& x, const Value& y) { return {Product(x.v, y.v)}; }
    friend Value operator/(const Value& x, const Value& y) { return {x.v / y.v}; }
    Value operator-() const { return {Negative(v)}; }
};

BigRational ValueOf(const Node& node) {
    // No unknown is left in a substituted tree; the value given for it is never used.
    return equation::Evaluate(node, Value{}, [](const BigRational& n) { return Value{n}; }).v;
}

// A number as a tree, as equation::ValueNode writes it; whole numbers, nearly all of the values
// here, are written directly, without the comparisons of fractions that it makes.
Node NumberValue(const BigRational& v, bool decimal) {
    if (Sign(v) < 0) {
        return Operation(NodeKind::Negate, {NumberValue(abs(v), decimal)});
    }
    if (!IsWhole(v)) {
        return equation::ValueNode(v, decimal);
    }
    Node node;
    node.number = {IntText(Num(v)), v};
    return node;
}

// A value written into the tree; a negative one keeps brackets around it, as the pupil's
// brackets had them: "(-6) · (-2)".
Node WrittenValue(const BigRational& v, bool decimal, bool bracketed) {
    Node node = NumberValue(v, decimal);
    return bracketed && Sign(v) < 0 ? Operation(NodeKind::Group, {std::move(node)}) : node;
}

// Every outermost pair of brackets the pupil wrote replaced by its value.
Node BracketsWorkedOut(const Node& node, bool decimal) {
    if (node.kind == NodeKind::Group) {
        return WrittenValue(ValueOf(node), decimal, true);
    }
    Node out = node;
    for (Node& operand : out.operands) {
        operand = BracketsWorkedOut(operand, decimal);
    }
    return out;
}

// The terms of a sum with their signs, in order: a - b + c is (+a) (−b) (+c).
void CollectTerms(const Node& node, int sign, std::vector<std::pair<int, const Node*>>& terms) {
    if (node.kind == NodeKind::Add || node.kind == NodeKind::Subtract) {
        CollectTerms(node.operands[0], sign, terms);
        terms.emplace_back(node.kind == NodeKind::Add ? sign : -sign, &node.operands[1]);
        return;
    }
    terms.emplace_back(sign, &node);
}

// Each term of a side replaced by its value, the signs joined as a pupil writes them:
// "25 - 10 - 15", not "25 + (-10) - 15".
Node TermsWorkedOut(const Node& side, bool decimal) {
    std::vector<std::pair<int, const Node*>> terms;
    CollectTerms(side, 1, terms);
    Node sum = WrittenValue(terms.front().first * ValueOf(*terms.front().second), decimal, false);
    for (std::size_t i = 1; i < terms.size(); ++i) {
        BigRational v = terms[i].first * ValueOf(*terms[i].second);
        NodeKind kind = Sign(v) < 0 ? NodeKind::Subtract : NodeKind::Add;
        sum = Operation(kind, {std::move(sum), WrittenValue(abs(v), decimal, false)});
    }
    return sum;
}

bool HasDecimal(const Node& node) {
    if (node.kind == NodeKind::Number && node.number.isDecimal()) {
        return true;
    }
    for (const Node& operand : node.operands) {
        if (HasDecimal(operand)) {
            return true;
        }
    }
    return false;
}

std::vector<Line> RootCheck(const equation::Equation& written, const BigRational& root) {
    // Decimals where the answer has them or the pupil wrote them.
    bool decimal = HasShortDecimal(root) || HasDecimal(written.left) || HasDecimal(written.right);
    Node value = NumberValue(root, decimal);
    equation::Equation put{equation::Substitute(written.left, value),
                           equation::Substitute(written.right, value), true};
    BigRational left = ValueOf(put.left);
    BigRational right = ValueOf(put.right);
    if (left != right) {
        throw CheckFailed{};
    }
    std::vector<std::string> steps = {std::string(texts::kSubstitutionAt) +
                                      "x = " + equation::ExpressionText(value) + ": " +
                                      equation::EquationText(put)};
    equation::Equation brackets{BracketsWorkedOut(put.left, decimal),
                                BracketsWorkedOut(put.right, decimal), true};
    equation::Equation terms{TermsWorkedOut(brackets.left, decimal),
                             TermsWorkedOut(brackets.right, decimal), true};
    std::string last = equation::ExpressionText(WrittenValue(left, decimal, false)) + " = " +
                       equation::ExpressionText(WrittenValue(right, decimal, false));
    std::string previous = equation::EquationText(put);
    for (const equation::Equation* step : {&brackets, &terms}) {
        // A step is written only when it changes something and is not the last line already.
        std::string text = equation::EquationText(*step);
        if (text != previous && text != last) {
            steps.push_back(text);
        }
        previous = std::move(text);
    }
    steps.push_back(last + std::string(texts::kCheckHolds));
    std::vector<Line> lines;
    for (std::string& step : steps) {
        lines.push_back(StepLine(Txt(step)));
    }
    return lines;
}

Node Term(const BigRational& magnitude, bool decimal, int power) {
    Node x = Operation(NodeKind::Unknown, {});
    if (power == 2) {
        x = Operation(NodeKind::Power, {std::move(x)});
        x.exponent = 2;
        x.powerForm = equation::PowerForm::Superscript;
    }
    if (power == 0) {
        return NumberValue(magnitude, decimal);
    }
    if (magnitude == 1) {
        return x;
    }
    Node product = Operation(NodeKind::Multiply, {NumberValue(magnitude, decimal), x});
    product.implied = true;
    return product;
}

}  // namespace

std::vector<Line> SubstitutionCheckLines(const equation::Equation& written,
                                         const ExactRoots& roots) {
    std::vector<BigRational> values;
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            return {};
        case ExactRoots::Kind::One:
            values = {roots.one};
            break;
        case ExactRoots::Kind::Two:
            if (!roots.two.rational()) {
                return {{LineRole::Note, Txt(texts::kIrrationalRootsByVieta)}};
            }
            values = {LowerRational(roots.two), UpperRational(roots.two)};
            break;
    }
    std::vector<Line> lines = {{LineRole::Heading, Txt(texts::kSubstitutionHeading)}};
    for (const BigRational& root : values) {
        for (Line& line : RootCheck(written, root)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

equation::Equation TypedEquation(const Coefficients& k, const std::array<bool, 3>& decimal) {
    const BigRational* values[] = {&k.a, &k.b, &k.c};
    std::optional<Node> left;
    for (int i = 0; i < 3; ++i) {
        const BigRational& v = *values[i];
        if (Sign(v) == 0) {
            continue;
        }
        Node term = Term(abs(v), decimal[i], 2 - i);
        if (!left) {
            left = Sign(v) < 0 ? Operation(NodeKind::Negate, {std::move(term)}) : std::move(term);
        } else {
            NodeKind kind = Sign(v) < 0 ? NodeKind::Subtract : NodeKind::Add;
            left = Operation(kind, {std::move(*left), std::move(term)});
        }
    }
    return {left ? std::move(*left) : NumberValue(0, false), NumberValue(0, false), true};
}

}  // namespace morvela::writeup
