/*
 * Checks FactorizationText, which writes ax² + bx + c as a product of linear factors from the
 * coefficients a SolverState holds. FactorAfterSolve fills a fresh state through SolveCommand and
 * ignores the outcome, reading only the state, which is how rejected input reaches the
 * check-failed line. The fixed texts for no roots, zero a and a failed check come from texts.h.
 */
#include "solver/factorization.h"

#include <gtest/gtest.h>

#include "solver/solve_command.h"
#include "solver/texts.h"

namespace morvela {
namespace {

std::string FactorAfterSolve(std::array<std::string_view, 3> texts) {
    SolverState state;
    SolveCommand(state, texts);
    return FactorizationText(state);
}

TEST(FactorizationText, WorkedLines) {
    struct Case {
        std::array<std::string_view, 3> texts;
        const char* line;
    };
    // The first factor takes the root with +√D in its numerator, so for a < 0 the smaller root
    // comes first: -x² + x + 6 gives -2, then 3. A leading 1 is dropped but -1 is written out.
    // Inexact roots keep their leading zero and seven digits, as in 0.618034.
    const Case cases[] = {
        {{"2", "3", "-5"}, "2x² + 3x - 5 = 2(x - 1)(x + 2.5)"},
        {{"1", "-5", "6"}, "x² - 5x + 6 = (x - 3)(x - 2)"},
        {{"1", "-1", "-6"}, "x² - x - 6 = (x - 3)(x + 2)"},
        {{"-1", "1", "6"}, "-x² + x + 6 = -1(x + 2)(x - 3)"},
        {{"-2", "4", "6"}, "-2x² + 4x + 6 = -2(x + 1)(x - 3)"},
        {{"1", "2", "1"}, "x² + 2x + 1 = (x + 1)(x + 1)"},
        {{"1", "-5", "5"}, "x² - 5x + 5 = (x - 3.618034)(x - 1.381966)"},
        {{"1", "0.1", "-1"}, "x² + .100000001490116x - 1 = (x - 0.9512492)(x + 1.051249)"},
        {{"1", "1", "-1"}, "x² + x - 1 = (x - 0.618034)(x + 1.618034)"},
        {{"1", "-1", "-1"}, "x² - x - 1 = (x - 1.618034)(x + 0.618034)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FactorAfterSolve(c.texts), c.line);
    }
}

TEST(FactorizationText, WorksOnTheCoefficientsTheStateHoldsNow) {
    SolverState state;
    SolveCommand(state, {"2", "3", "-5"});
    // Read again after the solve: the line follows the new coefficients, not the solved sheet.
    ApplyFieldText(state, Field::C, "1");
    // C is now 1 while a and b stay 2 and 3, so the roots become (-3 + 1) / 4 = -0.5 and (-3 - 1)
    // / 4 = -1.
    EXPECT_EQ(FactorizationText(state), "2x² + 3x + 1 = 2(x + 0.5)(x + 1)");
}

// With c = 0 an x is taken out as a factor, and with b = c = 0 the line becomes a·x·x.
TEST(FactorizationText, IncompleteTrinomialsLeaveOutTheirZeroTerms) {
    EXPECT_EQ(FactorAfterSolve({"2", "0", "-8"}), "2x² - 8 = 2(x - 2)(x + 2)");
    EXPECT_EQ(FactorAfterSolve({"2", "3", "0"}), "2x² + 3x = 2x(x + 1.5)");
    EXPECT_EQ(FactorAfterSolve({"1", "-5", "0"}), "x² - 5x = x(x - 5)");
    EXPECT_EQ(FactorAfterSolve({"-1", "1", "0"}), "-x² + x = -x(x - 1)");
    EXPECT_EQ(FactorAfterSolve({"3", "0", "0"}), "3x² = 3x·x");
}

// A negative D and b = 0 with ac > 0 both give the no-roots line. Empty texts read as zeros, so
// they get the zero-a line. Letters or a zero denominator get the check-failed line.
TEST(FactorizationText, SaysSoWhereThereIsNoFactorization) {
    EXPECT_EQ(FactorAfterSolve({"1", "2", "5"}), texts::kFactorNoRoots);
    EXPECT_EQ(FactorAfterSolve({"2", "0", "8"}), texts::kFactorNoRoots);
    EXPECT_EQ(FactorAfterSolve({"0", "2", "5"}), texts::kFactorAZero);
    EXPECT_EQ(FactorAfterSolve({"", "", ""}), texts::kFactorAZero);
    EXPECT_EQ(FactorAfterSolve({"2", "abc", "5"}), texts::kFactorCheckFailed);
    EXPECT_EQ(FactorAfterSolve({"2", "1/0", "5"}), texts::kFactorCheckFailed);
}

}  // namespace
}  // namespace morvela
