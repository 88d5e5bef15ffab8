/*
 * Checks the sheets SolveCommand builds for complete quadratics, where a, b and c are all
 * non-zero. Solve runs each triple of texts through a fresh SolverState, so no case inherits an
 * earlier solve, and returns the sheet. WorkedSheets compares every slot and the factor flag
 * through SheetShows. The other tests each read one caption: the discriminant line, the restated
 * equation, or the verdict for a discriminant too small for single precision.
 */
#include <gtest/gtest.h>

#include "sheet_expectation.h"
#include "solver/solve_command.h"

namespace morvela {
namespace {

using testing::SheetShows;
using testing::ShownSlots;

// One worked sheet: the texts for a, b and c, each slot that must be shown with its caption, and
// whether factoring must end up enabled.
struct CompleteCase {
    std::array<const char*, 3> texts;
    ShownSlots shown;
    // Expected true for every case with D ≥ 0 and false for the D < 0 case.
    bool factorEnabled;
};

SolutionSheet Solve(const std::array<const char*, 3>& texts) {
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, {texts[0], texts[1], texts[2]});
    // Valid complete coefficients raise no check message, so a message here means the check, not
    // the solve, rejected the case.
    EXPECT_TRUE(outcome.messages.empty());
    // A default sheet on failure avoids dereferencing an empty optional, so a failed solve
    // surfaces as a sheet mismatch rather than a crash.
    return outcome.solved ? outcome.solved->sheet : SolutionSheet{};
}

const char* const kTwoRoots = "D > 0. Уравнение имеет два корня.";
// Shown only when D is not a perfect square and the numerator keeps √D: D = 5 gets it, while D =
// 49 and D = 6.25 do not.
const char* const kNote = "(Корень из дискриминанта округлён.)";

TEST(SolveComplete, WorkedSheets) {
    // The numerator is -b ± √D, with √D written out when exact (49 gives 7) and the denominator is
    // 2a, so a = -1 gives (-2 + 4) / -2 = -1. Non-negative values carry a space where a sign would
    // go ("=  1"), a zero before the point is dropped (-.5), and negative discriminant pieces are
    // wrapped in parentheses.
    const CompleteCase cases[] = {
        {{"2", "3", "-5"},
         {{Slot::Equation, "2x² + 3x - 5 = 0"},
          {Slot::Discriminant, "D = 3² - 4 * 2 * (-5) = 9 + 40 = 49"},
          {Slot::Verdict, kTwoRoots},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, "-3 + 7"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "4"},
          {Slot::FirstValue, "=  1"},
          {Slot::SecondLeft, "x ="},
          {Slot::SecondNumerator, "-3 - 7"},
          {Slot::SecondBar, ""},
          {Slot::SecondDenominator, "4"},
          {Slot::SecondValue, "= -2.5"}},
         true},
        {{"1", "-3", "2"},
         {{Slot::Equation, "x² - 3x + 2 = 0"},
          {Slot::Discriminant, "D = (-3)² - 4 * 1 * 2 = 9 + (-8) = 1"},
          {Slot::Verdict, kTwoRoots},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, " 3 + 1"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "2"},
          {Slot::FirstValue, "=  2"},
          {Slot::SecondLeft, "x ="},
          {Slot::SecondNumerator, " 3 - 1"},
          {Slot::SecondBar, ""},
          {Slot::SecondDenominator, "2"},
          {Slot::SecondValue, "=  1"}},
         true},
        {{"1", "1", "-1"},
         {{Slot::Equation, "x² + x - 1 = 0"},
          {Slot::Discriminant, "D = 1² - 4 * 1 * (-1) = 1 + 4 = 5"},
          {Slot::Verdict, kTwoRoots},
          {Slot::RoundingNote, kNote},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, "-1 + √5"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "2"},
          {Slot::FirstValue, "=  .618034"},
          {Slot::SecondLeft, "x ="},
          {Slot::SecondNumerator, "-1 - √5"},
          {Slot::SecondBar, ""},
          {Slot::SecondDenominator, "2"},
          {Slot::SecondValue, "= -1.618034"}},
         true},
        {{"1", "0.5", "-1.5"},
         {{Slot::Equation, "x² + .5x - 1.5 = 0"},
          {Slot::Discriminant, "D = 0.5² - 4 * 1 * (-1.5) = 0.25 + 6 = 6.25"},
          {Slot::Verdict, kTwoRoots},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, "-.5 + 2.5"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "2"},
          {Slot::FirstValue, "=  1"},
          {Slot::SecondLeft, "x ="},
          {Slot::SecondNumerator, "-.5 - 2.5"},
          {Slot::SecondBar, ""},
          {Slot::SecondDenominator, "2"},
          {Slot::SecondValue, "= -1.5"}},
         true},
        {{"-1", "2", "3"},
         {{Slot::Equation, "-x² + 2x + 3 = 0"},
          {Slot::Discriminant, "D = 2² - 4 * (-1) * 3 = 4 + 12 = 16"},
          {Slot::Verdict, kTwoRoots},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, "-2 + 4"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "-2"},
          {Slot::FirstValue, "= -1"},
          {Slot::SecondLeft, "x ="},
          {Slot::SecondNumerator, "-2 - 4"},
          {Slot::SecondBar, ""},
          {Slot::SecondDenominator, "-2"},
          {Slot::SecondValue, "=  3"}},
         true},
        {{"1", "1", "0.2"},
         {{Slot::Equation, "x² + x + .200000002980232 = 0"},
          {Slot::Discriminant, "D = 1² - 4 * 1 * 0.2 = 1 + (-0.8) = 0.199999988079071"},
          {Slot::Verdict, kTwoRoots},
          {Slot::RoundingNote, kNote},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, "-1 + √0.2"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "2"},
          {Slot::FirstValue, "= -.2763932"},
          {Slot::SecondLeft, "x ="},
          {Slot::SecondNumerator, "-1 - √0.2"},
          {Slot::SecondBar, ""},
          {Slot::SecondDenominator, "2"},
          {Slot::SecondValue, "= -.7236068"}},
         true},
        {{"1", "-4", "4"},
         {{Slot::Equation, "x² - 4x + 4 = 0"},
          {Slot::Discriminant, "D = (-4)² - 4 * 1 * 4 = 16 + (-16) = 0"},
          {Slot::Verdict, "D = 0. Уравнение имеет один корень."},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, "4"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "2"},
          {Slot::FirstValue, "=  2"}},
         true},
        {{"1", "2", "5"},
         {{Slot::Equation, "x² + 2x + 5 = 0"},
          {Slot::Discriminant, "D = 2² - 4 * 1 * 5 = 4 + (-20) = -16"},
          {Slot::Verdict, "D < 0. Уравнение не имеет корней."}},
         false},
        // Past the 16 bits an integer root of D would need: the true roots all the same.
        {{"1", "40000", "1"},
         {{Slot::Equation, "x² + 40000x + 1 = 0"},
          {Slot::Discriminant, "D = 40000² - 4 * 1 * 1 = 1600000000 + (-4) = 1599999996"},
          {Slot::Verdict, kTwoRoots},
          {Slot::RoundingNote, kNote},
          {Slot::FirstLeft, "x ="},
          {Slot::FirstNumerator, "-40000 + √1.6E+09"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "2"},
          {Slot::FirstValue, "= -2.5E-05"},
          {Slot::SecondLeft, "x ="},
          {Slot::SecondNumerator, "-40000 - √1.6E+09"},
          {Slot::SecondBar, ""},
          {Slot::SecondDenominator, "2"},
          {Slot::SecondValue, "= -40000"}},
         true},
    };
    // Each failure is labelled with its three texts, since one test runs every case.
    for (const CompleteCase& c : cases) {
        EXPECT_TRUE(SheetShows(Solve(c.texts), c.shown, c.factorEnabled))
            << c.texts[0] << ", " << c.texts[1] << ", " << c.texts[2];
    }
}

