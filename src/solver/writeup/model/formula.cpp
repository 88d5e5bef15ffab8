/*
 * Builds the display expression tree: constructors for numbers, letters, sums, products,
 * fractions, powers and roots, plus recursive checks and a pass that sets the decimal flag. A sum
 * stays flat, with a list of signs parallel to its parts. AddTerms merges any nested sum into it,
 * swapping the inner signs under minus and bracketing a multi-part sum under ±. Times flattens
 * nested products in the same way. Power, Terms, Times and WorkedSum return a lone operand itself
 * rather than a one-part node.
 */
#include "solver/writeup/model/formula.h"

#include <utility>

#include "solver/equation/polynomial.h"

namespace morvela::writeup::math {
namespace {

// Sets only kind and parts; every other field keeps its default.
Expr Node(Expr::Kind kind, std::vector<Expr> parts) {
    Expr e;
    e.kind = kind;
    e.parts = std::move(parts);
    return e;
}

// A sum's terms and signs appended to `sum`, each sign turned by `sign`.
void AddTerms(Expr& sum, Expr term, TermSign sign) {
    // A non-sum goes in as a single part with the given sign, which keeps parts and signs the same
    // length.
    if (term.kind != Expr::Kind::Sum) {
        sum.parts.push_back(std::move(term));
        sum.signs.push_back(sign);
        return;
    }
    for (std::size_t i = 0; i < term.parts.size(); ++i) {
        TermSign own = term.signs[i];
        // Under minus, plus and minus swap and ± stays ±, so Minus(a, b − c) gives parts a, b, c
        // with signs +, −, +.
        if (sign == TermSign::Minus && own != TermSign::PlusMinus) {
            own = own == TermSign::Plus ? TermSign::Minus : TermSign::Plus;
        } else if (sign == TermSign::PlusMinus) {
            // ± before a sum of several terms keeps it whole.
            if (term.parts.size() > 1) {
                // This happens on the first index, before any inner part was added, and it returns
                // because the whole term went in as one part.
                sum.parts.push_back(Bracketed(std::move(term)));
                sum.signs.push_back(sign);
                return;
            }
            // A one-part sum under ± takes ± whatever its own sign, so ±(−x) is written ±x.
            own = TermSign::PlusMinus;
        }
        sum.parts.push_back(std::move(term.parts[i]));
        sum.signs.push_back(own);
    }
}

// Adds a with Plus, so a leading sum keeps its own signs.
Expr Joined(Expr a, Expr b, TermSign sign) {
    Expr sum = Node(Expr::Kind::Sum, {});
    AddTerms(sum, std::move(a), TermSign::Plus);
    AddTerms(sum, std::move(b), sign);
    return sum;
}

// Only the reduced denominator is checked; the numerator has no effect on the result.
bool FiniteDecimal(const BigRational& v) {
    return equation::DecimalPlaces(Den(v)).has_value();
}

}  // namespace

Expr Number(const BigRational& value, bool decimal) {
    Expr e;
    e.value = value;
    e.decimal = decimal;
    return e;
}

Expr Number(const BigInt& value) {
    return Number(BigRational(value));
}

Expr Number(long long value) {
    return Number(BigRational(value));
}

Expr Letter(std::string_view name) {
    Expr e;
    e.kind = Expr::Kind::Letter;
    e.name = std::string(name);
    return e;
}

Expr Plus(Expr a, Expr b) {
    return Joined(std::move(a), std::move(b), TermSign::Plus);
}

Expr Minus(Expr a, Expr b) {
    return Joined(std::move(a), std::move(b), TermSign::Minus);
}

Expr PlusMinus(Expr a, Expr b) {
    return Joined(std::move(a), std::move(b), TermSign::PlusMinus);
}

// Produces a one-part sum with a minus sign; negating a sum flips each of its signs instead, so
// −(a − b) becomes −a + b.
Expr Negated(Expr a) {
    return WithSign(std::move(a), TermSign::Minus);
}

// A single term is returned as it is; an empty list gives an empty Sum node rather than 0.
Expr Terms(std::vector<Expr> terms) {
    if (terms.size() == 1) {
        return std::move(terms.front());
    }
    Expr sum = Node(Expr::Kind::Sum, {});
    for (Expr& term : terms) {
        AddTerms(sum, std::move(term), TermSign::Plus);
    }
    return sum;
}

// Plus returns a unchanged; any other sign goes through AddTerms, so ± applied to a multi-part sum
// brackets it.
Expr WithSign(Expr a, TermSign sign) {
    if (sign == TermSign::Plus) {
        return a;
    }
    Expr sum = Node(Expr::Kind::Sum, {});
    AddTerms(sum, std::move(a), sign);
    return sum;
}

// Each later negative value is written as its magnitude after a minus, while the first keeps its
// own sign: {3, −2, −1} gives 3 − 2 − 1 and {−3, 2} gives −3 + 2. An empty list leaves an empty
// Sum.
Expr WorkedSum(const std::vector<BigRational>& values, bool decimal) {
    Expr sum = Node(Expr::Kind::Sum, {});
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool subtract = i > 0 && values[i].sign() < 0;
        sum.parts.push_back(Number(subtract ? BigRational(-values[i]) : values[i], decimal));
        sum.signs.push_back(subtract ? TermSign::Minus : TermSign::Plus);
    }
    return sum.parts.size() == 1 ? std::move(sum.parts.front()) : sum;
}

