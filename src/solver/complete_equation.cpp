#include <charconv>
#include <cmath>

#include "solver/equation_text.h"
#include "solver/number_text.h"
#include "solver/roots.h"
#include "solver/solve_command.h"

namespace morvela {
namespace {

std::string RestatedEquation(float a, float b, float c) {
    return SquareTerm(a) + SignWord(b) + LinearMagnitude(b) + "x" + SignWord(c) +
           SignedText(Magnitude(c)) + " = 0";
}

std::string DiscriminantLine(float a, float b, float c, double delta) {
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

void ShowTwoRoots(SolutionSheet& sheet, float a, float b, float c, const Discriminant& d) {
    auto [root, radical] = RootOfDiscriminant(d);
    RootPair x = ComputeRoots(a, b, c, d.exact);
    std::string minusB = SignedText(-b);
    std::string denominator = PlainStoredText(2.0 * a);
    sheet.show(Slot::Label12, "x =");
    sheet.show(Slot::Label10, minusB + " +" + root);
    sheet.show(Slot::Line6);
    sheet.show(Slot::Label11, denominator);
    sheet.show(Slot::Label13, "= " + SignedStoredText(x.plus));
    sheet.show(Slot::Label16, "x =");
    sheet.show(Slot::Label14, minusB + " -" + root);
    sheet.show(Slot::Line7);
    sheet.show(Slot::Label15, denominator);
    sheet.show(Slot::Label17, "= " + SignedStoredText(x.minus));
    if (radical) {
        sheet.show(Slot::Label18, "(Корень из дискриминанта округлён.)");
    }
}

void ShowOneRoot(SolutionSheet& sheet, float a, float b) {
    sheet.show(Slot::Label12, "x =");
    sheet.show(Slot::Label10, PlainText(-b));
    sheet.show(Slot::Line6);
    sheet.show(Slot::Label11, PlainStoredText(2.0 * a));
    sheet.show(Slot::Label13, "= " + SignedStoredText(-static_cast<double>(b) / (2.0 * a)));
}

}  // namespace

SolutionSheet SolveComplete(SolverState& state) {
    const float a = state.A, b = state.B, c = state.C;
    Discriminant d = ComputeDiscriminant(a, b, c);
    state.D = d.stored;

    SolutionSheet sheet;
    sheet.show(Slot::Label8, RestatedEquation(a, b, c));
    sheet.show(Slot::Label5, DiscriminantLine(a, b, c, d.exact));
    switch (DiscriminantSign(d)) {
        case 1:
            sheet.show(Slot::Label7, "D > 0. Уравнение имеет два корня.");
            ShowTwoRoots(sheet, a, b, c, d);
            break;
        case 0:
            sheet.show(Slot::Label7, "D = 0. Уравнение имеет один корень.");
            ShowOneRoot(sheet, a, b);
            break;
        default:
            sheet.show(Slot::Label7, "D < 0. Уравнение не имеет корней.");
            break;
    }
    sheet.factorEnabled = DiscriminantSign(d) >= 0;
    return sheet;
}

}  // namespace morvela
