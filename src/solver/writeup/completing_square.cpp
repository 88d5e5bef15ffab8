/*
 * Each branch is checked against the roots passed in, which were found elsewhere, and any
 * disagreement throws CheckFailed instead of writing a differing result. Example: x² − 6x + 5 has
 * p = −6, q = 5 and h = −3. That gives (x − 3)² − 9 + 5 = 0, then (x − 3)² = 9 − 5 = 4, then x − 3
 * = ±2, so x₁ = 3 − 2 = 1 and x₂ = 3 + 2 = 5.
 */
#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/plain_text.h"
#include "solver/writeup/school_text.h"

// Completing the square as Russian school textbooks write it: the equation divided by a first,
// so that it reads x² + px + q = 0, then x² + 2 · x · (p/2) + (p/2)² − (p/2)² + q = 0, the square
// of the sum, and what it equals. Every number is exact.
namespace morvela::writeup {
namespace {

const std::string kSquare = "\u00B2";

// A value that is not whole is bracketed before squaring, e.g. 5/2 gives «(5/2)²».
Runs SquareOf(const BigRational& v) {  // v >= 0
    return IsWhole(v) ? Txt(IntText(Num(v)) + kSquare)
                      : Join(Txt("("), RationalRuns(v), Txt(")" + kSquare));
}

// " + 5/2" or " - 5/2", nothing for 0.
Runs SignedTerm(const BigRational& v) {
    if (Sign(v) == 0) {
        return {};
    }
    return Join(Txt(Sign(v) < 0 ? " - " : " + "), RationalRuns(abs(v)));
}

}  // namespace

std::vector<Line> CompletingSquareLines(const IntegerForm& e, const ExactRoots& roots) {
    // With b = 0 there is no middle term to complete, so nothing is written.
    if (e.B == 0) {
        return {};
    }
    const BigRational p = Ratio(e.B, e.A);
    const BigRational q = Ratio(e.C, e.A);
    const BigRational h = p / 2;
    const BigRational half = abs(h);
    const BigRational square = h * h;
    const BigRational value = square - q;
    // The sign of h sets the sign between x and |h|; h is never 0 here because b ≠ 0.
    const std::string sign = Sign(h) > 0 ? " + " : " - ";
    std::vector<Line> lines;
    lines.push_back({LineRole::Heading, Txt(texts::kCompletingSquareHeading)});
    if (e.A != 1) {
        lines.push_back(
            StepLine(Join(Txt(std::string(texts::kDivideBothSidesBy) + IntText(e.A) + ": "),
                          PolynomialRuns(1, p, q), Txt(" = 0"))));
    }
    lines.push_back(StepLine(Join(Txt("x" + kSquare + sign + "2 \u00B7 x \u00B7 "),
                                  RationalRuns(half), Txt(" + "), SquareOf(half), Txt(" - "),
                                  SquareOf(half), SignedTerm(q), Txt(" = 0"))));
    const Runs bracket = Join(Txt("(x" + sign), RationalRuns(half), Txt(")" + kSquare));
    const Runs shifted = Join(Txt("x" + sign), RationalRuns(half));
    lines.push_back(
        StepLine(Join(bracket, Txt(" - "), RationalRuns(square), SignedTerm(q), Txt(" = 0"))));
    Runs equals = Join(bracket, Txt(" = "), RationalRuns(square));
    if (Sign(q) != 0) {
        // When q is 0, the square alone forms the right side and no subtraction is shown.
        equals = Join(equals, SignedTerm(-q), Txt(" = "), RationalRuns(value));
    }
    lines.push_back(StepLine(std::move(equals)));

    // A negative value means no real roots, and the roots passed in must agree.
    if (Sign(value) < 0) {
        if (roots.kind != ExactRoots::Kind::None) {
            throw CheckFailed{};
        }
        lines.push_back(StepLine(Join(RationalRuns(value), Txt(texts::kSquareCannotBeNegative))));
        return lines;
    }
    if (Sign(value) == 0) {
        // A zero value gives the single root −h, which must equal the one root passed in.
        if (roots.kind != ExactRoots::Kind::One || roots.one != -h) {
            throw CheckFailed{};
        }
        lines.push_back(StepLine(Join(shifted, Txt(" = 0"))));
        lines.push_back(StepLine(Join(Txt("x = "), RationalRuns(-h))));
        return lines;
    }
    if (roots.kind != ExactRoots::Kind::Two) {
        throw CheckFailed{};
    }
    PlusMinusRoot taken = PlusMinusRootOf(value);
    const Surd& root = taken.root;
    lines.push_back(StepLine(Join(shifted, Txt(" = "), std::move(taken.runs))));
    if (root.rational()) {
        const BigRational offset = UpperRational(root);
        const BigRational x1 = -h - offset;
        const BigRational x2 = -h + offset;
        if (!roots.two.rational() || x1 != LowerRational(roots.two) ||
            x2 != UpperRational(roots.two)) {
            throw CheckFailed{};
        }
        for (int i : {1, 2}) {
            lines.push_back(
                StepLine(Join(Txt(i == 1 ? "x\u2081 = " : "x\u2082 = "), RationalRuns(-h),
                              Txt(i == 1 ? " - " : " + "), RationalRuns(offset), Txt(" = "),
                              RationalRuns(i == 1 ? x1 : x2))));
        }
        return lines;
    }
    // -h ± √value is the pair found: the same sum −p and product q.
    if (roots.two.rational() || SumOf(roots.two) != -p || ProductOf(roots.two) != q) {
        throw CheckFailed{};
    }
    Runs pair = Join(RationalRuns(-h), Txt(" \u00B1 "), SurdRuns(root, 1));
    Runs reduced = SurdRuns(roots.two, 0);
    // The unsimplified pair is always written, and the reduced form of the found roots is added
    // only when its text differs.
    if (LinearText(reduced) != LinearText(pair)) {
        pair = Join(std::move(pair), Txt(" = "), std::move(reduced));
    }
    lines.push_back(StepLine(Join(Txt("x = "), std::move(pair))));
    return lines;
}

}  // namespace morvela::writeup