// If either side is already a product, the vector overload flattens them, so 2·(x·y) becomes one
// product of three factors.
Expr Times(Expr a, Expr b) {
    if (a.kind == Expr::Kind::Product || b.kind == Expr::Kind::Product) {
        std::vector<Expr> factors;
        factors.push_back(std::move(a));
        factors.push_back(std::move(b));
        return Times(std::move(factors));
    }
    Expr product = Node(Expr::Kind::Product, {});
    product.parts.reserve(2);
    product.parts.push_back(std::move(a));
    product.parts.push_back(std::move(b));
    return product;
}

Expr Times(std::vector<Expr> factors) {
    Expr product = Node(Expr::Kind::Product, {});
    for (Expr& factor : factors) {
        if (factor.kind == Expr::Kind::Product) {
            for (Expr& inner : factor.parts) {
                product.parts.push_back(std::move(inner));
            }
        } else {
            product.parts.push_back(std::move(factor));
        }
    }
    // A single factor is returned alone; an empty list leaves an empty product.
    return product.parts.size() == 1 ? std::move(product.parts.front()) : product;
}

Expr Over(Expr numerator, Expr denominator) {
    std::vector<Expr> parts;
    parts.push_back(std::move(numerator));
    parts.push_back(std::move(denominator));
    return Node(Expr::Kind::Fraction, std::move(parts));
}

// Exponent 1 returns the base alone; every other exponent, 0 included, builds a Power node.
Expr Power(Expr base, int exponent) {
    if (exponent == 1) {
        return base;
    }
    std::vector<Expr> parts;
    parts.push_back(std::move(base));
    Expr e = Node(Expr::Kind::Power, std::move(parts));
    e.exponent = exponent;
    return e;
}

Expr Squared(Expr base) {
    return Power(std::move(base), 2);
}

Expr Sqrt(Expr radicand) {
    std::vector<Expr> parts;
    parts.push_back(std::move(radicand));
    return Node(Expr::Kind::Root, std::move(parts));
}

// The index is stored in the root's exponent field; index 2 leaves that field at the default Sqrt
// gives.
Expr NthRoot(Expr radicand, int index) {
    if (index == 2) {
        return Sqrt(std::move(radicand));
    }
    Expr root = Sqrt(std::move(radicand));
    root.exponent = index;
    return root;
}

Expr Bracketed(Expr inside) {
    std::vector<Expr> parts;
    parts.push_back(std::move(inside));
    return Node(Expr::Kind::Group, std::move(parts));
}

// Writes one term with its sign pulled out front. Power 0 gives only the number, and magnitude 1
// gives the bare letter power. A whole coefficient, or a finite-decimal one on a decimal line,
// becomes a product; any other fraction puts the letter in the numerator. For example −3/4 with
// power 2 gives −(3x²/4), and 1/2 with power 1 gives x/2.
Expr Monomial(const BigRational& coefficient, int power, std::string_view letter, bool decimal) {
    const bool negative = coefficient.sign() < 0;
    BigRational magnitude = negative ? BigRational(-coefficient) : coefficient;
    Expr term;
    if (power == 0) {
        term = Number(std::move(magnitude), decimal);
    } else {
        Expr unknown = Power(Letter(letter), power);
        if (magnitude == 1) {
            term = std::move(unknown);
        } else if (IsWhole(magnitude) || (decimal && FiniteDecimal(magnitude))) {
            term = Times(Number(magnitude, decimal), std::move(unknown));
        } else {
            // A fraction's numerator holds the unknown: «x/2», «3x²/4».
            Expr upper = Num(magnitude) == 1 ? std::move(unknown)
                                             : Times(Number(Num(magnitude)), std::move(unknown));
            term = Over(std::move(upper), Number(Den(magnitude)));
        }
    }
    return negative ? Negated(std::move(term)) : term;
}

// Recurses through all parts, setting the flag on each Number; the node kind of non-number nodes
// is unchanged.
void SetDecimal(Expr& e, bool decimal) {
    if (e.kind == Expr::Kind::Number) {
        e.decimal = decimal;
    }
    for (Expr& part : e.parts) {
        SetDecimal(part, decimal);
    }
}

// True only when every Number in the tree has a finite decimal form; letters and structural nodes
// pass.
bool AllFiniteDecimals(const Expr& e) {
    if (e.kind == Expr::Kind::Number && !FiniteDecimal(e.value)) {
        return false;
    }
    for (const Expr& part : e.parts) {
        if (!AllFiniteDecimals(part)) {
            return false;
        }
    }
    return true;
}

// Whole values don't count: a decimal-flagged 3 is skipped, while a decimal-flagged 1/2 returns
// true.
bool AnyDecimal(const Expr& e) {
    if (e.kind == Expr::Kind::Number && e.decimal && !IsWhole(e.value)) {
        return true;
    }
    for (const Expr& part : e.parts) {
        if (AnyDecimal(part)) {
            return true;
        }
    }
    return false;
}

}  // namespace morvela::writeup::math
