#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

// "a - b + c = 3 - 2 + (-1) = 0, значит x₁ = -1, x₂ = -c/a = 1/3": sign is the sign of b in
// the sum and of the root it gives.
Line ShortcutLine(const IntegerForm& e, int sign) {
    std::string op = sign > 0 ? " + " : " - ";
    Runs sum = Join(Txt("a" + op + "b + c = "), IntRuns(e.A), Txt(op), ParenthesizedIfNegative(e.B),
                    Txt(" + "), ParenthesizedIfNegative(e.C), Txt(" = 0"));
    Runs ratio{FractionRun(Txt("c"), Txt("a"))};
    Runs second = sign > 0 ? Join(ratio, Txt(" = "), FractionChain(e.C, e.A))
                           : Join(Txt("-"), ratio, Txt(" = "), FractionChain(-e.C, e.A));
    return StepLine(Join(sum, Txt(texts::kShortcutsHence),
                         Txt(std::string("x\u2081 = ") + (sign > 0 ? "1" : "-1") + ", x\u2082 = "),
                         second));
}

}  // namespace

std::vector<Line> CoefficientShortcutLines(const IntegerForm& e) {
    if (e.B == 0 || e.C == 0) {
        return {};
    }
    // Both sums are 0 only when b = 0, so at most one applies here.
    for (int sign : {1, -1}) {
        if (e.A + sign * e.B + e.C == 0) {
            return {{LineRole::Heading, Txt(texts::kShortcutsHeading)}, ShortcutLine(e, sign)};
        }
    }
    return {};
}

}  // namespace morvela::writeup
