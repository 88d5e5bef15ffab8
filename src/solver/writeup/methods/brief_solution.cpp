/*
 * Solves an equation of the first degree in brief. Terms with the unknown go left and numbers go
 * right, like terms are collected into b·x = d, and x = d/b is worked out. CollectLinear writes
 * each move as a step into WrittenSteps and returns b, d and whether each was typed as a decimal.
 * SolveBrieflySteps then chooses a case by reading.degree. SolveBriefly adds the matching answer
 * line after those steps.
 */
#include "solver/writeup/methods/brief_solution.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

using equation::Monomial;

struct Sides {
    std::vector<Monomial> left;
    std::vector<Monomial> right;
};

Monomial Opposite(Monomial m) {
    m.coefficient = -m.coefficient;
    return m;
}

// The terms with the unknown to the left, the numbers to the right, each changing its sign as
// it crosses: the right side's numbers first, then those brought over. None when nothing has to
// cross.
std::optional<Sides> Moved(const Sides& written) {
    Sides moved;
    std::vector<Monomial> broughtRight;
    for (const Monomial& m : written.left) {
        (m.power > 0 ? moved.left : broughtRight).push_back(m.power > 0 ? m : Opposite(m));
    }
    const std::size_t stayedLeft = moved.left.size();
    for (const Monomial& m : written.right) {
        (m.power > 0 ? moved.left : moved.right).push_back(m.power > 0 ? Opposite(m) : m);
    }
    // Nothing crossed in either direction, so no move step is written.
    if (broughtRight.empty() && moved.left.size() == stayedLeft) {
        return std::nullopt;
    }
    moved.right.insert(moved.right.end(), broughtRight.begin(), broughtRight.end());
    return moved;
}

// The highest power of the unknown written on either side; 0 when there is none.
int HighestPower(const equation::Reading& reading) {
    int top = 0;
    for (const auto* side : {&reading.left.terms, &reading.right.terms}) {
        for (const Monomial& m : *side) {
            top = std::max(top, m.power);
        }
    }
    return top;
}

// A side of the collected equation: «0 · x» when the unknown of a linear equation cancelled, the
// school's 0 · x = b; «0» when a square cancelled too («0 = 0», never «0 · x² = 0»).
math::Expr CollectedSide(const std::vector<Monomial>& terms, int cancelledPower,
                         std::string_view letter) {
    // cancelledPower is the highest power for the left side and 0 for the right. So «0 · x»
    // appears only on the left, only when collecting emptied it, and only when the highest power
    // was 1.
    if (!terms.empty() || cancelledPower != 1) {
        return TermsFormula(terms, letter);
    }
    return math::Times(math::Number(0), math::Monomial(1, cancelledPower, letter));
}

BigRational SumOf(const std::vector<Monomial>& terms) {
    BigRational sum = 0;
    for (const Monomial& m : terms) {
        sum += m.coefficient;
    }
    return sum;
}

bool AnyDecimal(const std::vector<Monomial>& terms) {
    return std::any_of(terms.begin(), terms.end(), [](const Monomial& m) { return m.decimal; });
}

// x = d/b worked out: «x = 4/2 = 2», «x = −2/3», «x = 1,5 : 0,5 = 3», «x = −1/3 : 1/2 = −2/3».
Runs Quotient(const BigRational& d, bool dDecimal, const BigRational& b, bool bDecimal,
              std::string_view letter) {
    Runs runs = Txt(std::string(letter) + " = ");
    // With whole d and b, FractionSteps gives the written fraction and its reduced value. For
    // example, 4/2 gives «x = 4/2 = 2», while −2/3 is already reduced and gives «x = −2/3».
    if (IsWhole(d) && IsWhole(b)) {
        bool first = true;
        for (const math::Expr& step : FractionSteps(Num(d), Num(b))) {
            Append(runs, Txt(first ? "" : " = "));
            Append(runs, Print(step));
            first = false;
        }
        return runs;
    }
    Append(runs, Print(math::Number(d, dDecimal)));
    Append(runs, Txt(" : "));
    const math::Expr divisor = math::Number(b, bDecimal);
    // A negative divisor is bracketed, as in «1,5 : (−0,5)».
    Append(runs, b.sign() < 0 ? Join(Txt("("), Print(divisor), Txt(")")) : Print(divisor));
    Append(runs, Txt(" = "));
    // The quotient is written as a decimal when either operand was typed as one.
    Append(runs, Print(math::Number(d / b, dDecimal || bDecimal)));
    return runs;
}

}  // namespace

