#include "task_builders.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "task_text.h"

namespace morvela::worksheet {
namespace {

using Int = std::int64_t;
using Coefficients = std::vector<Int>;

constexpr std::string_view kEquals = "=";
constexpr std::array<std::string_view, 4> kInequalitySigns{"<", ">", "≤", "≥"};

// (q·x − p)(s·x − r), highest power first.
Coefficients TimesLinear(const Coefficients& poly, Int q, Int p) {
    Coefficients product(poly.size() + 1, 0);
    for (std::size_t i = 0; i < poly.size(); ++i) {
        product[i] += poly[i] * q;
        product[i + 1] -= poly[i] * p;
    }
    return product;
}

bool IsSquare(Int n) {
    if (n < 0) {
        return false;
    }
    Int root = 0;
    while ((root + 1) * (root + 1) <= n) {
        ++root;
    }
    return root * root == n;
}

// A root as q·x − p = 0: p/q in lowest terms, q > 0.
struct LinearRoot {
    Int q = 1;
    Int p = 0;
    bool operator==(const LinearRoot&) const = default;
};

LinearRoot WholeRoot(SeededRandom& random, Int limit = kRootLimit) {
    return {1, random.Between(-limit, limit)};
}

// A fraction that is not whole, with the denominator from 2 to maxDenominator.
LinearRoot FractionRoot(SeededRandom& random, Int maxDenominator) {
    const Int q = random.Between(2, maxDenominator);
    Int p = random.NonZeroBetween(-kLeadingLimit, kLeadingLimit);
    while (std::gcd(p, q) != 1) {
        p += p > 0 ? 1 : -1;  // the next numerator away from 0 prime to q: at most q − 1 steps
    }
    return {q, p};
}

// Two roots, different, of the kind asked for; `fractions` of them not whole when rational.
std::pair<LinearRoot, LinearRoot> TwoRoots(SeededRandom& random, Roots roots, int fractions) {
    LinearRoot first = WholeRoot(random);
    LinearRoot second = WholeRoot(random);
    if (roots != Roots::Whole && fractions > 0) {
        first = FractionRoot(random, fractions == 1 ? kLeadingLimit : 4);
        if (fractions == 2) {
            second = FractionRoot(random, kLeadingLimit / first.q);
        }
    }
    return {first, second};
}

Coefficients FromRoots(Int leading, const LinearRoot& x1, const LinearRoot& x2) {
    return TimesLinear(TimesLinear({leading}, x1.q, x1.p), x2.q, x2.p);
}

// A trinomial a·x² + b·x + c with two different real roots of the kind asked for and b, c ≠ 0;
// a > 0. `shape` picks how far it is from the simplest: 0 has a = 1 where the roots allow it.
Coefficients Trinomial(SeededRandom& random, Roots roots, std::size_t shape) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        Coefficients t;
        if (roots == Roots::Any) {
            const Int a = shape == 0 ? 1 : random.Between(2, 5);
            const Int b = random.NonZeroBetween(-9, 9);
            const Int c = random.NonZeroBetween(-12, 12);
            const Int d = b * b - 4 * a * c;
            if (d <= 0 || IsSquare(d) || std::gcd(std::gcd(a, b), c) != 1) {
                continue;
            }
            t = {a, b, c};
        } else {
            const auto [x1, x2] =
                TwoRoots(random, roots, roots == Roots::Whole ? 0 : (shape == 0 ? 1 : 2));
            const Int leading = roots == Roots::Whole && shape != 0 ? random.Between(2, 3) : 1;
            t = FromRoots(leading, x1, x2);
            if (x1.p * x2.q == x2.p * x1.q) {
                continue;
            }
        }
        if (t[1] != 0 && t[2] != 0 && t[0] <= kLeadingLimit) {
            return t;
        }
    }
    return {1, -5, 6};
}

Coefficients Negated(Coefficients poly) {
    for (Int& c : poly) {
        c = -c;
    }
    return poly;
}

std::string Equation(const Coefficients& left) {
    return Relation(PolynomialText(left), kEquals, "0");
}

std::string Full(SeededRandom& random, Roots roots, std::size_t form) {
    Coefficients t = Trinomial(random, roots, form % 2);
    // Every second task begins with a minus: a ≠ 1 even when the roots are whole.
    if (form % 2 == 1 && roots == Roots::Whole && random.Coin()) {
        t = Negated(t);
    }
    return Equation(t);
}

