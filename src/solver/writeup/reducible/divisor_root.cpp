// A rational root found the way a pupil finds it: the divisors of the free term (and of the
// leading coefficient, when it is not 1) listed, the candidates tried in turn, 1, −1, 2, −2, …,
// up to the first root, the polynomial divided by x − r with Horner's scheme (once more in a next
// row for each time the quotient has the root again), and the product solved. A free term with
// too many divisors, or a root far down the list, is found on one line as a pupil would state it.
#include <algorithm>
#include <numeric>

#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"
#include "solver/writeup/render/table_text.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;

// What a pupil lists and tries: the divisors of numbers up to a million, at most this many
// candidates, and this many values that are not roots.
constexpr long long kMaxListedNumber = 1'000'000;
constexpr std::size_t kMaxDivisorBits = 256;  // about 77 digits
constexpr std::size_t kMaxCandidates = 24;
constexpr std::size_t kMaxTried = 8;

// The positive divisors of n ≥ 1, ascending; none when n is past what is listed.
std::vector<long long> DivisorsOf(const BigInt& n) {
    if (n < 1 || n > kMaxListedNumber) {
        return {};
    }
    const long long m = n.convert_to<long long>();
    std::vector<long long> low;
    std::vector<long long> high;
    for (long long d = 1; d * d <= m; ++d) {
        if (m % d == 0) {
            low.push_back(d);
            if (d * d != m) {
                high.push_back(m / d);
            }
        }
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

// The positive candidates p/q in the order they are tried: by numerator, then denominator.
std::vector<BigRational> PositiveCandidates(const std::vector<long long>& numerators,
                                            const std::vector<long long>& denominators) {
    std::vector<BigRational> out;
    for (long long p : numerators) {
        for (long long q : denominators) {
            if (std::gcd(p, q) == 1) {
                out.emplace_back(p, q);
            }
        }
    }
    return out;
}

// The terms' values at x = v, as a pupil adds them: «1 + 2 − 5 − 6».
math::Expr WorkedValue(const Polynomial& p, const BigRational& v) {
    std::vector<BigRational> values;
    BigRational power = 1;
    for (int k = 0; k <= p.Degree(); ++k) {
        if (p[k] != 0) {
            values.push_back(Product(p[k], power));
        }
        power = Product(power, v);
    }
    std::reverse(values.begin(), values.end());
    return math::WorkedSum(values);
}

Runs ListedWithSigns(const std::vector<BigRational>& values, bool signs) {
    Runs runs;
    for (const BigRational& v : values) {
        Append(runs, Txt(runs.empty() ? "" : ", "));
        Append(runs, Txt(signs ? "\u00B1" : ""));
        Append(runs, Print(math::Number(v)));
    }
    Append(runs, Txt("."));
    return runs;
}

std::vector<BigRational> AsRationals(const std::vector<long long>& values) {
    return {values.begin(), values.end()};
}

Line DivisorsLine(std::string_view lead, const BigRational& of,
                  const std::vector<long long>& divisors, bool signs) {
    Runs runs = Txt(lead);
    Append(runs, Print(math::Number(of)));
    Append(runs, Txt(": "));
    Append(runs, ListedWithSigns(AsRationals(divisors), signs));
    return StepLine(std::move(runs));
}

// «При x = v: … = P(v)», then « ≠ 0» or «, значит, x = v — корень.».
Line TriedLine(const Polynomial& p, const BigRational& v, const Context& context) {
    const BigRational value = p.At(v);
    Runs runs = Txt(texts::kAtValue);
    Append(runs, Chain({Unknown(context), math::Number(v)}));
    Append(runs, Txt(": "));
    Append(runs, Chain({WorkedValue(p, v), math::Number(value)}));
    if (value != 0) {
        Append(runs, Txt(texts::kNotZero));
        return StepLine(std::move(runs));
    }
    Append(runs, Txt(texts::kSoIsRoot));
    Append(runs, Chain({Unknown(context), math::Number(v)}));
    Append(runs, Txt(texts::kIsRoot));
    return StepLine(std::move(runs));
}

// The root stated on one line, the way of a list too long to write out.
Line FoundLine(const Polynomial& p, const BigRational& r, const Context& context) {
    Runs runs = Txt(IsWhole(r) ? texts::kRootAmongDivisors : texts::kRootAmongFractions);
    Append(runs, Chain({Unknown(context), math::Number(r)}));
    Append(runs, Txt(texts::kBecause));
    Append(runs, Chain({WorkedValue(p, r), math::Number(0)}));
    Append(runs, Txt("."));
    return StepLine(std::move(runs));
}

// The candidates listed and tried up to the root r, the one the order tries first.
std::vector<Line> SearchLines(const Polynomial& p, const BigRational& r, const Context& context) {
    const std::vector<long long> free = DivisorsOf(Abs(Num(p[0])));
    const std::vector<long long> leading = DivisorsOf(Num(p.Leading()));
    const std::vector<BigRational> candidates = PositiveCandidates(free, leading);
    const auto root = std::find(candidates.begin(), candidates.end(), r < 0 ? BigRational(-r) : r);
    const std::size_t tried =
        2 * static_cast<std::size_t>(root - candidates.begin()) + (r < 0 ? 1 : 0);
    if (free.empty() || leading.empty() || candidates.size() > kMaxCandidates ||
        root == candidates.end() || tried > kMaxTried) {
        return {FoundLine(p, r, context)};
    }
    std::vector<Line> lines{DivisorsLine(texts::kFreeTermDivisors, p[0], free, true)};
    if (leading.size() > 1) {
        lines.push_back(DivisorsLine(texts::kLeadingDivisors, p.Leading(), leading, false));
        lines.push_back(
            StepLine(Join(Txt(texts::kRootAmongNumbers), ListedWithSigns(candidates, true))));
    }
    for (auto c = candidates.begin(); c <= root; ++c) {
        for (const BigRational& v : {*c, BigRational(-*c)}) {
            lines.push_back(TriedLine(p, v, context));
            if (v == r) {
                return lines;
            }
        }
    }
    return lines;
}

// Horner's scheme dividing p by x − r `times` times: the coefficients, highest first, then a
// row for each division, which divides the row above without its remainder.
Table HornerTable(const Polynomial& p, const BigRational& r, int times,
                  std::vector<BigRational>& quotient) {
    std::vector<BigRational> above(p.Coefficients().rbegin(), p.Coefficients().rend());
    Table table;
    std::vector<Runs>& top = table.rows.emplace_back(1, Runs{});
    for (const BigRational& k : above) {
        top.push_back(Print(math::Number(k)));
    }
    for (int i = 0; i < times; ++i) {
        std::vector<BigRational> row;
        for (const BigRational& k : above) {
            row.push_back(row.empty() ? k : Sum(k, Product(r, row.back())));
        }
        std::vector<Runs>& cells = table.rows.emplace_back(1, Print(math::Number(r)));
        for (const BigRational& b : row) {
            cells.push_back(Print(math::Number(b)));
        }
        row.pop_back();  // the remainder, 0
        above = std::move(row);
    }
    quotient.assign(above.rbegin(), above.rend());
    return table;
}

math::Expr RepeatedFactor(const math::Expr& bracket, int n) {
    return n == 1 ? bracket : math::Power(bracket, n);
}

// (x − r)ⁿ·Q written as a product: «(x + 2)²(2x² − 6x + 5)», «8(x − 1/2)³», «(x − 1)³».
math::Expr RootPowerProduct(const Polynomial& linear, int n, const Polynomial& other,
                            const Context& context) {
    const math::Expr power =
        RepeatedFactor(math::Bracketed(PolynomialFormula(linear, context.letter)), n);
    if (other.Degree() > 0) {
        return math::Times(power, math::Bracketed(PolynomialFormula(other, context.letter)));
    }
    return other[0] == 1 ? power : math::Times(math::Number(other[0]), power);
}

// The rational root a pupil tries first: the smallest numerator, then denominator, positive
// before negative.
BigRational FirstTried(const std::vector<BigRational>& roots) {
    return *std::min_element(roots.begin(), roots.end(), [](const auto& x, const auto& y) {
        const auto key = [](const BigRational& v) {
            return std::make_tuple(Abs(Num(v)), Den(v), v.sign() < 0);
        };
        return key(x) < key(y);
    });
}

// «Разделим многочлен на x + 2 по схеме Горнера:», the table, the root again when it divides
// the quotient too, and «P = (x + 2)²·Q» (for r = p/q, also «= (q·x − p)ⁿ·Q/qⁿ», whole by Gauss's
// lemma). Gives the lines and Q/qⁿ.
std::pair<std::vector<Line>, Polynomial> DivisionLines(const Polynomial& p, const BigRational& r,
                                                       int times, const Context& context) {
    const math::Expr byRoot = PolynomialFormula(Polynomial::Linear(r), context.letter);
    std::vector<Line> lines{
        StepLine(Join(Txt(texts::kDividePolynomial), Print(byRoot), Txt(texts::kHornerScheme)))};
    std::vector<BigRational> rowQuotient;
    lines.push_back(TableLine(HornerTable(p, r, times, rowQuotient)));
    if (times > 1) {
        lines.push_back(StepLine(
            Join(Chain({Unknown(context), math::Number(r)}),
                 Txt(times == 2 ? texts::kRootOfQuotient : texts::kRootOfQuotients), Print(byRoot),
                 Txt(times == 2 ? texts::kOnceMore : texts::kInEveryNextRow))));
    }
    const Polynomial fromRows(std::move(rowQuotient));
    const Polynomial rest =
        fromRows.Scaled(BigRational(1, pow(Den(r), static_cast<unsigned>(times))));
    std::vector<math::Expr> chain{
        PolynomialFormula(p, context.letter),
        RootPowerProduct(Polynomial::Linear(r), times, fromRows, context)};
    if (!IsWhole(r)) {
        chain.push_back(RootPowerProduct(Polynomial({-Num(r), Den(r)}), times, rest, context));
    }
    lines.push_back(StepLine(Chain(chain)));
    return {std::move(lines), rest};
}

}  // namespace

std::optional<Solved> SolveByDivisorRoot(const Polynomial& p, const Context& context) {
    // Divisors of numbers of hundreds of digits are no school's way, and finding the rational
    // roots of such a polynomial exactly takes seconds: refused as numbers too large.
    for (const BigRational& k : p.Coefficients()) {
        if (Bits(Num(k)) > kMaxDivisorBits) {
            throw NotReducible{NotReducible::Reason::NumbersTooLarge};
        }
    }
    const std::vector<BigRational> roots = algebra::RationalRoots(p);
    if (roots.empty()) {
        return std::nullopt;
    }
    const BigRational r = FirstTried(roots);
    const int times = algebra::Multiplicity(p, r);
    Solved out;
    out.lines = SearchLines(p, r, context);
    auto [division, rest] = DivisionLines(p, r, times, context);
    out.lines.insert(out.lines.end(), std::make_move_iterator(division.begin()),
                     std::make_move_iterator(division.end()));

    const Polynomial divisor({-Num(r), Den(r)});  // q·x − p
    const math::Expr divisorFormula = PolynomialFormula(divisor, context.letter);
    const Factor linear{
        times == 1 ? divisorFormula : RepeatedFactor(math::Bracketed(divisorFormula), times),
        divisor, nullptr};
    if (rest.Degree() > 0) {
        Solved product = SolveProduct(
            {linear, {PolynomialFormula(rest, context.letter), rest, nullptr}}, context);
        out.lines.insert(out.lines.end(), std::make_move_iterator(product.lines.begin()),
                         std::make_move_iterator(product.lines.end()));
        out.roots = std::move(product.roots);
        return out;
    }
    // (q·x − p)ⁿ = 0 alone.
    const ExactValue root = RationalValue(r);
    out.lines.push_back(StepLine(Chain({linear.written, math::Number(0)})));
    out.lines.push_back(StepLine(Chain({math::Letter(NameOf(context, root)), root.written})));
    out.roots = {root};
    return out;
}

}  // namespace morvela::writeup::reducible
