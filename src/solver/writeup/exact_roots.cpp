/*
 * Works out a quadratic's exact solution in big numbers, appending step lines and returning the
 * roots. IntegerFormOf clears denominators by their LCM, and KindOf picks the complete case or an
 * incomplete one. CompleteEquationPart or IncompleteEquationPart then append the lines: the
 * multiplying step, the discriminant, and FormulaLines, which reduces (P ± √R)/S and lists each
 * root. The incomplete cases work on the integer form and end in BZeroPart, CZeroPart or
 * BCZeroPart. SecondFormulaLines repeats the even-b case with D₁ and returns only lines.
 */
#include "solver/writeup/exact_roots.h"

#include "solver/texts.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

// Superscript two, and subscripts one and two, as written after x.
const std::string kSquare = "\u00B2";
const std::string kX1 = "x\u2081";
const std::string kX2 = "x\u2082";

Line StepLine(Runs runs) {
    return {LineRole::Step, std::move(runs)};
}

// A negative base is parenthesised: -3 gives (-3)².
Runs SquareOf(const BigInt& v) {
    return Txt((v < 0 ? "(" + IntText(v) + ")" : IntText(v)) + kSquare);
}

// A positive, negative or zero discriminant sign chooses the two-root, no-root or one-root
// verdict.
std::string_view Verdict(int sign) {
    return sign > 0   ? texts::kExactTwoRoots
           : sign < 0 ? texts::kExactNoRoots
                      : texts::kExactOneRoot;
}

// A pair of rationals lower <= upper as a surd with m = 1.
Surd PairOf(const BigRational& lower, const BigRational& upper) {
    // Both bounds are written as mid ± half over one common denominator r: for 0 and 3/2, mid =
    // half = 3/4 and r = 4, so both numerators are 3.
    BigRational mid = (lower + upper) / 2;
    BigRational half = (upper - lower) / 2;
    // r is a multiple of both denominators, so both quotients below are exact.
    BigInt r = Lcm(Den(mid), Den(half));
    return Surd{Num(mid) * (r / Den(mid)), Num(half) * (r / Den(half)), 1, r};
}

ExactRoots TwoRoots(Surd s) {
    ExactRoots roots;
    roots.kind = ExactRoots::Kind::Two;
    roots.two = std::move(s);
    return roots;
}

ExactRoots OneRoot(BigRational x) {
    ExactRoots roots;
    roots.kind = ExactRoots::Kind::One;
    roots.one = std::move(x);
    return roots;
}

// "x₁ = (1 - √13)/3 ≈ -0,8685171" and its partner, or "x₁ = -2" for rational roots.
void RootLines(std::vector<Line>& lines, const Surd& s) {
    // -1 writes x₁ with the minus form, and 1 writes x₂ with the plus form.
    for (int sign : {-1, 1}) {
        Runs runs = Join(Txt((sign < 0 ? kX1 : kX2) + " = "), SurdRuns(s, sign));
        // A decimal approximation follows only an irrational root; a rational one is already
        // exact.
        if (!s.rational()) {
            runs.push_back(TextRun(" \u2248 " + ApproximateText(Approximate(s, sign))));
        }
        lines.push_back(StepLine(std::move(runs)));
    }
}

// A numerator over S, or the numerator alone when S is 1.
Runs OverDenominator(Runs numerator, const BigInt& S) {
    return S == 1 ? numerator : Runs{FractionRun(std::move(numerator), IntRuns(S))};
}

