/*
 * Turns an expression tree from a system's equation into a fraction over two unknowns: a
 * polynomial numerator, a denominator kept as a list of polynomial factors with powers, and the
 * factors whose zeros the unknowns must avoid. ExpandFraction walks the tree. Sums go through
 * CommonOf and TimesDenominator, and products merge the factor lists. A division splits its
 * divisor into a number and factors with DivisorFactors, then cancels whatever divides the
 * numerator. Factors are kept primitive with a positive leading coefficient, so equal factors
 * compare equal and merge. Degrees are checked against kMaxSystemExpansion as products and common
 * denominators form, and failures throw ReadFailure quoting `text`.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "read_failure.h"
#include "solver/equation/system.h"
#include "solver/texts.h"
#include "system_expand.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

// Returns p unchanged unless its degree exceeds kMaxSystemExpansion; in that case FailAtLimit
// throws, quoting the span of n.
Bivariate Checked(Bivariate p, const Node& n, std::string_view text) {
    if (p.Degree() > kMaxSystemExpansion) {
        FailAtLimit(ReadLimit::Degree, n.span,
                    Fill(texts::kReadDegreeTooLarge,
                         {Quote(text, n.span), WholeText(kMaxSystemExpansion)}));
    }
    return p;
}

// The term written first: of the highest degree, then the highest power of the first unknown.
BigRational LeadingCoefficient(const Bivariate& p) {
    const auto& terms = p.Terms();
    // Needs at least one term, since the result of max_element is dereferenced; Primitive reaches
    // it only with a numerator of degree one or more.
    const auto lead =
        std::max_element(terms.begin(), terms.end(), [](const auto& a, const auto& b) {
            const int da = a.first.first + a.first.second;
            const int db = b.first.first + b.first.second;
            // Example: of x²y, xy² and x, the first two tie at total degree 3, and the larger
            // power of the first unknown picks x²y.
            return da != db ? da < db : a.first.first < b.first.first;
        });
    return lead->second;
}

// p = c · q with q whole, primitive, its leading coefficient positive.
std::pair<BigRational, Bivariate> Primitive(const Bivariate& p) {
    // The fold starts at 0 for gcd, since gcd(0, n) is n's magnitude, and at 1 for lcm. Example:
    // 2/3·x + 4/9 gives gcd 2 and lcm 9, so c = 2/9 and q = 3x + 2.
    BigInt numerators = 0;
    BigInt denominators = 1;
    for (const auto& [powers, c] : p.Terms()) {
        numerators = boost::multiprecision::gcd(numerators, Num(c));
        denominators = boost::multiprecision::lcm(denominators, Den(c));
    }
    BigRational c = BigRational(numerators) / BigRational(denominators);
    // Fixing the sign makes −x − 1 and x + 1 both give q = x + 1, so MultiplyBy finds them as one
    // factor.
    if (LeadingCoefficient(p) < 0) {
        c = -c;
    }
    return {c, p * (BigRational(1) / c)};
}

void MultiplyBy(Denominator& d, const Bivariate& factor, int power) {
    // Factors match by whole-polynomial equality, which works because callers pass primitive
    // factors.
    const auto at = std::find_if(d.begin(), d.end(),
                                 [&](const DenominatorFactor& f) { return f.factor == factor; });
    if (at == d.end()) {
        d.push_back({factor, power});
    } else {
        at->power += power;
    }
}

Bivariate PowerOf(const Bivariate& p, int power) {
    Bivariate result(BigRational(1));
    // A power of 0 leaves the result at 1.
    for (int k = 0; k < power; ++k) {
        result = result * p;
    }
    return result;
}

// The factors of a divisor without fractions as written: numbers into `constant`.
void DivisorFactors(const Node& n, std::string_view text, BigRational& constant, Denominator& d) {
    if (n.kind == NodeKind::Group) {
        DivisorFactors(n.operands[0], text, constant, d);
        return;
    }
    if (n.kind == NodeKind::Negate) {
        // The sign goes into the number part, so the factors stay primitive.
        constant = -constant;
        DivisorFactors(n.operands[0], text, constant, d);
        return;
    }
    if (n.kind == NodeKind::Multiply) {
        DivisorFactors(n.operands[0], text, constant, d);
        DivisorFactors(n.operands[1], text, constant, d);
        return;
    }
    // A base with an unknown keeps its own factors, raised; a power of a bare number falls through
    // and is expanded. Example: 2(x + 1)² gives constant 2 and factor x + 1 at power 2.
    if (n.kind == NodeKind::Power && ContainsUnknown(n.operands[0])) {
        Denominator base;
        BigRational baseConstant = 1;
        DivisorFactors(n.operands[0], text, baseConstant, base);
        for (int k = 0; k < n.exponent; ++k) {
            constant *= baseConstant;
        }
        for (const DenominatorFactor& f : base) {
            MultiplyBy(d, f.factor, f.power * n.exponent);
        }
        return;
    }
    const Fraction f = ExpandFraction(n, text);
    // A fraction inside a divisor is refused: the divisor's factors must be polynomials.
    if (!f.denominator.empty()) {
        Fail(n.span, Fill(texts::kReadSystemDenominator, {Quote(text, n.span)}));
    }
    // Degree 0 means a bare number, whose only term sits at powers (0, 0).
    if (f.numerator.Degree() == 0) {
        constant *= f.numerator.At(0, 0);
        return;
    }
    auto [c, factor] = Primitive(f.numerator);
    constant *= c;
    MultiplyBy(d, factor, 1);
}

// A common denominator past the bound makes every numerator multiplied by it as large: stopped
// as a power past it is.
Fraction CheckedDenominator(Fraction f, const Node& n, std::string_view text) {
    int degree = 0;
    for (const DenominatorFactor& factor : f.denominator) {
        // Sum of each factor's power times its degree: (x + 1)²·y gives 3.
        degree += factor.power * factor.factor.Degree();
    }
    if (degree > kMaxSystemExpansion) {
        FailAtLimit(ReadLimit::Degree, n.span,
                    Fill(texts::kReadDegreeTooLarge,
                         {Quote(text, n.span), WholeText(kMaxSystemExpansion)}));
    }
    return f;
}

void Exclude(std::vector<Bivariate>& excluded, const std::vector<Bivariate>& more) {
    for (const Bivariate& factor : more) {
        if (std::find(excluded.begin(), excluded.end(), factor) == excluded.end()) {
            excluded.push_back(factor);
        }
    }
}

Bivariate Monomial(int i, int j, const BigRational& c) {
    return PowerOf(Bivariate::Unknown(0), i) * PowerOf(Bivariate::Unknown(1), j) * c;
}

// p / f when f divides p: division by the leading terms in the order of the powers of x, then
// of y, which leaves 0 exactly when it divides.
std::optional<Bivariate> Divided(const Bivariate& p, const Bivariate& f) {
    // f's leading term is the last in the order of Terms(). Each step removes rest's leading term,
    // so the loop ends. Example: x² − 1 divided by x − 1 gives quotient x with rest x − 1, then x
    // + 1 with rest 0.
    const auto& [fPowers, fc] = *f.Terms().rbegin();
    Bivariate rest = p;
    Bivariate quotient;
    while (!rest.IsZero()) {
        const auto& [powers, c] = *rest.Terms().rbegin();
        // A leading power below f's can come from no multiple of f, so f does not divide.
        if (powers.first < fPowers.first || powers.second < fPowers.second) {
            return std::nullopt;
        }
        const Bivariate term =
            Monomial(powers.first - fPowers.first, powers.second - fPowers.second, c / fc);
        quotient = quotient + term;
        rest = rest - term * f;
    }
    return quotient;
}

// Each factor of the denominator cancelled as often as it divides the numerator.
void Cancel(Fraction& fraction) {
    for (DenominatorFactor& f : fraction.denominator) {
        // Example: (x² − 1) over (x − 1)² leaves x + 1 over (x − 1) to the first power.
        while (f.power > 0) {
            std::optional<Bivariate> quotient = Divided(fraction.numerator, f.factor);
            if (!quotient) {
                break;
            }
            fraction.numerator = std::move(*quotient);
            --f.power;
        }
    }
    // Fully cancelled factors leave the denominator, but they stay in `excluded`.
    std::erase_if(fraction.denominator, [](const DenominatorFactor& f) { return f.power == 0; });
}

Fraction Sum(const Fraction& a, const Fraction& b, bool subtract, const Node& n,
             std::string_view text) {
    Fraction sum;
    sum.excluded = a.excluded;
    Exclude(sum.excluded, b.excluded);
    // The bound is checked before the numerators are multiplied up, so an oversized product is
    // never built.
    sum.denominator = CommonOf(a.denominator, b.denominator);
    sum = CheckedDenominator(std::move(sum), n, text);
    const Bivariate second = TimesDenominator(b, sum.denominator);
    sum.numerator = TimesDenominator(a, sum.denominator) + (subtract ? -second : second);
    return sum;
}

Fraction Product(const Fraction& a, const Fraction& b, const Node& n, std::string_view text) {
    // Powers of a factor in both denominators add up; the excluded lists are joined without
    // duplicates.
    Fraction product{Checked(a.numerator * b.numerator, n, text), a.denominator, a.excluded};
    Exclude(product.excluded, b.excluded);
    for (const DenominatorFactor& f : b.denominator) {
        MultiplyBy(product.denominator, f.factor, f.power);
    }
    return CheckedDenominator(std::move(product), n, text);
}

}  // namespace

Denominator CommonOf(const Denominator& a, const Denominator& b) {
    Denominator common = a;
    for (const DenominatorFactor& f : b) {
        const auto at = std::find_if(common.begin(), common.end(), [&](const DenominatorFactor& g) {
            return g.factor == f.factor;
        });
        if (at == common.end()) {
            common.push_back(f);
        } else {
            // Keeps the higher power of each shared factor, like an lcm: (x + 1)·y and (x + 1)²
            // give (x + 1)²·y.
            at->power = std::max(at->power, f.power);
        }
    }
    return common;
}

Bivariate TimesDenominator(const Fraction& fraction, const Denominator& common) {
    Bivariate product = fraction.numerator;
    for (const DenominatorFactor& f : common) {
        const auto own =
            std::find_if(fraction.denominator.begin(), fraction.denominator.end(),
                         [&](const DenominatorFactor& g) { return g.factor == f.factor; });
        // Multiplies by the power missing from the fraction's own denominator. Example: 1/(x + 1)
        // over the common (x + 1)²·y gives numerator (x + 1)·y.
        const int power = f.power - (own == fraction.denominator.end() ? 0 : own->power);
        product = product * PowerOf(f.factor, power);
    }
    return product;
}

Fraction ExpandFraction(const Node& n, std::string_view text) {
    switch (n.kind) {
        case NodeKind::Number:
            return {Bivariate(n.number.value), {}, {}};
        case NodeKind::Unknown:
            return {Bivariate::Unknown(n.letter), {}, {}};
        case NodeKind::Group:
            return ExpandFraction(n.operands[0], text);
        case NodeKind::Power: {
            const Fraction base = ExpandFraction(n.operands[0], text);
            Fraction power = base;
            // Multiplies the base in exponent − 1 times, checking each product against the bound.
            for (int k = 1; k < n.exponent; ++k) {
                power = Product(power, base, n, text);
            }
            return power;
        }
        case NodeKind::Negate: {
            Fraction negated = ExpandFraction(n.operands[0], text);
            negated.numerator = -negated.numerator;
            return negated;
        }
        case NodeKind::Multiply:
            return Product(ExpandFraction(n.operands[0], text), ExpandFraction(n.operands[1], text),
                           n, text);
        case NodeKind::Divide: {
            // The whole divisor is expanded and tested before factoring, so a divisor such as (x −
            // x) is refused as a division by zero.
            if (ExpandFraction(n.operands[1], text).numerator.IsZero()) {
                Fail(n.span, Fill(texts::kReadDivisionByZero, {Quote(text, n.span)}));
            }
            BigRational constant = 1;
            Denominator below;
            DivisorFactors(n.operands[1], text, constant, below);
            Fraction quotient = ExpandFraction(n.operands[0], text);
            // The divisor's number part moves into the numerator; it is not zero, because the
            // divisor was found nonzero above.
            quotient.numerator = quotient.numerator * (BigRational(1) / constant);
            for (const DenominatorFactor& f : below) {
                MultiplyBy(quotient.denominator, f.factor, f.power);
                // Factors enter `excluded` before Cancel runs, so a cancelled factor still keeps
                // its zeros out: x(x − 1)/(x − 1) reads as x with no denominator and x − 1
                // excluded.
                Exclude(quotient.excluded, {f.factor});
            }
            Cancel(quotient);
            return CheckedDenominator(std::move(quotient), n, text);
        }
        case NodeKind::Add:
        case NodeKind::Subtract:
            return Sum(ExpandFraction(n.operands[0], text), ExpandFraction(n.operands[1], text),
                       n.kind == NodeKind::Subtract, n, text);
        case NodeKind::Root:
            Fail(n.span,
                 Fill(texts::kReadRadical, {Quote(text, n.span), Where(text, n.span.offset)}));
    }
    // Comes after the Root case, whose Fail throws; it keeps every path returning a value.
    return {};
}

Fraction FractionOf(const Node& node) {
    // Quotes of a failure, which cannot come for such a tree, point into the standard form.
    const std::string text = ExpressionText(node);
    try {
        return ExpandFraction(node, text);
    } catch (ReadFailure&) {
        // Any failure gives an empty Fraction instead of propagating.
        return {};
    }
}

}  // namespace morvela::equation
