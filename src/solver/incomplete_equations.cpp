/*
 * Builds the sheet lines for the three incomplete equations: b = 0, c = 0, and b = c = 0. Each
 * solver fills a SolvedEquation with its kind, a verdict of −1 (no roots), 0 (one root) or 1, the
 * roots, and the sheet slots it shows. Only the b = 0 path reaches ShowRadical, which draws ±√q.
 */
#include <algorithm>
#include <cmath>

#include "solver/equation_cases.h"
#include "solver/equation_text.h"
#include "solver/number_text.h"
#include "solver/texts.h"

namespace morvela {
namespace {

// x = ±√q under the drawn radical; returns the root's magnitude as the sheet keeps it.
double ShowRadical(SolutionSheet& sheet, double radicand) {
    // The root is rounded the way the sheet stores it, so the returned roots equal the number
    // shown after "+/-".
    double root = StoredValue(std::sqrt(radicand));
    sheet.show(Slot::SecondLeft, "x =");
    sheet.show(Slot::RadicalBar);
    sheet.show(Slot::RadicalRise);
    sheet.show(Slot::RadicalTick);
    sheet.show(Slot::Radicand, SignedStoredText(radicand));
    sheet.show(Slot::SecondValue, "= +/- " + SignedStoredText(root));
    return root;
}

}  // namespace

SolvedEquation SolveBZero(float a, float c) {
    const std::string square = SquareTerm(a);
    const std::string magnitudeC = PlainText(Magnitude(c));
    // Moving c across flips its sign, so the right side is written with "-" only when c > 0: 2x² +
    // 8 = 0 becomes 2x² = -8.
    const std::string rhs = c > 0 ? "-" : "";
    // Branch on the double quotient: single precision could round a tiny negative one to -0.
    const double q = StoredValue(-static_cast<double>(c) / a);

    SolvedEquation solved;
    solved.kind = EquationKind::BZero;
    SolutionSheet& sheet = solved.sheet;
    sheet.show(Slot::Equation, square + SignWord(c) + " " + magnitudeC + " = 0");
    sheet.show(Slot::IncompleteRemark);
    sheet.show(Slot::Rearranged, square + " = " + rhs + magnitudeC);
    sheet.show(Slot::FirstLeft, "x" + std::string(SquareMark) + "=");
    sheet.show(Slot::FirstNumerator, rhs + magnitudeC);
    sheet.show(Slot::FirstBar);
    sheet.show(Slot::FirstDenominator, PlainText(a));
    sheet.show(Slot::FirstValue, "= " + SignedStoredText(q));
    // A negative quotient means no real roots. For a = 2, c = -8, q = 8/2 = 4, the root is 2 and
    // the roots are {-2, 2}.
    if (q < 0) {
        sheet.show(Slot::NoRootsRemark);
        solved.verdict = -1;
    } else {
        const double root = ShowRadical(sheet, q);
        solved.verdict = 1;
        solved.roots = {-root, root};
    }
    return solved;
}

SolvedEquation SolveCZero(float a, float b) {
    const std::string prefix = CoefPrefix(a);
    const std::string linearTerm = SignWord(b) + " " + PlainText(Magnitude(b));
    const std::string minusB = PlainText(-b);
    // The quotient is kept unrounded for the sheet's text, and rounded again as stored for the
    // roots below.
    const double other = -static_cast<double>(b) / a;

    SolvedEquation solved;
    solved.kind = EquationKind::CZero;
    solved.verdict = 1;
    // The roots are ordered ascending around zero. For a = 1, b = 3, other = -3, so the roots are
    // {-3, 0}.
    solved.roots = {std::min(0.0, StoredValue(other)), std::max(0.0, StoredValue(other))};
    SolutionSheet& sheet = solved.sheet;
    sheet.show(Slot::Equation, SquareTerm(a) + linearTerm + "x = 0");
    sheet.show(Slot::IncompleteRemark);
    sheet.show(Slot::Rearranged, "x ( " + prefix + "x" + linearTerm + " ) = 0");
    sheet.show(Slot::FirstLeft, "x =");
    sheet.show(Slot::ZeroRoot, "0");
    sheet.show(Slot::LinearEquation, prefix + "x" + linearTerm + " = 0");
    sheet.show(Slot::LinearMoved, prefix + "x = " + minusB);
    sheet.show(Slot::LinearLeft, "x =");
    sheet.show(Slot::LinearNumerator, minusB);
    sheet.show(Slot::LinearBar);
    sheet.show(Slot::LinearDenominator, PlainText(a));
    sheet.show(Slot::LinearValue, "= " + SignedStoredText(other));
    return solved;
}

SolvedEquation SolveBCZero(float a) {
    SolvedEquation solved;
    solved.kind = EquationKind::BCZero;
    // Verdict 0 with the single root 0 matches the one-root remark shown below.
    solved.verdict = 0;
    solved.roots = {0.0};
    SolutionSheet& sheet = solved.sheet;
    sheet.show(Slot::Equation, SquareTerm(a) + " = 0");
    sheet.show(Slot::IncompleteRemark);
    sheet.show(Slot::Verdict, std::string(texts::kOneRootRemark));
    sheet.show(Slot::FirstLeft, "x =");
    sheet.show(Slot::FirstNumerator, "0");
    sheet.show(Slot::FirstBar);
    sheet.show(Slot::FirstDenominator, PlainText(a));
    sheet.show(Slot::FirstValue, "= 0");
    return solved;
}

}  // namespace morvela