// The roots of (P ± √R)/S worked out: for R = 0 the one root, for a square R each root as a
// fraction reduced, otherwise the ± form with the root taken apart and the factor cancelled.
// `formula` is written before the numbers when not empty: "(-k ± √D₁)/a".
ExactRoots FormulaLines(std::vector<Line>& lines, const BigInt& P, const BigInt& R, const BigInt& S,
                        const Runs& formula, const Runs& zeroFormula, bool rootLines) {
    // A negative radicand returns a default ExactRoots and appends no line.
    if (R < 0) {
        return {};
    }
    // R = 0 leaves the single root P/S, written as a fraction chain.
    if (R == 0) {
        Runs runs = Txt("x = ");
        if (!zeroFormula.empty()) {
            runs = Join(runs, zeroFormula, Txt(" = "));
        }
        lines.push_back(StepLine(Join(runs, FractionChain(P, S))));
        return OneRoot(Ratio(P, S));
    }
    PlusMinusSteps steps = SimplifyPlusMinus(P, R, S);
    // When the simplified surd is rational, each root is written as its own fraction rather than
    // in the ± form.
    if (steps.simplified.rational()) {
        const BigInt& k = steps.simplified.q;
        // With a positive denominator the "−" numerator gives the smaller root.
        int lowerSign = S > 0 ? -1 : 1;
        for (int sign : {lowerSign, -lowerSign}) {
            // E.g. P = 1, k = 3, S = 2: x₁ = (1 - 3)/2 = -1 and x₂ = (1 + 3)/2 = 2. With S < 0 the
            // + numerator comes first.
            BigInt numerator = sign < 0 ? BigInt(P - k) : BigInt(P + k);
            Runs written =
                OverDenominator(Txt(IntText(P) + (sign < 0 ? " - " : " + ") + IntText(k)), S);
            const std::string& name = sign == lowerSign ? kX1 : kX2;
            lines.push_back(StepLine(
                Join(Txt(name + " = "), written, Txt(" = "), FractionChain(numerator, S))));
        }
        return TwoRoots(steps.reduced);
    }
    Runs runs = Txt("x = ");
    if (!formula.empty()) {
        runs = Join(runs, formula, Txt(" = "));
    }
    runs = Join(
        runs, OverDenominator(Join(IntRuns(P), Txt(" \u00B1 "), Runs{RadicalRun(IntRuns(R))}), S));
    // The taken-apart and cancelled forms are appended only when those steps changed something, so
    // no equal form is repeated.
    if (steps.rootTakenApart()) {
        runs = Join(runs, Txt(" = "), SurdRuns(steps.simplified, 0));
    }
    if (steps.cancelled()) {
        runs = Join(runs, Txt(" = "), SurdRuns(steps.reduced, 0));
    }
    lines.push_back(StepLine(std::move(runs)));
    // With rootLines false only the ± line is written; SecondFormulaLines passes false.
    if (rootLines) {
        RootLines(lines, steps.reduced);
    }
    return TwoRoots(steps.reduced);
}

// D = B² - 4 · A · C = B² + (-4AC) = D, in the manner of the sheet's discriminant line.
Line DiscriminantLine(const BigInt& A, const BigInt& B, const BigInt& C, const BigInt& D) {
    // E.g. A = 1, B = -3, C = 2: D = (-3)² - 4 · 1 · 2 = 9 + (-8) = 1.
    BigInt minus4AC = -4 * A * C;
    return StepLine(Join(Txt("D = "), SquareOf(B), Txt(" - 4 \u00B7 "), ParenthesizedIfNegative(A),
                         Txt(" \u00B7 "), ParenthesizedIfNegative(C), Txt(" = "), IntRuns(B * B),
                         Txt(" + "), ParenthesizedIfNegative(minus4AC), Txt(" = "), IntRuns(D)));
}

Line MultipliedLine(const IntegerForm& e) {
    return StepLine(Txt(std::string(texts::kMultiplyBothSidesBy) + IntText(e.n) + ": " +
                        IntegerEquation(e.A, e.B, e.C)));
}

// n is a common multiple of Den(v), so v · n is this exact integer.
BigInt Whole(const BigRational& v, const BigInt& n) {
    return Num(v) * (n / Den(v));
}

}  // namespace

IntegerForm IntegerFormOf(const Coefficients& k) {
    // The cap is checked both on the fractions and on the scaled integers, since multiplying by n
    // can push a capped coefficient past it.
    for (const BigRational* v : {&k.a, &k.b, &k.c}) {
        if (!WithinCap(*v)) {
            throw ExactOverflow{};
        }
    }
    IntegerForm e;
    // E.g. a = 1/2, b = -1/3, c = 1: n = 6, and A, B, C are 3, -2 and 6.
    e.n = Lcm(Lcm(Den(k.a), Den(k.b)), Den(k.c));
    e.A = Whole(k.a, e.n);
    e.B = Whole(k.b, e.n);
    e.C = Whole(k.c, e.n);
    if (!WithinCap(e.A) || !WithinCap(e.B) || !WithinCap(e.C)) {
        throw ExactOverflow{};
    }
    return e;
}

