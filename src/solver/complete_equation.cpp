/*
 * Fills a SolutionSheet for a complete quadratic: the restated equation, the discriminant worked
 * out step by step, a verdict from the discriminant's sign, then two formula rows, one row or
 * none. The roots those rows print are returned in the SolvedEquation, together with the verdict.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "solver/equation_cases.h"
#include "solver/equation_text.h"
#include "solver/number_text.h"
#include "solver/roots.h"
#include "solver/texts.h"

namespace morvela {
namespace {

std::string RestatedEquation(float a, float b, float c) {
    return SquareTerm(a) + SignWord(b) + LinearMagnitude(b) + "x" + SignWord(c) +
           SignedText(Magnitude(c)) + " = 0";
}

std::string DiscriminantLine(float a, float b, float c, double delta) {
    // −4ac and b² are both formed in double from the float coefficients. Negative coefficients and
    // a negative product are put in brackets where they appear.
    double product = (a * -4.0) * c;
    return "D = " + Parenthesized(PlainText(b), b < 0) + std::string(SquareMark) + " - 4 * " +
           Parenthesized(PlainText(a), a < 0) + " * " + Parenthesized(PlainText(c), c < 0) + " = " +
           PlainText(static_cast<double>(b) * b) + " + " +
           Parenthesized(PlainStoredText(product), product < 0) + " = " + PlainText(delta);
}

// The square root of D as the numerators write it: its digits when they are exact (" 7" for 49,
// " 2.5" for 6.25), otherwise the radical " √5". The bool tells which. Exactness is judged
// against the double-precision discriminant, so a D with more digits than single precision
// keeps (1599999996) is never shown with a rounded root as if it were exact.
std::pair<std::string, bool> RootOfDiscriminant(const Discriminant& d) {
    // The root's float digits are read back, skipping the leading character, and squared in
    // double. Only a square exactly equal to D lets the digits stand: 49 gives 7, and 7·7 = 49.
    // For 2, the printed digits do not square back to 2, so the radical is shown instead.
    if (SingleHolds(d.exact)) {
        std::string digits = SignedText(static_cast<float>(std::sqrt(d.exact)));
        double shown = 0;
        std::from_chars(digits.data() + 1, digits.data() + digits.size(), shown);
        if (shown * shown == d.exact) {
            return {digits, false};
        }
    }
    return {" \u221A" + PlainStoredText(d.exact), true};
}

// Both rows of the formula; returns the roots they print, the smaller first.
std::vector<double> ShowTwoRoots(SolutionSheet& sheet, float a, float b, float c,
                                 const Discriminant& d) {
    auto [root, radical] = RootOfDiscriminant(d);
    RootPair x = ComputeRoots(a, b, c, d.exact);
    std::string minusB = SignedText(-b);
    std::string denominator = PlainStoredText(2.0 * a);
    // The first row is the «+» branch. When a is negative its value is the smaller root, so the
    // return sorts the two stored values rather than keeping row order.
    sheet.show(Slot::FirstLeft, "x =");
    sheet.show(Slot::FirstNumerator, minusB + " +" + root);
    sheet.show(Slot::FirstBar);
    sheet.show(Slot::FirstDenominator, denominator);
    sheet.show(Slot::FirstValue, "= " + SignedStoredText(x.plus));
    sheet.show(Slot::SecondLeft, "x =");
    sheet.show(Slot::SecondNumerator, minusB + " -" + root);
    sheet.show(Slot::SecondBar);
    sheet.show(Slot::SecondDenominator, denominator);
    sheet.show(Slot::SecondValue, "= " + SignedStoredText(x.minus));
    if (radical) {
        sheet.show(Slot::RoundingNote, std::string(texts::kRoundedRootNote));
    }
    const double plus = StoredValue(x.plus), minus = StoredValue(x.minus);
    return {std::min(plus, minus), std::max(plus, minus)};
}

double ShowOneRoot(SolutionSheet& sheet, float a, float b) {
    // With one root the formula reduces to −b/(2a), computed in double. The numerator row shows −b
    // with no radical.
    const double x = -static_cast<double>(b) / (2.0 * a);
    sheet.show(Slot::FirstLeft, "x =");
    sheet.show(Slot::FirstNumerator, PlainText(-b));
    sheet.show(Slot::FirstBar);
    sheet.show(Slot::FirstDenominator, PlainStoredText(2.0 * a));
    sheet.show(Slot::FirstValue, "= " + SignedStoredText(x));
    return StoredValue(x);
}

}  // namespace

SolvedEquation SolveComplete(float a, float b, float c) {
    Discriminant d = ComputeDiscriminant(a, b, c);
    SolvedEquation solved;
    solved.kind = EquationKind::Complete;
    solved.verdict = DiscriminantSign(d);
    SolutionSheet& sheet = solved.sheet;
    sheet.show(Slot::Equation, RestatedEquation(a, b, c));
    sheet.show(Slot::Discriminant, DiscriminantLine(a, b, c, d.exact));
    // A verdict of 1, 0 or anything else picks two roots, one root or none; with none, roots stays
    // empty.
    switch (solved.verdict) {
        case 1:
            sheet.show(Slot::Verdict, std::string(texts::kVerdictTwoRoots));
            solved.roots = ShowTwoRoots(sheet, a, b, c, d);
            break;
        case 0:
            sheet.show(Slot::Verdict, std::string(texts::kVerdictOneRoot));
            solved.roots = {ShowOneRoot(sheet, a, b)};
            break;
        default:
            sheet.show(Slot::Verdict, std::string(texts::kVerdictNoRoots));
            break;
    }
    // Factoring is offered only when the verdict is not negative.
    sheet.factorEnabled = solved.verdict >= 0;
    return solved;
}

}  // namespace morvela
