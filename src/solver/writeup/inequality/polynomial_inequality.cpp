/*
 * Writes out a polynomial inequality by the interval method. The inequality is first reduced to a
 * polynomial with whole coefficients, and reducible::SolvePolynomial then finds its zeros along
 * with the lines of working. The sign chart is not taken on trust. The zeros are sorted and made
 * distinct, then the polynomial is evaluated exactly at a rational point in each gap between them,
 * and the chart built from these samples must agree with the sampled signs. If the polynomial
 * cannot be reduced, or no sample point can be found, or the signs disagree, the result is a
 * ReadError that quotes where the pupil wrote the highest power.
 */
#include "solver/writeup/inequality/polynomial_inequality.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "reducible/solve.h"
#include "solver/equation/polynomial.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/interval_lines.h"
#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

using algebra::Polynomial;

math::Expr PolynomialFormula(const Polynomial& p, std::string_view letter) {
    std::vector<equation::Monomial> terms;
    // Terms run from the highest power down to the constant, and zero coefficients are left out.
    for (int power = p.Degree(); power >= 0; --power) {
        if (p[power] != 0) {
            terms.push_back({p[power], power, false, {}});
        }
    }
    return TermsFormula(terms, letter);
}

// A long double as the exact rational it is, to 62 bits of its mantissa.
BigRational RationalOf(long double v) {
    int exponent = 0;
    // frexp puts the mantissa in [0.5, 1), so scaling it by 2^62 gives a whole number that fits
    // the long long of llround.
    const long double mantissa = std::frexp(v, &exponent);  // v = mantissa · 2^exponent
    constexpr int kBits = 62;
    BigRational r(BigInt(std::llround(std::ldexp(mantissa, kBits))));
    // Example: v = 3 gives mantissa 0.75 and exponent 2, so r = 3·2^60 and shift = −60, and r /
    // 2^60 = 3 exactly.
    const int shift = exponent - kBits;
    const BigInt power = BigInt(1) << std::abs(shift);
    return shift >= 0 ? r * BigRational(power) : r / BigRational(power);
}

// A rational strictly between two values (either may be none: −∞, +∞), from their decimals and
// checked exactly; none where the decimals cannot tell them apart.
std::optional<BigRational> RationalBetween(const ExactValue* low, const ExactValue* high) {
    long double mid = 0;
    if (low != nullptr && high != nullptr) {
        // Each end is halved before adding, so the sum of two large values cannot overflow.
        mid = low->approx / 2 + high->approx / 2;
    } else if (low != nullptr) {
        // With no upper end, the point is placed at least 1 beyond the lower one, further for
        // large values: low 5 gives 10, low 0.3 gives 1.3.
        mid = low->approx + std::max(1.0L, std::fabs(low->approx));
    } else if (high != nullptr) {
        mid = high->approx - std::max(1.0L, std::fabs(high->approx));
    }
    // If an end is huge, the step can overflow to infinity, and then no rational can be made.
    if (!std::isfinite(mid)) {
        return std::nullopt;
    }
    const BigRational t = RationalOf(mid);
    const ExactValue at = RationalValue(t);
    // The decimals are only approximate, so the point is compared exactly with both ends; if
    // rounding lands it on or past an end, the gap is reported as unresolved.
    if ((low != nullptr && Compare(at, *low) <= 0) ||
        (high != nullptr && Compare(at, *high) >= 0)) {
        return std::nullopt;
    }
    return t;
}

int SignAt(const Polynomial& p, const BigRational& x) {
    return p.At(x).sign();
}

