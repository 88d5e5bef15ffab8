#include "solver/writeup/exact_roots.h"

#include "solver/texts.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

const std::string kSquare = "\u00B2";
const std::string kX1 = "x\u2081";
const std::string kX2 = "x\u2082";

Line StepLine(Runs runs) {
    return {LineRole::Step, std::move(runs)};
}

Runs SquareOf(Int v) {
    return Txt((v < 0 ? "(" + IntText(v) + ")" : IntText(v)) + kSquare);
}

Int ToInteger(const Rational& v) {
    if (!v.isInteger()) {
        throw ExactOverflow{};  // cannot happen after scaling by the common denominator
    }
    return v.num();
}

Int Lcm(Int x, Int y) {
    return CheckedMul(x / Gcd(x, y), y);
}

int Sign(Int v) {
    return (v > 0) - (v < 0);
}

std::string_view Verdict(int sign) {
    return sign > 0   ? texts::kExactTwoRoots
           : sign < 0 ? texts::kExactNoRoots
                      : texts::kExactOneRoot;
}

// A pair of rationals lower <= upper as a surd with m = 1.
Surd PairOf(const Rational& lower, const Rational& upper) {
    Rational mid = (lower + upper) / Rational(2);
    Rational half = (upper - lower) / Rational(2);
    Int r = Lcm(mid.den(), half.den());
    return Surd{ToInteger(mid * Rational(r)), ToInteger(half * Rational(r)), 1, r};
}

ExactRoots TwoRoots(const Surd& s) {
    ExactRoots roots;
    roots.kind = ExactRoots::Kind::Two;
    roots.two = s;
    return roots;
}

ExactRoots OneRoot(const Rational& x) {
    ExactRoots roots;
    roots.kind = ExactRoots::Kind::One;
    roots.one = x;
    return roots;
}

// "x₁ = (1 - √13)/3 ≈ -0,8685171" and its partner, or "x₁ = -2" for rational roots.
void RootLines(std::vector<Line>& lines, const Surd& s) {
    for (int sign : {-1, 1}) {
        Runs runs = Join({Txt((sign < 0 ? kX1 : kX2) + " = "), SurdRuns(s, sign)});
        if (!s.rational()) {
            runs.push_back(TextRun(" \u2248 " + ApproximateText(Approximate(s, sign))));
        }
        lines.push_back(StepLine(std::move(runs)));
    }
}

// A numerator over S, or the numerator alone when S is 1.
Runs OverDenominator(Runs numerator, Int S) {
    return S == 1 ? numerator : Runs{FractionRun(std::move(numerator), IntRuns(S))};
}

// The roots of (P ± √R)/S worked out: for R = 0 the one root, for a square R each root as a
// fraction reduced, otherwise the ± form with the root taken apart and the factor cancelled.
// `formula` is written before the numbers when not empty: "(-k ± √D₁)/a".
ExactRoots FormulaLines(std::vector<Line>& lines, Int P, Int R, Int S, const Runs& formula,
                        const Runs& zeroFormula, bool rootLines) {
    if (R < 0) {
        return {};
    }
    if (R == 0) {
        Runs runs = Txt("x = ");
        if (!zeroFormula.empty()) {
            runs = Join({runs, zeroFormula, Txt(" = ")});
        }
        lines.push_back(StepLine(Join({runs, FractionChain(P, S)})));
        return OneRoot(Rational::Of(P, S));
    }
    PlusMinusSteps steps = SimplifyPlusMinus(P, R, S);
    if (steps.simplified.rational()) {
        Int k = steps.simplified.q;
        // With a positive denominator the "−" numerator gives the smaller root.
        int lowerSign = S > 0 ? -1 : 1;
        for (int sign : {lowerSign, -lowerSign}) {
            Int numerator = sign < 0 ? CheckedSub(P, k) : CheckedAdd(P, k);
            Runs written =
                OverDenominator(Txt(IntText(P) + (sign < 0 ? " - " : " + ") + IntText(k)), S);
            const std::string& name = sign == lowerSign ? kX1 : kX2;
            lines.push_back(StepLine(
                Join({Txt(name + " = "), written, Txt(" = "), FractionChain(numerator, S)})));
        }
        return TwoRoots(steps.reduced);
    }
    Runs runs = Txt("x = ");
    if (!formula.empty()) {
        runs = Join({runs, formula, Txt(" = ")});
    }
    runs = Join({runs, OverDenominator(
                           Join({IntRuns(P), Txt(" \u00B1 "), Runs{RadicalRun(IntRuns(R))}}), S)});
    if (steps.rootTakenApart()) {
        runs = Join({runs, Txt(" = "), SurdRuns(steps.simplified, 0)});
    }
    if (steps.cancelled()) {
        runs = Join({runs, Txt(" = "), SurdRuns(steps.reduced, 0)});
    }
    lines.push_back(StepLine(std::move(runs)));
    if (rootLines) {
        RootLines(lines, steps.reduced);
    }
    return TwoRoots(steps.reduced);
}

// D = B² - 4 · A · C = B² + (-4AC) = D, in the manner of the sheet's discriminant line.
Line DiscriminantLine(Int A, Int B, Int C, Int D) {
    Int minus4AC = CheckedMul(CheckedMul(-4, A), C);
    return StepLine(
        Join({Txt("D = "), SquareOf(B), Txt(" - 4 \u00B7 "), ParenthesizedIfNegative(A),
              Txt(" \u00B7 "), ParenthesizedIfNegative(C), Txt(" = "), IntRuns(CheckedMul(B, B)),
              Txt(" + "), ParenthesizedIfNegative(minus4AC), Txt(" = "), IntRuns(D)}));
}

