/*
 * Writes the short solution of an equation that reduces to b·x = d. Terms with the unknown move
 * left and numbers move right with their signs changed, then like terms are collected. After that
 * the all-true and no-root cases are stated, or x is worked out as a quotient and given in the
 * answer. Each of the moving, collecting and dividing steps is written only when it changes
 * something.
 */
#include "solver/writeup/brief_solution.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/polynomial_runs.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

using equation::Monomial;

struct Sides {
    std::vector<Monomial> left;
    std::vector<Monomial> right;
};

Monomial Negated(Monomial m) {
    m.coefficient = -m.coefficient;
    return m;
}

// The terms with the unknown to the left, the numbers to the right, each changing its sign as
// it crosses: the right side's numbers first, then those brought over. None when nothing has to
// cross.
std::optional<Sides> Moved(const Sides& written) {
    Sides moved;
    std::vector<Monomial> broughtRight;
    // On the left side, terms with x stay as they are, and numbers are queued negated to go right.
    for (const Monomial& m : written.left) {
        (m.power > 0 ? moved.left : broughtRight).push_back(m.power > 0 ? m : Negated(m));
    }
    const std::size_t stayedLeft = moved.left.size();
    // On the right side, numbers stay, and terms with x go left negated, after the left side's own
    // x-terms.
    for (const Monomial& m : written.right) {
        (m.power > 0 ? moved.left : moved.right).push_back(m.power > 0 ? Negated(m) : m);
    }
    // Example: 2x + 3 = 7 needs a move, while 2x = 7 needs none and gives no line.
    if (broughtRight.empty() && moved.left.size() == stayedLeft) {
        return std::nullopt;
    }
    // The right side's own numbers come first, then those brought over; e.g. 3x − 4 = x + 6
    // becomes 3x − x = 6 + 4.
    moved.right.insert(moved.right.end(), broughtRight.begin(), broughtRight.end());
    return moved;
}

bool HasUnknown(const std::vector<Monomial>& terms) {
    return std::any_of(terms.begin(), terms.end(), [](const Monomial& m) { return m.power > 0; });
}

// A side of the collected equation: «0 · x» when the unknown was there and cancelled.
Runs CollectedSide(const std::vector<Monomial>& terms, bool hadUnknown) {
    // Example: x + 2 = x + 5 collects to «0 · x = 3». The right side is always passed false, so it
    // never takes this form.
    return terms.empty() && hadUnknown ? Txt("0 \u00B7 x") : MonomialRuns(terms);
}

BigRational Sum(const std::vector<Monomial>& terms) {
    BigRational sum = 0;
    for (const Monomial& m : terms) {
        sum += m.coefficient;
    }
    return sum;
}

bool AnyDecimal(const std::vector<Monomial>& terms) {
    return std::any_of(terms.begin(), terms.end(), [](const Monomial& m) { return m.decimal; });
}

// x = d/b worked out: «x = 4/2 = 2», «x = -2/3», «x = 1,5 : 0,5 = 3», «x = -1/3 : 1/2 = -2/3».
Runs Quotient(const BigRational& d, bool dDecimal, const BigRational& b, bool bDecimal) {
    const BigRational x = d / b;
    // For two whole numbers, only the value is written when the fraction is in lowest terms with a
    // positive divisor, e.g. x = -2/3. Otherwise the fraction is written and then its value: 4/2
    // gives «x = 4/2 = 2».
    if (denominator(d) == 1 && denominator(b) == 1) {
        const BigInt& top = numerator(d);
        const BigInt& bottom = numerator(b);
        if (bottom > 0 && gcd(top, bottom) == 1) {
            return Join({Txt("x = "), NumberRuns(x)});
        }
        Runs written{FractionRun(Txt(IntText(top)), Txt(IntText(bottom)))};
        return Join({Txt("x = "), written, Txt(" = "), NumberRuns(x)});
    }
    Runs divisor = NumberRuns(b, bDecimal);
    // A negative divisor is bracketed after the colon, as in «: (−0,5)».
    if (b.sign() < 0) {
        divisor = Join({Txt("("), divisor, Txt(")")});
    }
    return Join({Txt("x = "), NumberRuns(d, dDecimal), Txt(" : "), divisor, Txt(" = "),
                 NumberRuns(x, dDecimal || bDecimal)});
}

}  // namespace

void SolveBriefly(const equation::Reading& reading, WrittenSteps& steps) {
    // hadUnknown is taken before terms are filtered and moved, so a side whose x-terms cancel
    // still shows «0 · x».
    const bool hadUnknown = HasUnknown(reading.left.terms) || HasUnknown(reading.right.terms);
    Sides sides{NonZeroTerms(reading.left.terms), NonZeroTerms(reading.right.terms)};
    if (hadUnknown) {
        if (std::optional<Sides> moved = Moved(sides)) {
            sides = std::move(*moved);
            steps.Add(texts::kMoveUnknownsLeft, EquationRuns(sides.left, sides.right));
        }
    }
    const std::vector<Monomial> left = equation::CollectLikeTerms(sides.left);
    const std::vector<Monomial> right = equation::CollectLikeTerms(sides.right);
    // The collecting line appears only when terms were merged on at least one side.
    if (left.size() != sides.left.size() || right.size() != sides.right.size()) {
        steps.Add(texts::kCollectLikeTerms,
                  Join({CollectedSide(left, hadUnknown), Txt(" = "), CollectedSide(right, false)}));
    }

    std::string answer(texts::kAnswer);
    switch (reading.degree) {
        case equation::Degree::AllZero:
            steps.lines.push_back(RunsLine(LineRole::Step, Txt(texts::kTrueForEveryX)));
            steps.lines.push_back(
                RunsLine(LineRole::Answer, Txt(answer + "x" + std::string(texts::kAnyNumber))));
            return;
        case equation::Degree::Zero:
            steps.lines.push_back(RunsLine(LineRole::Step, Txt(texts::kTrueForNoX)));
            steps.lines.push_back(RunsLine(LineRole::Answer, Txt(texts::kAnswerNoRoots)));
            return;
        case equation::Degree::One:
        case equation::Degree::Two:
            break;
    }
    // Collected: b·x = d.
    const BigRational b = left.front().coefficient;
    const BigRational d = Sum(right);
    // With b = 1 the quotient line is skipped because d is already x. Example: 3x = 6 writes «x =
    // 6/3 = 2» and then the answer.
    if (b != 1) {
        steps.lines.push_back(
            RunsLine(LineRole::Step, Quotient(d, AnyDecimal(right), b, left.front().decimal)));
    }
    steps.lines.push_back(
        RunsLine(LineRole::Answer, Join({Txt(answer + "x = "), AnswerRuns(d / b)})));
}

}  // namespace morvela::writeup