// The zeros ascending and distinct, each with the sign of P on either side deciding whether P
// changes its sign there: multiplicity 1 if it does, 2 if not.
std::optional<SignChart> ChartOfPolynomial(const Polynomial& p, std::vector<ExactValue> zeros) {
    // Sorting and merging equal zeros ensures each gap between neighbours is a real interval.
    std::sort(zeros.begin(), zeros.end(),
              [](const ExactValue& x, const ExactValue& y) { return Compare(x, y) < 0; });
    zeros.erase(std::unique(zeros.begin(), zeros.end(), Same), zeros.end());
    std::vector<int> signs;
    // n distinct zeros leave n + 1 intervals, including the two unbounded ones at the ends.
    for (std::size_t i = 0; i <= zeros.size(); ++i) {
        const ExactValue* low = i == 0 ? nullptr : &zeros[i - 1];
        const ExactValue* high = i == zeros.size() ? nullptr : &zeros[i];
        const std::optional<BigRational> t = RationalBetween(low, high);
        if (!t) {
            return std::nullopt;
        }
        signs.push_back(SignAt(p, *t));
    }
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        // If P has the same sign on both sides of a zero, the zero is marked even; otherwise it is
        // marked odd. ChartOf then reproduces exactly that pattern.
        points.push_back({zeros[i], signs[i] == signs[i + 1] ? 2 : 1, false});
    }
    // The chart is rebuilt from the rightmost sample and the multiplicities, so a mismatch can
    // only come from a sample that was 0.
    SignChart chart = ChartOf(std::move(points), signs.back());
    if (chart.signs != signs) {
        return std::nullopt;  // a sign of 0 inside an interval: a zero the methods missed
    }
    return chart;
}

// The refusal, quoting the highest power where the pupil wrote it.
equation::ReadError NotSolved(const equation::Reading& reading, std::string_view text,
                              std::string_view pattern) {
    const int top = reading.difference.Degree();
    // The whole text is quoted when no term of the top power is found on either side.
    equation::Span where{0, text.size()};
    for (const equation::ExpandedSide* side : {&reading.left, &reading.right}) {
        for (const equation::Monomial& m : side->terms) {
            // If the top power appears in more than one term, the last one found on the right side
            // is the one quoted.
            if (m.power == top) {
                where = m.source;
            }
        }
    }
    return {texts::Fill(pattern, {reading.unknown + equation::SuperscriptText(top),
                                  equation::QuotedPiece(text, where)}),
            where};
}

}  // namespace

std::variant<std::vector<Line>, equation::ReadError> PolynomialInequalityLines(
    const equation::Reading& reading, std::string_view text) {
    const std::string_view letter = reading.unknown;
    // The opening steps and the reduction to whole coefficients come before the interval method,
    // so their lines head the working.
    WrittenSteps steps = OpeningSteps(reading, text);
    const WholePolynomial whole = ReduceToWhole(reading, steps);
    const Polynomial& p = whole.polynomial;
    steps.lines.push_back(StepLine(Txt(texts::kIntervalMethod)));
    steps.lines.push_back(StepLine(
        Join(Txt(texts::kLeftSideZeros), Chain({PolynomialFormula(p, letter), math::Number(0)}))));
    reducible::Namer namer;
    const reducible::Context context{std::string(letter), &namer};
    reducible::Solved solved;
    try {
        // SolvePolynomial signals failure by throwing NotReducible, and its reason chooses which
        // refusal text the pupil sees.
        solved = reducible::SolvePolynomial(p, context);
    } catch (const reducible::NotReducible& why) {
        return NotSolved(reading, text,
                         why.reason == reducible::NotReducible::Reason::NumbersTooLarge
                             ? texts::kInequalityNumbersTooLarge
                             : texts::kInequalityNotReducible);
    }
    // Names are assigned only once solving has finished, across the lines and the roots together.
    namer.Name(solved.lines, solved.roots, letter);
    for (Line& line : solved.lines) {
        steps.lines.push_back(std::move(line));
    }
    const std::optional<SignChart> chart = ChartOfPolynomial(p, solved.roots);
    if (!chart) {
        // A chart that cannot be confirmed is reported with the numbers-too-large text.
        return NotSolved(reading, text, texts::kInequalityNumbersTooLarge);
    }
    const Relation relation = whole.relation;
    for (Line& line : IntervalLines(*chart, {relation, letter, IntervalSide::Kind::Polynomial,
                                             WrittenInDecimals(chart->points)})) {
        steps.lines.push_back(std::move(line));
    }
    steps.lines.push_back(
        SetAnswerLine(SolutionOf(*chart, relation), letter, AnswerInDecimals(chart->points)));
    return std::move(steps.lines);
}

}  // namespace morvela::writeup