std::string Incomplete(SeededRandom& random, Roots roots, std::size_t form) {
    if (form % 2 == 1) {  // a·x² + b·x = 0: the roots 0 and −b/a
        const LinearRoot root = roots == Roots::Whole
                                    ? LinearRoot{1, random.NonZeroBetween(-12, 12)}
                                    : FractionRoot(random, kLeadingLimit);
        const Int a = roots == Roots::Whole ? random.Between(1, 4) : 1;
        return Equation({a * root.q, -a * root.p, 0});
    }
    if (roots == Roots::Any) {  // x² = n, n not a square
        Int n = random.Between(2, 30);
        while (IsSquare(n)) {
            ++n;
        }
        const Int a = random.Between(1, 3);
        return Equation({a, 0, -a * n});
    }
    // Fractions allowed are not fractions required: half the roots ±p/q, half whole.
    const LinearRoot root = roots == Roots::Whole || random.Coin()
                                ? LinearRoot{1, random.Between(1, 12)}
                                : FractionRoot(random, 3);
    const Int p = root.p < 0 ? -root.p : root.p;
    // |a| ≤ 9, and a·p² within 200 where the roots allow it.
    const Int a =
        root.q == 1 ? random.Between(1, std::clamp<Int>(200 / (p * p), 1, kLeadingLimit)) : 1;
    return Equation({a * root.q * root.q, 0, -a * p * p});
}

std::string Vieta(SeededRandom& random) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Int x1 = random.NonZeroBetween(-kRootLimit, kRootLimit);
        const Int x2 = random.NonZeroBetween(-kRootLimit, kRootLimit);
        if (x1 != x2 && x1 + x2 != 0) {
            return Equation({1, -(x1 + x2), x1 * x2});
        }
    }
    return Equation({1, -5, 6});
}

// The coprime pairs of number denominators a pupil clears at once.
constexpr std::array<std::pair<Int, Int>, 8> kDenominators{
    {{2, 3}, {3, 2}, {3, 4}, {4, 3}, {2, 5}, {5, 3}, {5, 2}, {6, 5}}};

// d⁻¹ modulo e, for coprime d and e ≥ 2.
Int Inverse(Int d, Int e) {
    for (Int k = 1; k < e; ++k) {
        if ((d * k) % e == 1) {
            return k;
        }
    }
    return 1;
}

Int Modulo(Int value, Int m) {
    return ((value % m) + m) % m;
}

Int Content(const Coefficients& poly) {
    Int content = 0;
    for (const Int c : poly) {
        content = std::gcd(content, c);
    }
    return content;
}

// The representative of value's class modulo m that is nearest to 0 but not 0 when `nonzero`,
// or the one a coin picks of the two nearest.
Int InClass(Int value, Int m, bool nonzero, SeededRandom& random) {
    const Int low = Modulo(value, m);
    const Int high = low - m;
    if (nonzero && low == 0) {
        return random.Coin() ? m : -m;
    }
    return random.Coin() ? low : high;
}

// N/d = M/e whose cleared form e·N − d·M is the trinomial P: each pair of coefficients solves
// e·n − d·m = p, n drawn in its class modulo d; neither fraction can be reduced, and N has x².
std::string BracketsFractions(SeededRandom& random, const Coefficients& p) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const auto [d, e] = kDenominators[static_cast<std::size_t>(random.Between(0, 7))];
        const Int inverse = Inverse(Modulo(e, d), d);
        Coefficients n(3);
        Coefficients m(3);
        for (std::size_t i = 0; i < 3; ++i) {
            n[i] = InClass(p[i] * inverse, d, i == 0, random);
            if (i == 0 && n[i] < 0) {
                n[i] += d;
            }
            m[i] = (e * n[i] - p[i]) / d;
        }
        const auto smallOne = [](Int c) { return c >= -40 && c <= 40; };
        const bool small =
            std::all_of(n.begin(), n.end(), smallOne) && std::all_of(m.begin(), m.end(), smallOne);
        if (!small || Content(m) == 0 || std::gcd(Content(m), e) != 1 ||
            std::gcd(Content(n), d) != 1) {
            continue;
        }
        return Relation(BracketedText(n) + "/" + NumberText(d), kEquals,
                        BracketedText(m) + "/" + NumberText(e));
    }
    return Relation("(x² + x)/2", kEquals, "(8x − 7)/3");
}