// The shorter formula for an even b: k = b/2, D₁ = k² − ac, x = (−k ± √D₁)/a.
void SecondWay(std::vector<Line>& lines, Int a, Int b, Int c) {
    const std::string d1 = "D\u2081";
    Int k = b / 2;
    Int minusAC = CheckedMul(-a, c);
    Int D1 = CheckedAdd(CheckedMul(k, k), minusAC);
    lines.push_back({LineRole::Heading, Txt(texts::kSecondWayHeading)});
    lines.push_back(StepLine(
        Join({Txt("k = "), Runs{FractionRun(Txt("b"), Txt("2"))}, Txt(" = " + IntText(k))})));
    lines.push_back(
        StepLine(Join({Txt(d1 + " = k" + kSquare + " - ac = "), SquareOf(k), Txt(" - "),
                       ParenthesizedIfNegative(a), Txt(" \u00B7 "), ParenthesizedIfNegative(c),
                       Txt(" = "), IntRuns(CheckedMul(k, k)), Txt(" + "),
                       ParenthesizedIfNegative(minusAC), Txt(" = "), IntRuns(D1)})));
    if (D1 < 0) {
        lines.push_back(StepLine(Txt(d1 + std::string(texts::kNoRootsAfterD1))));
        return;
    }
    Runs formula{FractionRun(Join({Txt("-k \u00B1 "), Runs{RadicalRun(Txt(d1))}}), Txt("a"))};
    Runs zeroFormula = Join({Txt("-"), Runs{FractionRun(Txt("k"), Txt("a"))}});
    FormulaLines(lines, -k, D1, a, formula, zeroFormula, false);
}

}  // namespace

ExactPart CompleteEquationPart(const Coefficients& k, const SolvedEquation& solved) {
    ExactPart part;
    Int n = Lcm(Lcm(k.a.den(), k.b.den()), k.c.den());
    Int A = ToInteger(k.a * Rational(n)), B = ToInteger(k.b * Rational(n)),
        C = ToInteger(k.c * Rational(n));
    Int D = CheckedSub(CheckedMul(B, B), CheckedMul(CheckedMul(4, A), C));
    bool singleExact =
        SameAsSingle(k.a, solved.a) && SameAsSingle(k.b, solved.b) && SameAsSingle(k.c, solved.c);
    if (n > 1 || !singleExact) {
        std::string lead = n > 1 ? std::string(texts::kMultiplyBothSidesBy) + IntText(n) + ": "
                                 : std::string(texts::kWithoutRounding);
        part.lines.push_back(StepLine(Txt(lead + IntegerEquation(A, B, C))));
        part.lines.push_back(DiscriminantLine(A, B, C, D));
    }
    if (Sign(D) != solved.verdict) {
        part.lines.push_back({LineRole::Note, Txt(std::string(texts::kOtherVerdictWithoutRounding) +
                                                  std::string(Verdict(Sign(D))))});
    }
    Runs zeroFormula = Join({Txt("-"), Runs{FractionRun(Txt("b"), Txt("2a"))}});
    part.roots = FormulaLines(part.lines, -B, D, CheckedMul(2, A), {}, zeroFormula, true);
    if (n == 1 && B % 2 == 0) {
        SecondWay(part.lines, A, B, C);
    }
    return part;
}

ExactPart BZeroPart(const Coefficients& k) {
    ExactPart part;
    Rational q = -k.c / k.a;
    if (q.sign() < 0) {
        return part;
    }
    // ±√(P/Q) = ±√(PQ)/Q, then taken apart and cancelled.
    PlusMinusSteps steps = SimplifyPlusMinus(0, CheckedMul(q.num(), q.den()), q.den());
    Runs runs = Join({Txt("x = \u00B1"), Runs{RadicalRun(RationalRuns(q))}});
    if (!(q.isInteger() && steps.reduced == Surd{0, 1, q.num(), 1})) {
        runs = Join({runs, Txt(" = "), SurdRuns(steps.reduced, 0)});
    }
    part.lines.push_back(StepLine(std::move(runs)));
    RootLines(part.lines, steps.reduced);
    part.roots = TwoRoots(steps.reduced);
    return part;
}

ExactPart CZeroPart(const Coefficients& k) {
    ExactPart part;
    Rational other = -k.b / k.a;
    Runs otherRuns = k.a.isInteger() && k.b.isInteger() ? FractionChain(-k.b.num(), k.a.num())
                                                        : RationalRuns(other);
    bool zeroFirst = other.sign() > 0;
    part.lines.push_back(StepLine(Join({Txt(kX1 + " = "), zeroFirst ? Txt("0") : otherRuns})));
    part.lines.push_back(StepLine(Join({Txt(kX2 + " = "), zeroFirst ? otherRuns : Txt("0")})));
    part.roots = TwoRoots(zeroFirst ? PairOf(Rational(0), other) : PairOf(other, Rational(0)));
    return part;
}

ExactPart BCZeroPart() {
    ExactPart part;
    part.lines.push_back(StepLine(Txt("x = 0")));
    part.roots = OneRoot(Rational(0));
    return part;
}

}  // namespace morvela::writeup
