/*
 * Writes the Vieta check and the answer line for a quadratic's exact roots. RationalTerms or
 * SurdTerms fills CheckTerms with how the roots are written in the sum and the product, plus their
 * exact values. CheckLine compares each exact value with −b/a or c/a and throws CheckFailed on a
 * mismatch, so a check that would not hold is never printed. AnswerLine writes the roots on its
 * own, without the check.
 */
#include "solver/texts.h"
#include "solver/writeup/exact_roots.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

Runs Parenthesized(Runs runs, bool wrap) {
    return wrap ? Join(Txt("("), runs, Txt(")")) : runs;
}

// How each root is written in the check, with the parentheses it needs there.
struct CheckTerms {
    Runs first, second;              // as the first and second term of the sum
    Runs firstFactor, secondFactor;  // as the factors of the product
    Runs sum, product;               // the worked values
    BigRational sumValue, productValue;
};

CheckTerms RationalTerms(const BigRational& x1, const BigRational& x2) {
    CheckTerms t;
    t.first = t.firstFactor = RationalRuns(x1);
    // Only the second term needs brackets when it is negative, as in 3 + (−2).
    t.second = t.secondFactor = Parenthesized(RationalRuns(x2), Sign(x2) < 0);
    t.sumValue = x1 + x2;
    t.productValue = x1 * x2;
    t.sum = RationalRuns(t.sumValue);
    t.product = RationalRuns(t.productValue);
    return t;
}

CheckTerms SurdTerms(const Surd& s) {
    CheckTerms t;
    // Sign −1 gives the first root and +1 the second. The second is also bracketed when it starts
    // with a minus, because it follows an operator.
    t.first = t.firstFactor = Parenthesized(SurdRuns(s, -1), SurdIsBareSum(s, -1));
    t.second = t.secondFactor =
        Parenthesized(SurdRuns(s, 1), SurdIsBareSum(s, 1) || SurdStartsWithMinus(s, 1));
    t.sumValue = SumOf(s);
    t.productValue = ProductOf(s);
    // 2p/r, and (p² − q²m)/r² as the difference of squares gives it.
    t.sum = s.p == 0 ? Txt("0") : FractionChain(2 * s.p, s.r);
    BigInt pp = s.p * s.p;
    BigInt qqm = s.q * s.q * s.m;
    BigInt rr = s.r * s.r;
    Runs difference = FractionChain(pp - qqm, rr);
    // For p = 1, q = 1, m = 2, r = 2 this prints (1 - 2) over 4 = FractionChain(−1, 4). When p is
    // 0 the unsimplified form is skipped.
    if (s.p != 0) {
        Runs written = Txt(IntText(pp) + " - " + IntText(qqm));
        // A denominator of 1 is dropped, leaving no fraction bar.
        Runs over = rr == 1 ? written : Runs{FractionRun(written, IntRuns(rr))};
        difference = Join(over, Txt(" = "), difference);
    }
    t.product = difference;
    return t;
}

Line CheckLine(const std::string& left, const Runs& x1, const std::string& op, const Runs& x2,
               const Runs& worked, const Runs& coefficientRatio, const BigRational& value,
               const BigRational& expected) {
    // The comparison runs before any formatting, so a mismatch yields no line at all.
    if (value != expected) {
        throw CheckFailed{};
    }
    return {LineRole::Step,
            Join(Txt(left + " = "), x1, Txt(op), x2, Txt(" = "), worked, Txt("; "),
                 coefficientRatio, Txt(" = "), RationalRuns(expected), Txt(texts::kCheckHolds))};
}

}  // namespace

std::vector<Line> VietaCheck(const Coefficients& k, const ExactRoots& roots) {
    CheckTerms t;
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            return {};
        case ExactRoots::Kind::One:
            // A double root is used for both terms; for a root of 3 the check shows 3 + 3 and 3 ·
            // 3.
            t = RationalTerms(roots.one, roots.one);
            break;
        case ExactRoots::Kind::Two:
            t = roots.two.rational()
                    ? RationalTerms(LowerRational(roots.two), UpperRational(roots.two))
                    : SurdTerms(roots.two);
            break;
    }
    Runs minusBOverA = Join(Txt("-"), Runs{FractionRun(Txt("b"), Txt("a"))});
    Runs cOverA{FractionRun(Txt("c"), Txt("a"))};
    // A CheckFailed from either CheckLine propagates to the caller, and no partial check is
    // returned.
    return {
        {LineRole::Heading, Txt(texts::kVietaHeading)},
        CheckLine("x\u2081 + x\u2082", t.first, " + ", t.second, t.sum, minusBOverA, t.sumValue,
                  -k.b / k.a),
        CheckLine("x\u2081 \u00B7 x\u2082", t.firstFactor, " \u00B7 ", t.secondFactor, t.product,
                  cOverA, t.productValue, k.c / k.a),
    };
}

Line AnswerLine(const ExactRoots& roots) {
    Runs runs = Txt(texts::kAnswer);
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            // With no roots, the no-roots text replaces the answer prefix entirely.
            runs = Txt(texts::kAnswerNoRoots);
            break;
        case ExactRoots::Kind::One:
            runs = Join(runs, Txt("x = "), AnswerRuns(roots.one));
            break;
        case ExactRoots::Kind::Two:
            if (roots.two.rational()) {
                runs = Join(runs, Txt("x\u2081 = "), AnswerRuns(LowerRational(roots.two)),
                            Txt("; x\u2082 = "), AnswerRuns(UpperRational(roots.two)));
            } else {
                runs = Join(runs, Txt("x\u2081 = "), SurdRuns(roots.two, -1), Txt("; x\u2082 = "),
                            SurdRuns(roots.two, 1));
            }
            break;
    }
    return {LineRole::Answer, std::move(runs)};
}

}  // namespace morvela::writeup
