#include <cmath>

#include "solver/equation_text.h"
#include "solver/number_text.h"
#include "solver/solve_command.h"

namespace morvela {
namespace {

// A quotient that the sheet keeps in single precision, as a double that holds exactly the stored
// value (or the double itself where single precision would lose it).
double Stored(double v) {
    return SingleHolds(v) ? static_cast<double>(static_cast<float>(v)) : v;
}

void ShowRadical(SolutionSheet& sheet, double radicand) {
    double root = Stored(std::sqrt(radicand));
    sheet.show(Slot::Label16, "x =");
    sheet.show(Slot::Line8);
    sheet.show(Slot::Line9);
    sheet.show(Slot::Line10);
    sheet.show(Slot::Label22, SignedStoredText(radicand));
    sheet.show(Slot::Label17, "= +/- " + SignedStoredText(root));
}

}  // namespace

SolutionSheet SolveBZero(const SolverState& state) {
    const float a = state.A, c = state.C;
    const std::string square = SquareTerm(a);
    const std::string magnitudeC = PlainText(Magnitude(c));
    const std::string rhs = c > 0 ? "-" : "";
    // Branch on the double quotient: single precision could round a tiny negative one to -0.
    const double q = Stored(-static_cast<double>(c) / a);

    SolutionSheet sheet;
    sheet.show(Slot::Label8, square + SignWord(c) + " " + magnitudeC + " = 0");
    sheet.show(Slot::Label19);
    sheet.show(Slot::Label20, square + " = " + rhs + magnitudeC);
    sheet.show(Slot::Label12, "x" + std::string(SquareMark) + "=");
    sheet.show(Slot::Label10, rhs + magnitudeC);
    sheet.show(Slot::Line6);
    sheet.show(Slot::Label11, PlainText(a));
    sheet.show(Slot::Label13, "= " + SignedStoredText(q));
    if (q < 0) {
        sheet.show(Slot::Label21);
    } else {
        ShowRadical(sheet, q);
    }
    return sheet;
}

SolutionSheet SolveCZero(const SolverState& state) {
    const float a = state.A, b = state.B;
    const std::string prefix = CoefPrefix(a);
    const std::string linearTerm = SignWord(b) + " " + PlainText(Magnitude(b));
    const std::string minusB = PlainText(-b);

    SolutionSheet sheet;
    sheet.show(Slot::Label8, SquareTerm(a) + linearTerm + "x = 0");
    sheet.show(Slot::Label19);
    sheet.show(Slot::Label20, "x ( " + prefix + "x" + linearTerm + " ) = 0");
    sheet.show(Slot::Label12, "x =");
    sheet.show(Slot::Label23, "0");
    sheet.show(Slot::Label24, prefix + "x" + linearTerm + " = 0");
    sheet.show(Slot::Label25, prefix + "x = " + minusB);
    sheet.show(Slot::Label26, "x =");
    sheet.show(Slot::Label27, minusB);
    sheet.show(Slot::Line11);
    sheet.show(Slot::Label28, PlainText(a));
    sheet.show(Slot::Label29, "= " + SignedStoredText(-static_cast<double>(b) / a));
    return sheet;
}

SolutionSheet SolveBCZero(const SolverState& state) {
    const float a = state.A;
    SolutionSheet sheet;
    sheet.show(Slot::Label8, SquareTerm(a) + " = 0");
    sheet.show(Slot::Label19);
    sheet.show(Slot::Label7, "Уравнение имеет один корень.");
    sheet.show(Slot::Label12, "x =");
    sheet.show(Slot::Label10, "0");
    sheet.show(Slot::Line6);
    sheet.show(Slot::Label11, PlainText(a));
    sheet.show(Slot::Label13, "= 0");
    return sheet;
}

}  // namespace morvela
