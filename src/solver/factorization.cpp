#include "solver/factorization.h"

#include <cmath>

#include "solver/equation_text.h"
#include "solver/number_text.h"
#include "solver/roots.h"
#include "solver/texts.h"

namespace morvela {
namespace {

// The trinomial as it stands, without its zero terms: "2x² + 3x - 5", "2x² - 8", "3x²".
std::string Trinomial(float a, float b, float c) {
    std::string text = SquareTerm(a);
    if (b != 0) {
        text += SignWord(b) + LinearMagnitude(b) + "x";
    }
    if (c != 0) {
        text += SignWord(c) + SignedText(Magnitude(c));
    }
    return text;
}

// "(x - 1)" for the root 1, "(x + 2.5)" for -2.5.
std::string LinearFactor(double root) {
    return std::string("(x") + (root < 0 ? " + " : " - ") + PlainStoredText(std::fabs(root)) + ")";
}

// a(x - x1)(x - x2). A root of 0 (the trinomial has no constant term) is written as the factor
// x in front, the way it is taken out of brackets: 2x² + 3x = 2x(x + 1.5), 3x² = 3x·x.
std::string Product(float a, const RootPair& roots) {
    if (roots.plus == 0 && roots.minus == 0) {
        return CoefPrefix(a) + "x\u00B7x";
    }
    if (roots.plus == 0 || roots.minus == 0) {
        return CoefPrefix(a) + "x" + LinearFactor(roots.plus == 0 ? roots.minus : roots.plus);
    }
    std::string coefficient = a == 1 ? "" : PlainText(a);
    return coefficient + LinearFactor(roots.plus) + LinearFactor(roots.minus);
}

}  // namespace

std::string FactorizationText(const SolverState& state) {
    if (!state.InputValid) {
        return std::string(texts::kFactorCheckFailed);
    }
    const float a = state.A, b = state.B, c = state.C;
    if (a == 0) {
        return std::string(texts::kFactorAZero);
    }
    Discriminant d = ComputeDiscriminant(a, b, c);
    if (DiscriminantSign(d) < 0) {
        return std::string(texts::kFactorNoRoots);
    }
    RootPair roots = ComputeRoots(a, b, c, d.exact);
    return Trinomial(a, b, c) + " = " + Product(a, roots);
}

}  // namespace morvela