// Coefficients keep their short float text, but b² and the sum show double digits. For example, b
// = 1.1 is written 1.1, yet its square, the float 1.1 squared in double, prints as
// 1.21000005245209. The product 4ac appears with its sign flipped as the second addend: 40 for a =
// -2 and c = 5.
TEST(SolveComplete, DiscriminantLineShowsEachPieceInItsOwnPrecision) {
    struct Case {
        std::array<const char*, 3> texts;
        const char* line;
    };
    const Case cases[] = {
        {{"-2", "-3", "5"}, "D = (-3)² - 4 * (-2) * 5 = 9 + 40 = 49"},
        {{"1", "1.1", "-2"}, "D = 1.1² - 4 * 1 * (-2) = 1.21000005245209 + 8 = 9.21000005245209"},
        {{"1", "-1", "1"}, "D = (-1)² - 4 * 1 * 1 = 1 + (-4) = -3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Solve(c.texts)[Slot::Discriminant].caption, c.line);
    }
}

// A coefficient of ±1 on x² or x becomes a bare sign, but the constant keeps its 1. Other
// coefficients show the float they were stored as, with the leading zero dropped, so 1/3 reads
// .333333343267441.
TEST(SolveComplete, RestatedEquationSpellsOutUnitCoefficientsOnlyWhereDue) {
    struct Case {
        std::array<const char*, 3> texts;
        const char* equation;
    };
    const Case cases[] = {
        {{"1", "-1", "1"}, "x² - x + 1 = 0"},
        {{"-1", "1", "-1"}, "-x² + x - 1 = 0"},
        {{"1", "1.1", "-2"}, "x² + 1.10000002384186x - 2 = 0"},
        {{"1.5", "0.1", "1/3"}, "1.5x² + .100000001490116x + .333333343267441 = 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Solve(c.texts)[Slot::Equation].caption, c.equation);
    }
}

// The adjacent literals join into 1/10^23, 1/10^23 and 1/10^24, so b² = 1E-46 and 4ac = 4E-47.
TEST(SolveComplete, DiscriminantThatUnderflowsSinglePrecisionIsNotTakenForZero) {
    // b² − 4ac is 6E-47 here: zero in single precision, but the equation has two roots.
    SolutionSheet sheet =
        Solve({"1/"
               "100000000000000000000000",
               "1/"
               "100000000000000000000000",
               "1/"
               "1000000000000000000000000"});
    // A D taken as zero would give the one-root verdict instead.
    EXPECT_EQ(sheet[Slot::Verdict].caption, kTwoRoots);
    // Only two-root sheets show the second root slot, as the D = 0 case in WorkedSheets confirms.
    EXPECT_TRUE(sheet[Slot::SecondValue].visible);
}

}  // namespace
}  // namespace morvela