// (A·x + m)(x + n) = α·x + β whose sides brought together are P.
std::string BracketsProduct(SeededRandom& random, const Coefficients& p) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Int m = random.NonZeroBetween(-9, 9);
        const Int n = random.NonZeroBetween(-9, 9);
        const Int alpha = p[0] * n + m - p[1];
        const Int beta = m * n - p[2];
        if ((p[0] == 1 && (m == -n || m == n)) || (alpha == 0 && beta == 0)) {
            continue;
        }
        return Relation(BracketedText({p[0], m}) + BracketedText({1, n}), kEquals,
                        PolynomialText({alpha, beta}));
    }
    return Relation("(x + 1)(x + 2)", kEquals, "12");
}

std::string Brackets(SeededRandom& random, Roots roots, std::size_t form) {
    const Coefficients p = Trinomial(random, roots, 0);
    return form % 2 == 0 ? BracketsProduct(random, p) : BracketsFractions(random, p);
}

// The values of t = x² as q·t − p: a positive one whose roots are of the kind asked for.
LinearRoot SquareValue(SeededRandom& random, Roots roots) {
    if (roots == Roots::Any) {
        Int n = random.Between(2, 15);
        while (IsSquare(n)) {
            ++n;
        }
        return {1, n};
    }
    const LinearRoot x =
        roots == Roots::Whole ? LinearRoot{1, random.Between(1, 9)} : FractionRoot(random, 3);
    return {x.q * x.q, x.p * x.p};
}

std::string Biquadratic(SeededRandom& random, Roots roots, std::size_t form) {
    const LinearRoot first = SquareValue(random, roots);
    LinearRoot second{1, -random.Between(1, 9)};  // every second task: a t below 0
    for (int attempt = 0; form % 2 == 0 && attempt < 16; ++attempt) {
        second = {1, random.Between(1, roots == Roots::Whole ? 9 : 4)};
        second.p *= second.p;
        if (second.p * first.q != first.p) {
            break;
        }
    }
    Coefficients t = FromRoots(1, first, second);
    if (t[1] == 0) {  // t₂ = −t₁ leaves no term in x²: a binomial, no substitution
        second.p -= 1;
        t = FromRoots(1, first, second);
    }
    return Equation({t[0], 0, t[1], 0, t[2]});
}

// (x² + kx)² − S(x² + kx) + T = 0 with x² + kx = t₁ and x² + kx = t₂.
std::string Substitution(SeededRandom& random, Roots roots, std::size_t form) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Int k = random.NonZeroBetween(-5, 5);
        const Int x1 = random.Between(-6, 6);
        const Int t1 = x1 * x1 + k * x1;
        Int t2 = 0;
        if (form % 2 == 1) {  // x² + kx = t₂ has no roots
            t2 = -(k * k) / 4 - random.Between(1, 4);
        } else if (roots == Roots::Any) {  // nor whole ones
            t2 = random.Between(-(k * k) / 4, 12);
            if (IsSquare(k * k + 4 * t2)) {
                continue;
            }
        } else {
            const Int x3 = random.Between(-6, 6);
            t2 = x3 * x3 + k * x3;
        }
        if (t1 == t2 || t1 == 0 || t2 == 0 || t1 + t2 == 0 || t1 > 24 || t2 > 24) {
            continue;
        }
        const std::string e = "(" + PolynomialText({1, k, 0}) + ")";
        const Int s = -(t1 + t2);
        const std::string middle = (s < 0 ? " \u2212 " : " + ") +
                                   (s == 1 || s == -1 ? "" : NumberText(s < 0 ? -s : s)) + e;
        return Relation(e + "²" + middle + (t1 * t2 < 0 ? " \u2212 " : " + ") +
                            NumberText(t1 * t2 < 0 ? -t1 * t2 : t1 * t2),
                        kEquals, "0");
    }
    return Equation({1, 0, -5, 0, 4});
}

