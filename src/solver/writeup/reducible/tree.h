// The pupil's equation tree (equation/expression.h) as the reducible kinds look at it: the terms
// of a side with their signs, the factors of a product, a term split into its number and the one
// factor with the unknown, the value of a subtree; and the trees the write-up builds for the
// equations it writes and reads again (a factor equal to zero, E = t, a fractional equation
// multiplied by its common denominator).
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/algebra/polynomial.h"
#include "solver/algebra/rational_function.h"
#include "solver/equation/expression.h"
#include "solver/writeup/model/formula.h"

namespace morvela::writeup::reducible {

using equation::Node;
using equation::NodeKind;

using equation::ContainsUnknown;
using equation::HasDecimal;
using equation::IsProduct;
using equation::IsSum;
using equation::Operation;
// The unknown in some denominator of the tree.
bool HasFraction(const Node& node);
// The number 0 as written: a side that is zero, «… = 0».
bool IsZeroNumber(const Node& node);
// Without the brackets around it.
const Node& Inside(const Node& node);

struct SignedTerm {
    const Node* node = nullptr;
    bool negative = false;
};
// The terms of a sum with their signs; a minus before a term («−(x + 1)(x − 2)») is its sign.
std::vector<SignedTerm> TermsOf(const Node& side);
// The factors of a product chain («2x(x − 3)»: 2, x, (x − 3)); the node itself when it is none.
std::vector<const Node*> FactorsOf(const Node& term);

// A term as number · core: the numbers it is multiplied and divided by, its sign, and the one
// factor with the unknown (none for a number). None when two factors have the unknown or the
// unknown is in a divisor.
struct Scaled {
    BigRational coefficient;
    const Node* core = nullptr;
    bool decimal = false;  // some number of the coefficient was written with a decimal comma
};
std::optional<Scaled> AsScaled(const SignedTerm& term);

// The value of a subtree; for one without the unknown in a denominator, a polynomial.
algebra::RationalFunction ValueOf(const Node& node);
algebra::Polynomial PolynomialOf(const Node& node);
// p·x + q for a subtree of degree at most 1 (p may be 0); none for anything else. Cheaper than
// PolynomialOf, for the checks every typed equation goes through.
struct LinearForm {
    BigRational p;
    BigRational q;
};
std::optional<LinearForm> LinearOf(const Node& node);

// The value of a subtree without the unknown.
BigRational NumberOf(const Node& node);

// c · x^n as written: a number, x, x^n, c·x^n, and the same after a minus.
struct MonomialForm {
    BigRational coefficient;
    int power = 0;
    bool decimal = false;
};
std::optional<MonomialForm> AsMonomial(const Node& node);

// A sum of terms c·xⁿ as a school writes it, in the pupil's order but with no coefficient 1
// («1x + 3» is «x + 3»): as a formula, and as a tree to read again. Anything else as written.
math::Expr SchoolFormula(const Node& node, std::string_view letter);
Node SchoolNode(const Node& node);

// Trees for the write-up's own equations. A product and a sum are left-leaning chains, as the
// parser builds them, so that they print and read back alike.
Node UnknownNode();
Node GroupNode(Node inside);
Node PowerNode(Node base, int exponent);
Node ProductNode(std::vector<Node> factors);  // no factor; one factor is itself
// Terms with their signs: «t₁ − t₂ + t₃»; a sign before the first is a minus before it.
Node SumNode(std::vector<std::pair<Node, bool>> signedTerms);
// c · x^n, c ≥ 0 (the sign is the sum's).
Node MonomialNode(const BigRational& coefficient, int power, bool decimal = false);
// The polynomial, highest power first: «2x² − 3x + 1».
Node PolynomialNode(const algebra::Polynomial& p);
// A node as a factor of a product: in brackets when it is a sum or has a sign.
Node AsFactor(Node node);

}  // namespace morvela::writeup::reducible