EquationKind KindOf(const Coefficients& k) {
    // b = 0 with c = 0 gives BCZero, b = 0 alone gives BZero, and c = 0 alone gives CZero.
    if (Sign(k.b) == 0) {
        return Sign(k.c) == 0 ? EquationKind::BCZero : EquationKind::BZero;
    }
    return Sign(k.c) == 0 ? EquationKind::CZero : EquationKind::Complete;
}

ExactPart CompleteEquationPart(const Coefficients& k, const IntegerForm& e,
                               const SolvedEquation* solved) {
    ExactPart part;
    const BigInt& A = e.A;
    const BigInt& B = e.B;
    const BigInt& C = e.C;
    // The discriminant comes from the integer form, so it is a whole number.
    BigInt D = B * B - 4 * A * C;
    // Without a float solution, the integer form, the discriminant and its verdict are all
    // written.
    if (solved == nullptr) {
        if (e.n > 1) {
            part.lines.push_back(MultipliedLine(e));
        }
        part.lines.push_back(DiscriminantLine(A, B, C, D));
        part.lines.push_back(StepLine(Txt(Verdict(Sign(D)))));
    } else {
        // With a float solution, the integer and discriminant lines appear only when multiplying
        // was needed or a coefficient is not exactly its float. A note is added when the exact
        // discriminant's sign differs from the float verdict.
        bool singleExact = SameAsSingle(k.a, solved->a) && SameAsSingle(k.b, solved->b) &&
                           SameAsSingle(k.c, solved->c);
        if (e.n > 1 || !singleExact) {
            part.lines.push_back(e.n > 1 ? MultipliedLine(e)
                                         : StepLine(Txt(std::string(texts::kWithoutRounding) +
                                                        IntegerEquation(A, B, C))));
            part.lines.push_back(DiscriminantLine(A, B, C, D));
        }
        if (Sign(D) != solved->verdict) {
            part.lines.push_back(
                {LineRole::Note, Txt(std::string(texts::kOtherVerdictWithoutRounding) +
                                     std::string(Verdict(Sign(D))))});
        }
    }
    Runs zeroFormula = Join(Txt("-"), Runs{FractionRun(Txt("b"), Txt("2a"))});
    // The roots are (-B ± √D)/(2A); for D = 0 the line reads x = -b/2a = followed by the value.
    part.roots = FormulaLines(part.lines, -B, D, 2 * A, {}, zeroFormula, true);
    return part;
}

ExactPart BZeroPart(const Coefficients& k) {
    ExactPart part;
    BigRational q = -k.c / k.a;
    // x² = -c/a has no real root when the quotient is negative, so the part stays empty.
    if (Sign(q) < 0) {
        return part;
    }
    PlusMinusRoot taken = PlusMinusRootOf(q);
    part.lines.push_back(StepLine(Join(Txt("x = "), std::move(taken.runs))));
    RootLines(part.lines, taken.root);
    part.roots = TwoRoots(taken.root);
    return part;
}

ExactPart CZeroPart(const Coefficients& k) {
    ExactPart part;
    BigRational other = -k.b / k.a;
    Runs otherRuns =
        IsWhole(k.a) && IsWhole(k.b) ? FractionChain(-Num(k.b), Num(k.a)) : RationalRuns(other);
    // The roots are listed in increasing order: a = 2, b = -6 gives -b/a = 3, so x₁ = 0 and x₂ =
    // 3.
    bool zeroFirst = Sign(other) > 0;
    part.lines.push_back(StepLine(Join(Txt(kX1 + " = "), zeroFirst ? Txt("0") : otherRuns)));
    part.lines.push_back(StepLine(Join(Txt(kX2 + " = "), zeroFirst ? otherRuns : Txt("0"))));
    part.roots = TwoRoots(zeroFirst ? PairOf(0, other) : PairOf(other, 0));
    return part;
}

