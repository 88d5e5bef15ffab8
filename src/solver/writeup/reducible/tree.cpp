/*
 * Reads the pupil's equation tree and builds new trees for the write-up's own equations. On the
 * reading side, a sum becomes signed terms and a product chain becomes factors. Split turns a term
 * into a rational coefficient and at most one factor with the unknown, with AsScaled supplying the
 * term's sign as the starting coefficient. Values come from equation::Evaluate, as a rational
 * function, a linear form or a number. On the building side, SumNode and ProductNode make
 * left-leaning chains and bracket any later operand that would otherwise read back differently.
 */
#include "tree.h"

#include <algorithm>

#include "solver/equation/polynomial.h"
#include "solver/writeup/methods/written_formula.h"

namespace morvela::writeup::reducible {
namespace {

// Only Multiply is opened, so a bracket or a quotient stays one factor: «2x(x − 3)/4» is a Divide
// and comes back whole.
void CollectFactors(const Node& node, std::vector<const Node*>& out) {
    if (node.kind == NodeKind::Multiply) {
        CollectFactors(node.operands[0], out);
        CollectFactors(node.operands[1], out);
    } else {
        out.push_back(&node);
    }
}

// The sign flips for the right operand of a Subtract and under a Negate. For «−x − 2», built as
// Subtract(Negate(x), 2), this gives x negative and 2 negative.
void CollectTerms(const Node& node, bool negative, std::vector<SignedTerm>& out) {
    if (IsSum(node)) {
        CollectTerms(node.operands[0], negative, out);
        CollectTerms(node.operands[1], negative != (node.kind == NodeKind::Subtract), out);
    } else if (node.kind == NodeKind::Negate) {
        CollectTerms(node.operands[0], !negative, out);
    } else {
        out.push_back({&node, negative});
    }
}

// The numbers of a product chain multiplied into `out`, and the one factor with the unknown;
// false when there are two or a divisor has the unknown.
bool Split(const Node& node, Scaled& out) {
    // Multiply, Divide and Negate are handled here; every other kind drops to the checks below.
    switch (node.kind) {
        case NodeKind::Multiply:
            return Split(node.operands[0], out) && Split(node.operands[1], out);
        case NodeKind::Divide:
            // A divisor with the unknown fails the whole term, and the dividend is split before
            // the coefficient is divided.
            if (ContainsUnknown(node.operands[1]) || !Split(node.operands[0], out)) {
                return false;
            }
            out.coefficient /= NumberOf(node.operands[1]);
            out.decimal = out.decimal || HasDecimal(node.operands[1]);
            return true;
        case NodeKind::Negate:
            // The sign flips before the operand is multiplied in: for «−2x» the coefficient goes 1
            // → −1 → −2.
            out.coefficient = -out.coefficient;
            return Split(node.operands[0], out);
        case NodeKind::Number:
        case NodeKind::Unknown:
        case NodeKind::Group:
        case NodeKind::Power:
        case NodeKind::Add:
        case NodeKind::Subtract:
        case NodeKind::Root:
            break;
    }
    // Any subtree without the unknown, a bracket «(2 + 3)» included, is multiplied in by its value
    // and never becomes the core.
    if (!ContainsUnknown(node)) {
        out.coefficient *= NumberOf(node);
        out.decimal = out.decimal || HasDecimal(node);
        return true;
    }
    // A bracket around a product is opened, so «3(2x)» gives coefficient 6 and core x rather than
    // core (2x).
    if (node.kind == NodeKind::Group && IsProduct(Inside(node))) {
        return Split(Inside(node), out);
    }
    // A second factor with the unknown, as in «x(x + 1)», fails. The partly multiplied coefficient
    // is then thrown away by AsScaled.
    if (out.core != nullptr) {
        return false;
    }
    out.core = &node;
    return true;
}

}  // namespace

// Only a literal Number node counts; «(0)» or «2 − 2» does not.
bool IsZeroNumber(const Node& node) {
    return node.kind == NodeKind::Number && node.number.value == 0;
}

// Every operand is searched, so a denominator with the unknown nested anywhere, such as inside a
// power or a bracket, is found.
bool HasFraction(const Node& node) {
    if (node.kind == NodeKind::Divide && ContainsUnknown(node.operands[1])) {
        return true;
    }
    return std::any_of(node.operands.begin(), node.operands.end(),
                       [](const Node& n) { return HasFraction(n); });
}

// All nested brackets are stripped: «((x + 1))» gives the sum x + 1.
const Node& Inside(const Node& node) {
    return node.kind == NodeKind::Group ? Inside(node.operands[0]) : node;
}

std::vector<SignedTerm> TermsOf(const Node& side) {
    std::vector<SignedTerm> terms;
    CollectTerms(side, false, terms);
    return terms;
}

std::vector<const Node*> FactorsOf(const Node& term) {
    std::vector<const Node*> factors;
    CollectFactors(term, factors);
    return factors;
}

std::optional<Scaled> AsScaled(const SignedTerm& term) {
    // The term's sign is the starting coefficient, so a term «2(x + 1)³» that is subtracted comes
    // out as −2 with core (x + 1)³.
    Scaled out{BigRational(term.negative ? -1 : 1), nullptr, false};
    if (!Split(*term.node, out)) {
        return std::nullopt;
    }
    return out;
}

algebra::RationalFunction ValueOf(const Node& node) {
    // The unknown is evaluated as X and each number as a constant rational function.
    return equation::Evaluate(node, algebra::RationalFunction::X(),
                              [](const BigRational& v) { return algebra::RationalFunction(v); });
}

algebra::Polynomial PolynomialOf(const Node& node) {
    // Only the numerator is kept, so the result equals the subtree's value only when HasFraction
    // is false.
    return ValueOf(node).Numerator();
}

// Every kind is decided structurally, without building polynomials. A product or a power that
// would raise the degree gives none at once.
std::optional<LinearForm> LinearOf(const Node& node) {
    switch (node.kind) {
        // A root is refused even around a number.
        case NodeKind::Root:
            return std::nullopt;
        case NodeKind::Number:
            return LinearForm{0, node.number.value};
        case NodeKind::Unknown:
            return LinearForm{1, 0};
        case NodeKind::Group:
            return LinearOf(node.operands[0]);
        case NodeKind::Negate: {
            auto inner = LinearOf(node.operands[0]);
            if (inner) {
                inner = LinearForm{Negative(inner->p), Negative(inner->q)};
            }
            return inner;
        }
        case NodeKind::Add:
        case NodeKind::Subtract: {
            const auto left = LinearOf(node.operands[0]);
            const auto right = LinearOf(node.operands[1]);
            if (!left || !right) {
                return std::nullopt;
            }
            return node.kind == NodeKind::Add
                       ? LinearForm{Sum(left->p, right->p), Sum(left->q, right->q)}
                       : LinearForm{Difference(left->p, right->p), Difference(left->q, right->q)};
        }
        case NodeKind::Multiply: {
            const auto left = LinearOf(node.operands[0]);
            const auto right = LinearOf(node.operands[1]);
            // Both factors having x would make x², so one of them must be a constant. For «3(2x −
            // 1)»: {0, 3} and {2, −1} give {6, −3}.
            if (!left || !right || (left->p != 0 && right->p != 0)) {
                return std::nullopt;
            }
            const LinearForm& scale = left->p == 0 ? *left : *right;
            const LinearForm& form = left->p == 0 ? *right : *left;
            return LinearForm{Product(form.p, scale.q), Product(form.q, scale.q)};
        }
        case NodeKind::Divide: {
            const auto left = LinearOf(node.operands[0]);
            const auto right = LinearOf(node.operands[1]);
            // The divisor must be a nonzero constant; «x/(x + 1)» and «x/0» both give none.
            if (!left || !right || right->p != 0 || right->q == 0) {
                return std::nullopt;
            }
            return LinearForm{left->p / right->q, left->q / right->q};
        }
        case NodeKind::Power:
            // Only exponent 1 passes x through; any other power with the unknown gives none, even
            // a square.
            if (node.exponent == 1) {
                return LinearOf(node.operands[0]);
            }
            if (ContainsUnknown(node)) {
                return std::nullopt;
            }
            return LinearForm{0, NumberOf(node)};
    }
    return std::nullopt;
}

BigRational NumberOf(const Node& node) {
    // The unknown is replaced by 0, so callers pass only subtrees without it.
    return equation::Evaluate(node, BigRational(0));
}

// Groups are refused, so «(x)²» or «3(x)» is not a monomial.
std::optional<MonomialForm> AsMonomial(const Node& node) {
    switch (node.kind) {
        case NodeKind::Number:
            return MonomialForm{node.number.value, 0, node.number.isDecimal()};
        case NodeKind::Unknown:
            return MonomialForm{1, 1, false};
        case NodeKind::Power:
            if (node.operands[0].kind == NodeKind::Unknown) {
                return MonomialForm{1, node.exponent, false};
            }
            return std::nullopt;
        case NodeKind::Negate:
            if (auto inner = AsMonomial(node.operands[0])) {
                inner->coefficient = -inner->coefficient;
                return inner;
            }
            return std::nullopt;
        case NodeKind::Multiply: {
            const Node& left = node.operands[0];
            auto right = AsMonomial(node.operands[1]);
            // The number must be the left operand and the right must have the unknown: «2x²» is
            // read, while «x·2» and «2·3» give none. The decimal flag comes from the left number.
            if (left.kind != NodeKind::Number || !right || right->power == 0) {
                return std::nullopt;
            }
            return MonomialForm{left.number.value * right->coefficient, right->power,
                                left.number.isDecimal()};
        }
        case NodeKind::Group:
        case NodeKind::Root:
        case NodeKind::Divide:
        case NodeKind::Add:
        case NodeKind::Subtract:
            break;
    }
    return std::nullopt;
}

namespace {

// The terms of a sum of monomials with their signs; none when a term is anything else.
std::optional<std::vector<std::pair<MonomialForm, bool>>> PlainTerms(const Node& node) {
    std::vector<std::pair<MonomialForm, bool>> terms;
    for (const SignedTerm& term : TermsOf(node)) {
        std::optional<MonomialForm> monomial = AsMonomial(*term.node);
        if (!monomial) {
            return std::nullopt;
        }
        // A coefficient that came out below zero is folded into the sign, so each pair has a
        // coefficient ≥ 0, as MonomialNode expects.
        const bool negative = term.negative != (monomial->coefficient < 0);
        if (monomial->coefficient < 0) {
            monomial->coefficient = -monomial->coefficient;
        }
        terms.emplace_back(*monomial, negative);
    }
    return terms;
}

}  // namespace

math::Expr SchoolFormula(const Node& node, std::string_view letter) {
    const auto terms = PlainTerms(node);
    // Falls back to the general formula as written when any term is not a monomial.
    if (!terms) {
        return writeup::FormulaOf(node, letter);
    }
    std::vector<math::Expr> written;
    for (const auto& [m, negative] : *terms) {
        math::Expr term = math::Monomial(m.coefficient, m.power, letter, m.decimal);
        written.push_back(negative ? math::Negated(std::move(term)) : std::move(term));
    }
    return math::Terms(std::move(written));
}

Node SchoolNode(const Node& node) {
    const auto terms = PlainTerms(node);
    if (!terms) {
        // Anything that is not a sum of monomials is returned as a copy, unchanged.
        return node;
    }
    std::vector<std::pair<Node, bool>> rebuilt;
    for (const auto& [m, negative] : *terms) {
        rebuilt.emplace_back(MonomialNode(m.coefficient, m.power, m.decimal), negative);
    }
    return SumNode(std::move(rebuilt));
}

Node UnknownNode() {
    Node node;
    node.kind = NodeKind::Unknown;
    return node;
}

Node GroupNode(Node inside) {
    return Operation(NodeKind::Group, {std::move(inside)});
}

Node PowerNode(Node base, int exponent) {
    // Exponent 1 returns the base itself, with no Power node around it.
    if (exponent == 1) {
        return base;
    }
    Node power = Operation(NodeKind::Power, {std::move(base)});
    power.exponent = exponent;
    power.powerForm = equation::PowerForm::Superscript;
    return power;
}

Node ProductNode(std::vector<Node> factors) {
    // No factors gives the number 1.
    if (factors.empty()) {
        return equation::ValueNode(1);
    }
    Node product = std::move(factors.front());
    for (std::size_t i = 1; i < factors.size(); ++i) {
        Node factor = std::move(factors[i]);
        // A later factor that is a product, a sum or negated is bracketed. Otherwise it would
        // print as part of a flat chain but no longer read back as the same tree. The first factor
        // is never bracketed.
        if (IsProduct(factor) || IsSum(factor) || factor.kind == NodeKind::Negate) {
            factor = GroupNode(std::move(factor));
        }
        // Multiplication is implied before anything but a number: {3, x} prints «3x», while {x, 3}
        // prints «x · 3».
        const bool implied = factor.kind != NodeKind::Number;
        product = Operation(NodeKind::Multiply, {std::move(product), std::move(factor)});
        product.implied = implied;
    }
    return product;
}

Node SumNode(std::vector<std::pair<Node, bool>> signedTerms) {
    if (signedTerms.empty()) {
        // No terms gives the number 0.
        return equation::ValueNode(0);
    }
    auto& [first, firstNegative] = signedTerms.front();
    // A negative first term becomes a Negate of a factor, so a sum is written «−(a + b)».
    Node sum = firstNegative ? Operation(NodeKind::Negate, {AsFactor(std::move(first))})
                             : std::move(first);
    for (std::size_t i = 1; i < signedTerms.size(); ++i) {
        auto& [term, negative] = signedTerms[i];
        // A product is not bracketed as a later term; only a sum or a negation is.
        Node next = IsSum(term) || term.kind == NodeKind::Negate ? GroupNode(std::move(term))
                                                                 : std::move(term);
        sum = Operation(negative ? NodeKind::Subtract : NodeKind::Add,
                        {std::move(sum), std::move(next)});
    }
    return sum;
}

Node MonomialNode(const BigRational& coefficient, int power, bool decimal) {
    // Power 0 is the bare number, and coefficient 1 is left out: (1, 2) gives «x²».
    if (power == 0) {
        return equation::ValueNode(coefficient, decimal);
    }
    Node unknown = PowerNode(UnknownNode(), power);
    if (coefficient == 1) {
        return unknown;
    }
    return ProductNode({equation::ValueNode(coefficient, decimal), std::move(unknown)});
}

Node PolynomialNode(const algebra::Polynomial& p) {
    std::vector<std::pair<Node, bool>> terms;
    // Terms are visited from the highest power down and zero coefficients are skipped. For
    // coefficients [1, −3, 2] this gives (2x², +), (3x, −), (1, +), which prints «2x² − 3x + 1».
    for (int power = p.Degree(); power >= 0; --power) {
        const BigRational& k = p.Coefficients()[static_cast<std::size_t>(power)];
        if (k.sign() != 0) {
            terms.emplace_back(MonomialNode(k.sign() < 0 ? BigRational(-k) : k, power), k < 0);
        }
    }
    return SumNode(std::move(terms));
}

Node AsFactor(Node node) {
    // A product or a number is returned as it is; only a sum or a negation is bracketed.
    if (IsSum(node) || node.kind == NodeKind::Negate) {
        return GroupNode(std::move(node));
    }
    return node;
}

}  // namespace morvela::writeup::reducible
