// Two equations whose sum, one or both multiplied by a number first, is the square of a sum or a
// difference equal to a number: «x² + xy = 15; y² + xy = 10» gives «(x + y)² = 25», so
// x + y = −5 or x + y = 5, each with the first equation a simpler system solved in turn;
// «xy = 1; x² + y² = 1» gives «(x − y)² = −1», and the system has no solutions.
#include <optional>
#include <utility>

#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::system {
namespace {

using equation::Bivariate;
using equation::Node;
using equation::NodeKind;

// first + k · second = c · (αx + βy)², the square equal to `value`.
struct SquareWay {
    BigRational k;
    BigRational c;
    BigInt alpha;
    BigInt beta;
    BigRational value;
};

std::optional<BigInt> WholeRoot(const BigInt& n) {
    if (n < 0) {
        return std::nullopt;
    }
    const BigInt root = boost::multiprecision::sqrt(n);
    return root * root == n ? std::optional<BigInt>(root) : std::nullopt;
}

std::optional<BigRational> RationalSquareRoot(const BigRational& v) {
    const std::optional<BigInt> n = WholeRoot(Num(v));
    const std::optional<BigInt> d = WholeRoot(Den(v));
    if (!n || !d) {
        return std::nullopt;
    }
    return BigRational(*n) / BigRational(*d);
}

// The k ≠ 0 for which the terms of the second degree of first + k · second are a square:
// (b₀ + k·b₁)² = 4(a₀ + k·a₁)(c₀ + k·c₁), rational roots only.
std::vector<BigRational> SquareMultipliers(const Bivariate& p0, const Bivariate& p1) {
    const BigRational a0 = p0.At(2, 0), b0 = p0.At(1, 1), c0 = p0.At(0, 2);
    const BigRational a1 = p1.At(2, 0), b1 = p1.At(1, 1), c1 = p1.At(0, 2);
    const BigRational A = b1 * b1 - 4 * a1 * c1;
    const BigRational B = 2 * b0 * b1 - 4 * (a0 * c1 + a1 * c0);
    const BigRational C = b0 * b0 - 4 * a0 * c0;
    std::vector<BigRational> roots;
    if (A == 0) {
        if (B != 0) {
            roots.push_back(-C / B);
        }
    } else if (const std::optional<BigRational> d = RationalSquareRoot(B * B - 4 * A * C)) {
        roots.push_back((-B - *d) / (2 * A));
        if (*d != 0) {
            roots.push_back((-B + *d) / (2 * A));
        }
    }
    std::erase(roots, BigRational(0));
    return roots;
}

// `sum` as c · (αx + βy)² = value.
std::optional<SquareWay> WayOf(const Bivariate& sum, const BigRational& k) {
    const BigRational a = sum.At(2, 0);
    if (sum.Degree() != 2 || !sum.Part(1).IsZero() || a == 0 || sum.At(0, 2) == 0) {
        return std::nullopt;
    }
    const BigRational ratio = sum.At(1, 1) / (2 * a);  // x² + 2rxy + r²y² = (x + ry)²
    SquareWay way{k, a / BigRational(Den(ratio) * Den(ratio)), Den(ratio), Num(ratio), 0};
    way.value = -sum.At(0, 0) / way.c;
    return way;
}

// A square equal to a negative number ends the page at once; then the fewest multiplications.
int CostOf(const SquareWay& way) {
    const int sign = way.value < 0 ? 0 : 8;
    const BigRational& k = way.k;
    return sign + ((k == 1 || k == -1) ? 0 : (IsWhole(k) || IsWhole(1 / k)) ? 1 : 2);
}

// αx + βy as the page writes it.
Node LinearSumNode(const SquareWay& way) {
    return MonomialSum({{{1, 0}, BigRational(way.alpha)}, {{0, 1}, BigRational(way.beta)}});
}

equation::Equation SquareEquation(const SquareWay& way) {
    Node square = equation::Operation(NodeKind::Power,
                                      {equation::Operation(NodeKind::Group, {LinearSumNode(way)})});
    square.exponent = 2;
    square.powerForm = equation::PowerForm::Superscript;
    return {std::move(square), equation::ValueNode(way.value)};
}

}  // namespace

std::optional<Solved> SolveBySquareOfSum(const Equations& system, int depth) {
    if (depth > 0) {
        return std::nullopt;
    }
    std::optional<SquareWay> best;
    for (const BigRational& k : SquareMultipliers(system.polynomial[0], system.polynomial[1])) {
        std::optional<SquareWay> way = WayOf(system.polynomial[0] + system.polynomial[1] * k, k);
        if (way && (way->value < 0 || RationalSquareRoot(way->value)) &&
            (!best || CostOf(*way) < CostOf(*best))) {
            best = std::move(way);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    Solved out;
    // Combine writes the sum as a pupil makes it, a multiple of first + k · second.
    const Bivariate sum = Combine(system, best->k, out.lines);
    best = WayOf(sum, best->k);
    if (best->c != 1) {
        out.lines.push_back(StepLine(
            Join(Txt(texts::kDivideBothSidesBy), Txt(NumberText(best->c, false)), Txt(": "),
                 EquationRunsOf(CollectedEquation(sum * (1 / best->c)), system.Letters()))));
    }
    Runs square = EquationRunsOf(SquareEquation(*best), system.Letters());
    if (best->value < 0) {
        Append(square, Txt(texts::kSystemNegativeSquare));
        out.lines.push_back(StepLine(std::move(square)));
        return out;
    }
    out.lines.push_back(StepLine(std::move(square)));
    const BigRational root = *RationalSquareRoot(best->value);
    const std::vector<BigRational> values =
        root == 0 ? std::vector<BigRational>{0} : std::vector<BigRational>{-root, root};
    const Bivariate linear = Bivariate::Unknown(0) * BigRational(best->alpha) +
                             Bivariate::Unknown(1) * BigRational(best->beta);
    Runs cases;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            Append(cases, Txt(texts::kOr));
        }
        Append(cases, EquationRunsOf(
                          equation::Equation{LinearSumNode(*best), equation::ValueNode(values[i])},
                          system.Letters()));
    }
    out.lines.push_back(StepLine(std::move(cases)));
    for (std::size_t i = 0; i < values.size(); ++i) {
        Equations part;
        part.letters = system.letters;
        part.polynomial = {linear - Bivariate(values[i]), system.polynomial[0]};
        part.written = {equation::Equation{LinearSumNode(*best), equation::ValueNode(values[i])},
                        system.written[0]};
        for (Line& line : values.size() > 1 ? CaseLines(part, i + 1) : SystemLines(part)) {
            out.lines.push_back(std::move(line));
        }
        Solved solved = SolveSystem(part, depth + 1);
        if (!solved.families.empty()) {
            return std::nullopt;
        }
        for (Line& line : solved.lines) {
            out.lines.push_back(std::move(line));
        }
        for (Pair& pair : solved.pairs) {
            out.pairs.push_back(std::move(pair));
        }
    }
    return out;
}

}  // namespace morvela::writeup::system
