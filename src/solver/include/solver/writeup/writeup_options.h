// Which optional parts a worked solution has. A plain value the caller fills (a window from its
// switches, the command line from its defaults); the composer reads it and nothing else decides.
// Each part is written only where it applies: a switch that is on never forces a part onto an
// equation it does not fit.
#pragma once

namespace morvela::writeup {

struct WriteupOptions {
    bool secondFormula = true;         // the shorter formula with k = b/2 and D₁, for an even b
    bool vietaGuess = true;            // roots guessed by the converse of Vieta's theorem (a = 1)
    bool coefficientShortcuts = true;  // a + b + c = 0 gives 1 and c/a; a − b + c = 0 gives −1
    bool completingSquare = false;     // the equation solved by completing the square
    bool substitutionCheck = true;     // each rational root put into the equation as written
    bool complexRoots = false;         // for D < 0, the complex roots after "no real roots"
    bool graph = true;                 // the parabola (or line) after the answer, where it is drawn

    // What the main window's copy and print have always written: the sheet, the exact roots, the
    // second formula, Vieta's check and the answer, and nothing added since.
    static constexpr WriteupOptions SheetCopy() {
        return {.secondFormula = true,
                .vietaGuess = false,
                .coefficientShortcuts = false,
                .completingSquare = false,
                .substitutionCheck = false,
                .complexRoots = false,
                .graph = false};
    }
};

}  // namespace morvela::writeup
