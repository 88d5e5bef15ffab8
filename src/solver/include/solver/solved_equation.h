// What a solve decided, for everything that comes after it: the kind of equation, the coefficients
// it computed with and the texts they were read from, the verdict, the roots and the sheet. The
// write-up composes from this and never solves again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/solution_sheet.h"

namespace morvela {

// The four cases, A being non-zero: b and c both non-zero, b = 0, c = 0, b = c = 0.
enum class EquationKind { Complete, BZero, CZero, BCZero };

struct SolvedEquation {
    EquationKind kind = EquationKind::Complete;
    // The coefficients in single precision, as the sheet was computed from them.
    float a = 0, b = 0, c = 0;
    // The texts they were read from; "0" where the check filled an empty field.
    std::array<std::string, 3> texts;
    // How many roots the sheet says there are: +1 two, 0 one (a double root), -1 none. For the
    // complete equation it is the sign of D.
    int verdict = 0;
    // The roots the sheet prints, in ascending order, each as the double that holds the value the
    // sheet keeps (its single-precision value where that holds it).
    std::vector<double> roots;
    SolutionSheet sheet;
};

}  // namespace morvela
