// A formula of the write-up as a tree of exact values: numbers, letters, sums with the sign of
// each term, products, fractions over a bar, powers and square roots. The write-up builds what a
// line says as such trees; school_print.h writes them, deciding every sign, bracket and
// multiplication dot in one place. A number is a leaf that knows its value and whether it is
// written as a decimal, so a value put into a formula prints its own brackets where it needs
// them («(−2)²», «3 − (−2)», «4 · (−2)»).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/exact/big_number.h"

namespace morvela::writeup::math {

enum class TermSign { Plus, Minus, PlusMinus };

struct Expr {
    enum class Kind {
        Number,    // value, decimal
        Letter,    // name: «x», «D», «b», «x₁»
        Sum,       // parts with signs[i] before parts[i]; the first Plus is not written
        Product,   // parts multiplied, side by side or with «·» as the printer decides
        Fraction,  // parts[0] over parts[1]
        Power,     // parts[0] to `exponent`
        Root,      // √parts[0]; with `exponent` 3 or more, that root: ∛parts[0]
        Group,     // parts[0] in brackets the pupil wrote
    };
    Kind kind = Kind::Number;
    BigRational value;
    bool decimal = false;  // Number: written with a decimal comma when it has a finite decimal form
    std::string name;
    std::vector<Expr> parts;
    std::vector<TermSign> signs;
    int exponent = 0;
};

Expr Number(const BigRational& value, bool decimal = false);
Expr Number(const BigInt& value);
Expr Number(long long value);
// An arithmetic expression of exact numbers, worked out first: Number(-b), Number(b * b - 4 * a *
// c).
template <class Tag, class A1, class A2, class A3, class A4>
Expr Number(const boost::multiprecision::detail::expression<Tag, A1, A2, A3, A4>& value) {
    using Result =
        typename boost::multiprecision::detail::expression<Tag, A1, A2, A3, A4>::result_type;
    return Number(Result(value));
}
Expr Letter(std::string_view name);

// Sums: a term added to a sum joins its terms, so «a − b + c» is one sum of three terms.
Expr Plus(Expr a, Expr b);
Expr Minus(Expr a, Expr b);
Expr PlusMinus(Expr a, Expr b);  // «a ± b»
Expr Negated(Expr a);            // «−a»
// The terms added up in order, each joined as Plus joins it: Terms({a, Negated(b)}) is «a − b».
Expr Terms(std::vector<Expr> terms);
Expr WithSign(Expr a, TermSign sign);  // «±a», «−a», or a itself

// The values as a pupil writes a worked sum: the first as it is, each next one added or, when
// negative, subtracted: {9, −8} is «9 − 8», not «9 + (−8)».
Expr WorkedSum(const std::vector<BigRational>& values, bool decimal = false);

// Products: a factor that is a product gives its factors.
Expr Times(Expr a, Expr b);
Expr Times(std::vector<Expr> factors);

Expr Over(Expr numerator, Expr denominator);
Expr Power(Expr base, int exponent);
Expr Squared(Expr base);
Expr Sqrt(Expr radicand);
// The root of index 3 or more, written as the sign of that root before its radicand («∛2»,
// «∜(3/2)», «⁵√7»), the radicand bracketed as the base of a power is.
Expr NthRoot(Expr radicand, int index);
Expr Bracketed(Expr inside);

// c · letter^power as a coefficient is written before the unknown: «3x²», «−x», «x/2», «−3x²/2»,
// «0,5x» when `decimal` and the value has a finite decimal form. power 0 is the number alone.
Expr Monomial(const BigRational& coefficient, int power, std::string_view letter,
              bool decimal = false);

// Every number of the formula written as a decimal (where it has a finite decimal form) or not.
void SetDecimal(Expr& e, bool decimal);
// Whether every number of the formula has a finite decimal form.
bool AllFiniteDecimals(const Expr& e);
// Whether some number of the formula is written as a decimal.
bool AnyDecimal(const Expr& e);

}  // namespace morvela::writeup::math
