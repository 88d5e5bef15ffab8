// Which optional parts a worked solution has beyond the model solution (the reduction, the
// coefficients, the discriminant, the roots and the answer, always written). A plain value the
// caller fills (a window from its switches, the command line from --parts); the composer reads it
// and nothing else decides. Each part is written only where it applies: a switch that is on never
// forces a part onto an equation it does not fit.
#pragma once

#include <array>
#include <string_view>

#include "solver/texts.h"

namespace morvela::writeup {

struct WriteupOptions {
    bool secondFormula = false;         // the shorter formula with k = b/2 and D₁, for an even b
    bool vietaGuess = false;            // roots guessed by the converse of Vieta's theorem (a = 1)
    bool coefficientShortcuts = false;  // a + b + c = 0 gives 1 and c/a; a − b + c = 0 gives −1
    bool completingSquare = false;      // the equation solved by completing the square
    bool vietaCheck = false;            // the sum and the product of the roots against −b/a, c/a
    bool substitutionCheck = false;     // each rational root put into the equation as written
    bool complexRoots = false;          // for D < 0, the complex roots after "no real roots"
    bool graph = true;                  // the parabola (or line) after the answer
    // For a quadratic solved the short way (a product equal to zero factor by factor, a square
    // equal to a number by its root, a difference of squares, a substitution), the same equation
    // also brought to a·x² + b·x + c = 0 and solved by the general formula, as its own section.
    bool discriminantPath = false;
    // A quadratic inequality solved by the interval method too, after the parabola (products
    // and quotients are solved by intervals whatever this says).
    bool intervalMethod = false;
    // A system solved graphically too: its curves named, drawn and the points where they meet.
    bool graphicalMethod = false;
    // Not a part: whether to work out too which parts the page can have (TypedSolution::fit), for
    // a window that greys the switches of those it cannot. It costs the reduction a second time,
    // so what has no switches leaves it off.
    bool partsFit = false;

    // Every optional part.
    static constexpr WriteupOptions All() {
        return {.secondFormula = true,
                .vietaGuess = true,
                .coefficientShortcuts = true,
                .completingSquare = true,
                .vietaCheck = true,
                .substitutionCheck = true,
                .complexRoots = true,
                .graph = true,
                .discriminantPath = true,
                .intervalMethod = true,
                .graphicalMethod = true};
    }
};

// The optional parts by the names the command line takes («--parts vieta-check,substitution»),
// with what each adds, for its help. The graph is no part here: a page always has it and text
// cannot hold it.
struct OptionalPart {
    std::string_view name;
    bool WriteupOptions::*member;
    std::string_view description;
};

inline constexpr std::array kOptionalParts{
    OptionalPart{"second-formula", &WriteupOptions::secondFormula, texts::kPartSecondFormula},
    OptionalPart{"vieta-guess", &WriteupOptions::vietaGuess, texts::kPartVietaGuess},
    OptionalPart{"shortcuts", &WriteupOptions::coefficientShortcuts, texts::kPartShortcuts},
    OptionalPart{"completing-square", &WriteupOptions::completingSquare,
                 texts::kPartCompletingSquare},
    OptionalPart{"vieta-check", &WriteupOptions::vietaCheck, texts::kPartVietaCheck},
    OptionalPart{"substitution", &WriteupOptions::substitutionCheck, texts::kPartSubstitution},
    OptionalPart{"complex", &WriteupOptions::complexRoots, texts::kPartComplex},
    OptionalPart{"discriminant", &WriteupOptions::discriminantPath, texts::kPartDiscriminant},
    OptionalPart{"intervals", &WriteupOptions::intervalMethod, texts::kPartIntervals},
    OptionalPart{"graphical", &WriteupOptions::graphicalMethod, texts::kPartGraphical},
};

// The name that asks for every part.
inline constexpr std::string_view kAllParts = "all";

}  // namespace morvela::writeup
