// P = 0 of degree 3 or more with whole coefficients, by the school's methods in the order a pupil
// tries them: a power of x alone, a binomial a·xⁿ + c (by its root), a common factor xᵏ taken out,
// a trinomial a·x^2k + b·x^k + c (substitution), grouping that works on whole coefficients
// («x²(x + 3) − 4(x + 3) = 0»), and a root found among the divisors of the free term with the
// polynomial divided by x − r (divisor_root.cpp). Anything else is not reduced to quadratics:
// NotReducible.
#include "solve.h"
#include "solver/equation/reader.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/numbers/exact_real.h"
#include "solver/writeup/render/school_print.h"
#include "substitution.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;
using Kind = std::optional<Solved> (*)(const Polynomial&, const Context&);

std::vector<int> Powers(const Polynomial& p) {
    std::vector<int> powers;
    for (int power = p.Degree(); power >= 0; --power) {
        if (p[power] != 0) {
            powers.push_back(power);
        }
    }
    return powers;
}

Line EquationLine(std::string_view lead, const math::Expr& left) {
    Runs runs = Txt(lead);
    Append(runs, Chain({left, math::Number(0)}));
    return StepLine(std::move(runs));
}

Factor FactorOf(const Polynomial& p, const Context& context) {
    return {PolynomialFormula(p, context.letter), p, nullptr};
}

Solved Then(std::vector<Line> lines, Solved rest) {
    for (Line& line : rest.lines) {
        lines.push_back(std::move(line));
    }
    rest.lines = std::move(lines);
    return rest;
}

// a·xⁿ = 0: x = 0.
std::optional<Solved> PowerAlone(const Polynomial& p, const Context& context) {
    if (Powers(p).size() != 1) {
        return std::nullopt;
    }
    Solved out;
    out.roots = {RationalValue(0)};
    out.lines.push_back(
        StepLine(Chain({math::Letter(NameOf(context, out.roots[0])), math::Number(0)})));
    return out;
}

// a·xⁿ + c = 0: «a·xⁿ = −c», «xⁿ = v», its root.
std::optional<Solved> Binomial(const Polynomial& p, const Context& context) {
    const std::vector<int> powers = Powers(p);
    if (powers.size() != 2 || powers.back() != 0) {
        return std::nullopt;
    }
    const int n = powers.front();
    std::vector<Line> lines;
    if (p[n] != 1) {
        lines.push_back(
            StepLine(Chain({math::Monomial(p[n], n, context.letter), math::Number(-p[0])})));
    }
    return Then(std::move(lines),
                SolvePowerOfLinear(Unknown(context), 1, 0, n, RationalValue(-p[0] / p[n]), false,
                                   std::string(), context));
}

// p·x + q when a·x² + b·x + c = (p·x + q)² with whole p > 0 and q ≠ 0.
std::optional<Polynomial> SquareRootOf(const Polynomial& t) {
    if (t.Degree() != 2 || t[0] == 0 || t[2] < 0 || t[0] < 0) {
        return std::nullopt;
    }
    const BigInt p = IntegerRoot(Num(t[2]), 2);
    const BigInt q = IntegerRoot(Num(t[0]), 2);
    const BigInt b = Num(t[1]);
    if (p * p != t[2] || q * q != t[0] || (b != 2 * p * q && b != -2 * p * q)) {
        return std::nullopt;
    }
    return Polynomial({b < 0 ? BigRational(-q) : BigRational(q), BigRational(p)});
}

// xᵏ·Q = 0: the common factor taken out, a Q that is a full square written as one
// («x(x − 3)² = 0»), then the product.
std::optional<Solved> CommonFactor(const Polynomial& p, const Context& context) {
    const std::vector<int> powers = Powers(p);
    const int k = powers.back();
    if (k == 0) {
        return std::nullopt;
    }
    const Polynomial rest = Divide(p, Polynomial::Term(1, k)).quotient;
    const math::Expr xk = math::Monomial(1, k, context.letter);
    const math::Expr product =
        math::Times(xk, math::Bracketed(PolynomialFormula(rest, context.letter)));
    std::vector<Line> lines{EquationLine(texts::kTakeOutCommonFactor, product)};
    const Factor x{Unknown(context), Polynomial::Term(1, 1), nullptr};
    if (const std::optional<Polynomial> root = SquareRootOf(rest)) {
        const math::Expr square =
            math::Power(math::Bracketed(PolynomialFormula(*root, context.letter)), 2);
        lines.push_back(
            EquationLine((*root)[0] < 0 ? texts::kSquareOfDifference : texts::kSquareOfSum,
                         math::Times(xk, square)));
        return Then(std::move(lines), SolveProduct({x, FactorOf(*root, context)}, context));
    }
    return Then(std::move(lines), SolveProduct({x, FactorOf(rest, context)}, context));
}

