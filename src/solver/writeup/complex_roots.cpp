/*
 * Writes the complex roots of a·x² + b·x + c = 0 as a heading and one line, and writes nothing
 * when the discriminant is zero or positive.
 */
#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {

std::vector<Line> ComplexRootLines(const IntegerForm& e) {
    const BigInt D = e.B * e.B - 4 * e.A * e.C;
    if (D >= 0) {
        return {};
    }
    Runs runs = Txt("x = ");
    if (e.B == 0) {
        // x² = q < 0: x = ±√q = ±√(−q)·i, the root of −q = P/Q taken as √(PQ)/Q.
        const BigRational q = Ratio(-e.C, e.A);
        const Surd root = SimplifyPlusMinus(0, -Num(q) * Den(q), Den(q)).reduced;
        runs = Join(runs, Txt("\u00B1"), Runs{RadicalRun(RationalRuns(q))}, Txt(" = "),
                    ImaginarySurdRuns(root));
    } else {
        // With b ≠ 0, the formula over 2a is written and then simplified, with one more step when
        // a common factor cancels. Example: x² + 2x + 5 has D = −16 and S = 2.
        const BigInt S = 2 * e.A;
        const PlusMinusSteps steps = SimplifyPlusMinus(-e.B, -D, S);
        Runs written = Join(IntRuns(-e.B), Txt(" \u00B1 "), Runs{RadicalRun(IntRuns(D))});
        runs = Join(runs, Runs{FractionRun(std::move(written), IntRuns(S))}, Txt(" = "),
                    ImaginarySurdRuns(steps.simplified));
        if (steps.cancelled()) {
            runs = Join(runs, Txt(" = "), ImaginarySurdRuns(steps.reduced));
        }
    }
    return {{LineRole::Heading, Txt(texts::kComplexRootsHeading)}, StepLine(std::move(runs))};
}

}  // namespace morvela::writeup