ExactPart BCZeroPart() {
    ExactPart part;
    part.lines.push_back(StepLine(Txt("x = 0")));
    // x² = 0 has the single root 0.
    part.roots = OneRoot(0);
    return part;
}

ExactPart IncompleteEquationPart(const IntegerForm& e) {
    std::vector<Line> lines;
    lines.push_back(StepLine(Txt(texts::kIncompleteRemark)));
    if (e.n > 1) {
        lines.push_back(MultipliedLine(e));
    }
    // The kind is taken again from the integer coefficients, which have the same zero pattern as
    // the fractions.
    Coefficients whole{e.A, e.B, e.C};
    ExactPart part;
    switch (KindOf(whole)) {
        case EquationKind::BZero:
            // Ax² = -C, x² = -C/A, and no roots for a negative square.
            lines.push_back(StepLine(Txt(IntegerPolynomial(e.A, 0, 0) + " = " + IntText(-e.C))));
            if (e.A != 1) {
                lines.push_back(
                    StepLine(Join(Txt("x" + kSquare + " = "), FractionChain(-e.C, e.A))));
            }
            // Equal signs of A and C make -C/A negative, so no square can equal it.
            if (Sign(e.C) == Sign(e.A)) {
                lines.push_back(StepLine(Txt(texts::kNoRootsRemark)));
            } else {
                part = BZeroPart(whole);
            }
            break;
        case EquationKind::CZero: {
            // x(Ax + B) = 0: x = 0 or Ax + B = 0.
            std::string linear = IntegerPolynomial(0, e.A, e.B);
            lines.push_back(StepLine(Txt("x(" + linear + ") = 0")));
            lines.push_back(StepLine(Txt("x = 0" + std::string(texts::kOr) + linear + " = 0")));
            part = CZeroPart(whole);
            break;
        }
        case EquationKind::BCZero:
        case EquationKind::Complete:
            lines.push_back(StepLine(Txt("x" + kSquare + " = 0")));
            part = BCZeroPart();
            break;
    }
    // The remark and multiplying lines go before the part's own lines.
    lines.insert(lines.end(), part.lines.begin(), part.lines.end());
    part.lines = std::move(lines);
    return part;
}

std::vector<Line> SecondFormulaLines(const IntegerForm& e) {
    std::vector<Line> lines;
    // The second formula is written only for an equation not multiplied through, with an even
    // nonzero B and a nonzero C.
    if (e.n != 1 || e.B % 2 != 0 || e.B == 0 || e.C == 0) {
        return lines;
    }
    const std::string d1 = "D\u2081";
    BigInt k = e.B / 2;
    BigInt minusAC = -e.A * e.C;
    // E.g. A = 1, B = -6, C = 5 gives k = -3 and D₁ = 9 - 5 = 4.
    BigInt D1 = k * k + minusAC;
    lines.push_back({LineRole::Heading, Txt(texts::kSecondWayHeading)});
    lines.push_back(StepLine(
        Join(Txt("k = "), Runs{FractionRun(Txt("b"), Txt("2"))}, Txt(" = " + IntText(k)))));
    lines.push_back(StepLine(Join(
        {Txt(d1 + " = k" + kSquare + " - ac = "), SquareOf(k), Txt(" - "),
         ParenthesizedIfNegative(e.A), Txt(" \u00B7 "), ParenthesizedIfNegative(e.C), Txt(" = "),
         IntRuns(k * k), Txt(" + "), ParenthesizedIfNegative(minusAC), Txt(" = "), IntRuns(D1)})));
    if (D1 < 0) {
        lines.push_back(StepLine(Txt(d1 + std::string(texts::kNoRootsAfterD1))));
        return lines;
    }
    Runs formula{FractionRun(Join(Txt("-k \u00B1 "), Runs{RadicalRun(Txt(d1))}), Txt("a"))};
    Runs zeroFormula = Join(Txt("-"), Runs{FractionRun(Txt("k"), Txt("a"))});
    // The roots are (-k ± √D₁)/a, so the example gives (3 ± 2)/1, that is 1 and 5. The returned
    // roots are not used.
    FormulaLines(lines, -k, D1, e.A, formula, zeroFormula, false);
    return lines;
}

}  // namespace morvela::writeup