// a·x^2k + b·x^k + c = 0, k ≥ 2: «Пусть x^k = t», the quadratic in t, back to x.
std::optional<Solved> Trinomial(const Polynomial& p, const Context& context) {
    const std::vector<int> powers = Powers(p);
    const int n = p.Degree();
    if (powers.size() != 3 || n % 2 != 0 || n < 4 || powers[1] != n / 2 || powers[2] != 0) {
        return std::nullopt;
    }
    const int k = n / 2;
    const std::string t = SubstitutionLetter(context);
    const math::Expr power = math::Power(Unknown(context), k);
    Solved out;
    out.lines.push_back(LetLine(power, t, k % 2 == 0));
    const std::vector<equation::Monomial> inT{
        {p[n], 2, false, {}}, {p[k], 1, false, {}}, {p[0], 0, false, {}}};
    out.lines.push_back(StepLine(TermsEquationRuns(inT, {}, t)));
    QuadraticSolution solved = SolveQuadraticInNew(Num(p[n]), Num(p[k]), Num(p[0]), t, context);
    for (Line& line : solved.lines) {
        out.lines.push_back(std::move(line));
    }
    BackSubstitute(
        t, k % 2 == 0, solved.roots, power,
        [&](const ExactValue& value) {
            return SolvePowerOfLinear(Unknown(context), 1, 0, k, value, false, std::nullopt,
                                      context);
        },
        out);
    return out;
}

// The content of a whole polynomial, positive.
BigInt Content(const Polynomial& p) {
    BigInt g = 0;
    for (const BigRational& k : p.Coefficients()) {
        g = Gcd(g, Num(k));
    }
    return g;
}

// The terms from x^s up are g·x^s·A and the rest is μ·A, for whole g and μ: grouped, then A
// taken out.
std::optional<Solved> Grouping(const Polynomial& p, const Context& context) {
    for (int s = p.Degree() - 1; s >= 1; --s) {
        std::vector<BigRational> high(p.Coefficients().begin() + s, p.Coefficients().end());
        std::vector<BigRational> low(p.Coefficients().begin(), p.Coefficients().begin() + s);
        const Polynomial upper(std::move(high));
        const Polynomial lower(std::move(low));
        if (upper.Degree() < 1 || lower.Degree() != upper.Degree() || lower.IsZero()) {
            continue;
        }
        const BigInt g = Content(upper);
        const Polynomial a = upper.Scaled(BigRational(1, g));
        const BigRational mu = lower.Leading() / a.Leading();
        if (!IsWhole(mu) || a.Scaled(mu) != lower) {
            continue;
        }
        const math::Expr bracket = math::Bracketed(PolynomialFormula(a, context.letter));
        const math::Expr first = math::Times(math::Monomial(g, s, context.letter), bracket);
        const math::Expr second =
            Abs(Num(mu)) == 1 ? bracket : math::Times(math::Number(Abs(Num(mu))), bracket);
        const math::Expr grouped = mu < 0 ? math::Minus(first, second) : math::Plus(first, second);
        const Polynomial other = Polynomial::Term(g, s) + Polynomial::Constant(mu);
        const math::Expr product =
            math::Times(bracket, math::Bracketed(PolynomialFormula(other, context.letter)));
        std::vector<Line> lines{EquationLine(texts::kGroupTerms, grouped),
                                EquationLine(texts::kTakeOutCommonFactor, product)};
        return Then(std::move(lines),
                    SolveProduct({FactorOf(a, context), FactorOf(other, context)}, context));
    }
    return std::nullopt;
}

constexpr Kind kPolynomialKinds[] = {PowerAlone, Binomial, CommonFactor,
                                     Trinomial,  Grouping, SolveByDivisorRoot};

}  // namespace

math::Expr PolynomialFormula(const Polynomial& p, std::string_view letter) {
    std::vector<equation::Monomial> terms;
    for (int power : Powers(p)) {
        terms.push_back({p[power], power, false, {}});
    }
    return TermsFormula(terms, letter);
}

Solved SolvePolynomial(const Polynomial& whole, const Context& context) {
    for (const BigRational& k : whole.Coefficients()) {
        if (Bits(Num(k)) > kMaxExactBits) {
            throw NotReducible{NotReducible::Reason::NumbersTooLarge};
        }
    }
    for (Kind kind : kPolynomialKinds) {
        if (std::optional<Solved> solved = kind(whole, context)) {
            return std::move(*solved);
        }
    }
    throw NotReducible{};
}

Solved SolveWholePolynomial(const Polynomial& whole, const Context& context) {
    if (whole.Degree() == 1) {
        const ExactValue root = RationalValue(-whole[0] / whole[1]);
        Solved out;
        out.lines.push_back(StepLine(Chain({math::Letter(NameOf(context, root)), root.written})));
        out.roots = {root};
        return out;
    }
    if (whole.Degree() == 2) {
        QuadraticSolution solved =
            SolveNamedQuadratic(Num(whole[2]), Num(whole[1]), Num(whole[0]), context);
        return {std::move(solved.lines), ValuesOf(solved.roots)};
    }
    return SolvePolynomial(whole, context);
}

}  // namespace morvela::writeup::reducible
