/*
 * Builds an equation reading from three fields holding a, b and c. Each field is read exactly and,
 * unless it is zero, adds a term both to the reading's left terms and to a tree for a·x² + b·x + c
 * = 0 written as a pupil would type it. FieldsEquationText prints that tree, or returns an empty
 * string when the fields do not give a quadratic.
 */
#include "solver/writeup/methods/fields_equation.h"

#include "solver/writeup/numbers/exact_number.h"

namespace morvela::writeup {
namespace {

using equation::Node;
using equation::NodeKind;

using equation::Operation;

// |v| · x^power as the pupil would type it: «3x²», «x», «0,5x», «1/3 · x».
Node Term(const BigRational& magnitude, bool decimal, int power) {
    Node number = equation::ValueNode(magnitude, decimal);
    if (power == 0) {
        return number;
    }
    Node x = Operation(NodeKind::Unknown, {});
    if (power == 2) {
        x = Operation(NodeKind::Power, {std::move(x)});
        x.exponent = 2;
        x.powerForm = equation::PowerForm::Superscript;
    }
    // A coefficient of 1 is left out, as in «x» and «x²». A constant 1 has already returned as a
    // number above.
    if (magnitude == 1) {
        return x;
    }
    // The multiplication sign is implied only when the value node is a plain Number, as in «3x²».
    // Any other kind keeps an explicit sign, as in «1/3 · x».
    const bool implied = number.kind == NodeKind::Number;
    Node product = Operation(NodeKind::Multiply, {std::move(number), std::move(x)});
    product.implied = implied;
    return product;
}

}  // namespace

std::optional<equation::Reading> FieldsReading(const std::array<std::string, 3>& texts) {
    equation::Reading reading;
    std::array<BigRational, 3> values;
    std::optional<Node> left;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::optional<BigRational> value = ReadExact(texts[i]);
        // Any unreadable field, or any value beyond the cap, gives no reading at all.
        if (!value || !WithinCap(*value)) {
            return std::nullopt;
        }
        values[i] = std::move(*value);
        const BigRational& v = values[i];
        if (v.sign() == 0) {
            continue;
        }
        const bool decimal = texts[i].find('.') != std::string::npos;
        // Field 0 is x², field 1 is x and field 2 is the constant.
        const int power = 2 - static_cast<int>(i);
        reading.left.terms.push_back({v, power, decimal, {}});
        Node term = Term(abs(v), decimal, power);
        if (!left) {
            // The first nonzero term is negated when it is negative. Later negative terms are
            // subtracted by their magnitude, so 2, −3, 0 gives «2x² − 3x».
            left = v.sign() < 0 ? Operation(NodeKind::Negate, {std::move(term)}) : std::move(term);
        } else {
            left = Operation(v.sign() < 0 ? NodeKind::Subtract : NodeKind::Add,
                             {std::move(*left), std::move(term)});
        }
    }
    // A zero a gives no reading. A nonzero a also means a first term exists, so the dereference of
    // left below is reached only with a value.
    if (values[0].sign() == 0) {
        return std::nullopt;
    }
    reading.equation.left = std::move(*left);
    reading.equation.right = equation::ValueNode(0);
    reading.a = values[0];
    reading.b = values[1];
    reading.c = values[2];
    reading.degree = equation::Degree::Two;
    // The coefficients are listed from the constant up to x².
    reading.difference = algebra::Polynomial({values[2], values[1], values[0]});
    reading.unknown = "x";
    return reading;
}

std::string FieldsEquationText(const std::array<std::string, 3>& texts) {
    const std::optional<equation::Reading> reading = FieldsReading(texts);
    return reading ? equation::EquationText(reading->equation) : std::string();
}

}  // namespace morvela::writeup