std::string Product(SeededRandom& random, Roots roots, std::size_t form) {
    const Coefficients p = Trinomial(random, roots, 0);
    const LinearRoot root = roots == Roots::Whole ? WholeRoot(random, 9) : FractionRoot(random, 4);
    switch (form % 3) {
        case 0: {  // grouping: (q·x − p)(x² − n)
            Int n = random.Between(1, 6);
            n = roots == Roots::Any ? (IsSquare(n + 1) ? n + 2 : n + 1) : n * n;
            const LinearRoot grouped = root.p == 0 ? LinearRoot{root.q, 1} : root;
            return Equation(TimesLinear({1, 0, -n}, grouped.q, grouped.p));
        }
        case 1:  // a common factor x
            return Equation(TimesLinear(p, 1, 0));
        default:  // a product equal to zero as written
            return Relation(BracketedText({root.q, -root.p}) + BracketedText(p), kEquals, "0");
    }
}

std::string Fractional(SeededRandom& random, Roots roots) {
    // a·x²/(x − h) = (−b·x − c)/(x − h): a·x² + b·x + c = 0 over x ≠ h. In about half the
    // variants h is a root, which the ОДЗ then removes.
    const bool removes = random.Coin();
    Coefficients p;
    Int h = 0;
    if (removes) {
        h = random.NonZeroBetween(-9, 9);
        const LinearRoot other =
            roots == Roots::Whole ? WholeRoot(random) : FractionRoot(random, kLeadingLimit);
        p = FromRoots(1, {1, h}, other);
    } else {
        p = Trinomial(random, roots, 0);
        h = random.NonZeroBetween(-9, 9);
        if (p[0] * h * h + p[1] * h + p[2] == 0) {
            h = h == 9 ? -9 : h + 1;
        }
    }
    const std::string denominator = BracketedText({1, -h});
    return Relation(PolynomialText({p[0], 0, 0}) + "/" + denominator, kEquals,
                    NumeratorText(-p[1], -p[2]) + "/" + denominator);
}

std::string_view InequalitySign(SeededRandom& random) {
    return kInequalitySigns[static_cast<std::size_t>(random.Between(0, 3))];
}

std::string Inequality(SeededRandom& random, Roots roots, std::size_t form) {
    Coefficients t = Trinomial(random, roots, form % 2);
    if (form % 2 == 1) {
        t = Negated(t);
    }
    return Relation(PolynomialText(t), InequalitySign(random), "0");
}

std::string Intervals(SeededRandom& random, Roots roots, std::size_t form) {
    std::vector<LinearRoot> ends;
    for (int attempt = 0; ends.size() < 3 && attempt < 64; ++attempt) {
        const LinearRoot end =
            roots != Roots::Whole && ends.empty() ? FractionRoot(random, 4) : WholeRoot(random, 9);
        if (std::find(ends.begin(), ends.end(), end) == ends.end()) {
            ends.push_back(end);
        }
    }
    // The factor x, when 0 is an end, stands first, as a pupil writes it.
    std::stable_partition(ends.begin(), form % 2 == 0 ? ends.end() : ends.end() - 1,
                          [](const LinearRoot& end) { return end.p == 0; });
    std::string factors;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        factors += BracketedText({ends[i].q, -ends[i].p});
    }
    std::string last = BracketedText({ends.back().q, -ends.back().p});
    if (roots == Roots::Any) {  // a quadratic factor with irrational zeros
        Int n = random.Between(2, 12);
        n = IsSquare(n) ? n + 1 : n;
        last = BracketedText({1, 0, -n});
    }
    const std::string left = form % 2 == 0 ? factors + last : "(" + factors + ")/" + last;
    return Relation(left, InequalitySign(random), "0");
}

}  // namespace

std::string BuildTask(Kind kind, Roots roots, std::size_t form, SeededRandom& random) {
    switch (kind) {
        case Kind::Full:
            return Full(random, roots, form);
        case Kind::Incomplete:
            return Incomplete(random, roots, form);
        case Kind::Vieta:
            return Vieta(random);
        case Kind::Brackets:
            return Brackets(random, roots, form);
        case Kind::Biquadratic:
            return Biquadratic(random, roots, form);
        case Kind::Substitution:
            return Substitution(random, roots, form);
        case Kind::Product:
            return Product(random, roots, form);
        case Kind::Fractional:
            return Fractional(random, roots);
        case Kind::Inequality:
            return Inequality(random, roots, form);
        case Kind::Intervals:
            return Intervals(random, roots, form);
    }
    return {};
}

}  // namespace morvela::worksheet
