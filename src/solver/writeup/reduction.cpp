/*
 * Turns a parsed equation into the written steps of a solution and brings a quadratic to whole
 * coefficients with a positive leading one. WrittenSteps collects the lines and remembers where
 * the newest equation starts, so LastEquationText can read it back without its lead words.
 * OpeningSteps writes the heading and any bracket-opening step first. ReduceQuadratic then appends
 * to the same WrittenSteps: moving terms to the left, collecting or ordering them, and multiplying
 * or dividing both sides.
 */
#include "solver/writeup/reduction.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/integer.hpp>
#include <iterator>
#include <string>

#include "solver/equation/written_line.h"
#include "solver/texts.h"
#include "solver/writeup/plain_text.h"
#include "solver/writeup/polynomial_runs.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

using equation::Monomial;

// True when the powers never rise from one term to the next; equal neighbouring powers still count
// as ordered.
bool DescendingPowers(const std::vector<Monomial>& terms) {
    return std::is_sorted(terms.begin(), terms.end(),
                          [](const Monomial& x, const Monomial& y) { return x.power > y.power; });
}

// a·x² + b·x + c = 0 with the zero terms left out.
Runs WholeEquationRuns(const std::array<BigInt, 3>& k) {
    return Txt(IntegerEquation(k[0], k[1], k[2]));
}

// The number goes into the lead text, which Add stores as a single run, so LastEquationText skips
// it together with the words.
std::string Lead(std::string_view lead, const BigInt& by) {
    return std::string(lead) + IntText(by) + ": ";
}

}  // namespace

// Keeps the order of the remaining terms; a side whose coefficients are all zero gives an empty
// vector.
std::vector<Monomial> NonZeroTerms(const std::vector<Monomial>& terms) {
    std::vector<Monomial> out;
    std::copy_if(terms.begin(), terms.end(), std::back_inserter(out),
                 [](const Monomial& m) { return m.coefficient.sign() != 0; });
    return out;
}

void WrittenSteps::Heading(Runs equation) {
    // A heading is all equation, so its equation text starts at the first run.
    equationLine_ = lines.size();
    equationFrom_ = 0;
    lines.push_back(RunsLine(LineRole::Equation, std::move(equation)));
}

void WrittenSteps::Add(std::string_view lead, Runs equation) {
    Runs runs{TextRun(std::string(lead))};
    runs.insert(runs.end(), std::make_move_iterator(equation.begin()),
                std::make_move_iterator(equation.end()));
    equationLine_ = lines.size();
    // Run 0 is the lead, so the equation starts at run 1.
    equationFrom_ = 1;
    lines.push_back(RunsLine(LineRole::Step, std::move(runs)));
}

std::string WrittenSteps::LastEquationText() const {
    // Reads the line last recorded by Heading or Add, which is not necessarily the last line in
    // lines; at throws if that index is out of range.
    const Runs& runs = lines.at(equationLine_).runs;
    return LinearText(Runs(runs.begin() + static_cast<std::ptrdiff_t>(equationFrom_), runs.end()));
}

WrittenSteps OpeningSteps(const equation::Reading& reading, std::string_view text) {
    WrittenSteps steps;
    // The standard notation with x, as every line is written until the pupil's letter goes in.
    std::string understood =
        reading.unknown == "x" ? reading.understood : equation::EquationText(reading.equation);
    // When shown, the pupil's own line comes first and the understood form follows as a step.
    if (reading.showUnderstood) {
        steps.Heading(Txt(equation::WrittenLine(text)));
        steps.Add(texts::kUnderstoodAs, {TextRun(std::move(understood))});
    } else {
        steps.Heading({TextRun(std::move(understood))});
    }
    // One step covers both sides and is written when brackets were opened on either side.
    if (reading.left.bracketsOpened || reading.right.bracketsOpened) {
        steps.Add(texts::kOpenBrackets, EquationRuns(reading.left.terms, reading.right.terms));
    }
    return steps;
}

