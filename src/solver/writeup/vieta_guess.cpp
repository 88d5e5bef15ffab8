/*
 * Writes a guess-by-Vieta heading and line only for a reduced equation (A = 1, nonzero B and C)
 * with whole roots. For x² − 5x + 6 the sum is 5, the product is 6, and the roots are 2 and 3.
 */
#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/school_text.h"

namespace morvela::writeup {

std::vector<Line> VietaGuessLines(const IntegerForm& e, const ExactRoots& roots) {
    if (e.A != 1 || e.B == 0 || e.C == 0 || roots.kind == ExactRoots::Kind::None) {
        return {};
    }
    bool one = roots.kind == ExactRoots::Kind::One;
    // Irrational roots get no guess.
    if (!one && !roots.two.rational()) {
        return {};
    }
    BigRational x1 = one ? roots.one : LowerRational(roots.two);
    BigRational x2 = one ? roots.one : UpperRational(roots.two);
    if (!IsWhole(x1) || !IsWhole(x2)) {
        return {};
    }
    // Roots that break Vieta's relations throw CheckFailed rather than print a false guess.
    if (x1 + x2 != -e.B || x1 * x2 != e.C) {
        throw CheckFailed{};
    }
    std::string line = "x\u2081 + x\u2082 = " + IntText(-e.B) +
                       ", x\u2081 \u00B7 x\u2082 = " + IntText(e.C) +
                       std::string(texts::kVietaGuessFit) + IntText(Num(x1)) +
                       std::string(texts::kAnd) + IntText(Num(x2));
    return {{LineRole::Heading, Txt(texts::kVietaGuessHeading)}, StepLine(Txt(line))};
}

}  // namespace morvela::writeup