LinearSides CollectLinear(const equation::Reading& reading, WrittenSteps& steps) {
    const std::string_view letter = reading.unknown;
    const equation::Relation relation = reading.equation.relation;
    const int power = HighestPower(reading);
    const bool hadUnknown = power > 0;
    Sides sides{NonZeroTerms(reading.left.terms), NonZeroTerms(reading.right.terms)};
    if (hadUnknown) {
        if (std::optional<Sides> moved = Moved(sides)) {
            sides = std::move(*moved);
            steps.Add(texts::Fill(texts::kMoveUnknownsLeft, {letter}),
                      TermsEquationRuns(sides.left, sides.right, letter, relation));
        }
    }
    const std::vector<Monomial> left = equation::CollectLikeTerms(sides.left);
    const std::vector<Monomial> right = equation::CollectLikeTerms(sides.right);
    // A collect step is written only when collecting shortened at least one side.
    if (left.size() != sides.left.size() || right.size() != sides.right.size()) {
        steps.Add(texts::kCollectLikeTerms,
                  Chain({CollectedSide(left, power, letter), CollectedSide(right, 0, letter)},
                        RelationBetween(relation)));
    }
    // Without the unknown, the numbers stayed on the left.
    LinearSides out{0, false, SumOf(right), AnyDecimal(right)};
    for (const Monomial& m : left) {
        // After collecting there is at most one term of power 1. Every other left term moves into
        // d with its sign changed. For example, with no unknown, 3 = 5 leaves b = 0 and d = 5 − 3
        // = 2.
        if (m.power == 1) {
            out.b = m.coefficient;
            out.bDecimal = m.decimal;
        } else {
            out.d -= m.coefficient;
            out.dDecimal = out.dDecimal || m.decimal;
        }
    }
    return out;
}

void SolveBriefly(const equation::Reading& reading, WrittenSteps& steps) {
    const std::optional<ExactValue> root = SolveBrieflySteps(reading, steps);
    // There are three answers: the single root; «any number» when every term cancelled to 0 = 0;
    // and «no roots» in every other case without a root.
    if (root) {
        steps.lines.push_back(AnswerLine({*root}, reading.unknown));
    } else if (reading.degree == equation::Degree::AllZero) {
        steps.lines.push_back(
            {LineRole::Answer, Txt(texts::Fill(texts::kAnswerAnyNumber, {reading.unknown}))});
    } else {
        steps.lines.push_back({LineRole::Answer, Txt(texts::kAnswerNoRoots)});
    }
}

std::optional<ExactValue> SolveBrieflySteps(const equation::Reading& reading, WrittenSteps& steps) {
    const std::string_view letter = reading.unknown;
    const LinearSides collected = CollectLinear(reading, steps);
    // CollectLinear runs before the case is chosen, so its move and collect steps are written even
    // when the verdict is «true for every x» or «for no x».
    switch (reading.degree) {
        case equation::Degree::AllZero:
            steps.lines.push_back(StepLine(Txt(texts::Fill(texts::kTrueForEveryX, {letter}))));
            return std::nullopt;
        case equation::Degree::Zero:
            steps.lines.push_back(StepLine(Txt(texts::Fill(texts::kTrueForNoX, {letter}))));
            return std::nullopt;
        case equation::Degree::One:
        case equation::Degree::Two:
        case equation::Degree::Higher:
        case equation::Degree::Fraction:
            break;
    }
    // Collected: b·x = d.
    const BigRational& b = collected.b;
    const BigRational& d = collected.d;
    // When b is 1, the collected line already reads x = d, so no quotient line is added. For
    // example, 2x = 3 writes «x = 3/2» and returns 3/2.
    if (b != 1) {
        steps.lines.push_back(
            StepLine(Quotient(d, collected.dDecimal, b, collected.bDecimal, letter)));
        return RationalValue(d / b, collected.dDecimal || collected.bDecimal);
    }
    return RationalValue(d, collected.dDecimal);
}

}  // namespace morvela::writeup