WholeCoefficients ReduceQuadratic(const equation::Reading& reading, WrittenSteps& steps) {
    std::vector<Monomial> left = NonZeroTerms(reading.left.terms);
    const std::vector<Monomial> right = NonZeroTerms(reading.right.terms);
    // Each right-hand term crosses over with its sign flipped, leaving 0 on the right; with an
    // empty right side no step is written.
    if (!right.empty()) {
        for (Monomial m : right) {
            m.coefficient = -m.coefficient;
            left.push_back(std::move(m));
        }
        steps.Add(texts::kMoveAllLeft, EquationRuns(left, {}));
    }

    // Whole coefficients: times the common denominator, over the common factor of the results.
    // On the integers only: rational arithmetic in Boost reduces every result by a gcd.
    const std::array<const BigRational*, 3> read{&reading.a, &reading.b, &reading.c};
    // This is the common denominator of a, b and c; integer coefficients leave it at 1.
    BigInt denominators = 1;
    for (const BigRational* v : read) {
        if (denominator(*v) != 1) {
            denominators = boost::multiprecision::lcm(denominators, denominator(*v));
        }
    }
    std::array<BigInt, 3> whole;
    // gcd with 0 lets the first coefficient seed the factor; if all three are zero it stays 0 and
    // no division step follows.
    BigInt factor = 0;
    // Example: a = 2/3, b = 4/3, c = 2 gives denominators 3, whole 2, 4, 6 and factor 2; the steps
    // then read multiply by 3, then divide by 2, ending at x² + 2x + 3 = 0.
    for (std::size_t i = 0; i < read.size(); ++i) {
        whole[i] = numerator(*read[i]);
        if (denominators != 1) {
            whole[i] *= denominators / denominator(*read[i]);
        }
        factor = boost::multiprecision::gcd(factor, whole[i]);
    }
    int sign = reading.a.sign() < 0 ? -1 : 1;
    // A multiply or divide step rewrites the whole equation in power order, so when one follows, a
    // separate ordering step would only repeat it.
    const bool tidied = denominators > 1 || factor > 1 || sign < 0;

    std::vector<Monomial> collected = equation::CollectLikeTerms(left);
    std::stable_sort(collected.begin(), collected.end(),
                     [](const Monomial& x, const Monomial& y) { return x.power > y.power; });
    // Fewer terms after collecting means like terms were merged, and only then is collecting
    // shown.
    if (collected.size() != left.size()) {
        steps.Add(texts::kCollectLikeTerms, EquationRuns(collected, {}));
    } else if (!DescendingPowers(left) && !tidied) {
        steps.Add(texts::kOrderByPowers, EquationRuns(collected, {}));
    }

    // The common denominator and the common factor have no prime in common, so multiplying by
    // the one and dividing by the other gives whole coefficients without a common factor.
    if (denominators > 1) {
        for (BigInt& v : whole) {
            // The sign of a goes into the multiplier, so one step both clears the fractions and
            // makes the leading coefficient positive; sign then becomes 1 so later steps do not
            // flip it again.
            v *= sign;
        }
        steps.Add(Lead(texts::kMultiplyBothSidesBy, sign * denominators), WholeEquationRuns(whole));
        sign = 1;
    }
    if (factor > 1) {
        for (BigInt& v : whole) {
            // While sign is still -1 the divisor is negative, so dividing also makes a positive.
            v /= sign * factor;
        }
        steps.Add(Lead(texts::kDivideBothSidesBy, sign * factor), WholeEquationRuns(whole));
        sign = 1;
    }
    // Only a negative a with no fractions and no common factor above 1 reaches here, written as
    // multiplying by -1.
    if (sign < 0) {
        for (BigInt& v : whole) {
            v = -v;
        }
        steps.Add(Lead(texts::kMultiplyBothSidesBy, BigInt(-1)), WholeEquationRuns(whole));
    }
    return {whole[0], whole[1], whole[2]};
}

}  // namespace morvela::writeup
