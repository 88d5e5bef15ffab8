// Every root value the program prints, read back from its text, must satisfy the equation to
// within what seven significant digits allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/factorization.h"
#include "solver/solve_command.h"
#include "support/printed_roots.h"

namespace morvela {
namespace {

using printed_roots::FactorRoots;
using printed_roots::SheetRoots;

::testing::AssertionResult IsRoot(float a, float b, float c, double x, const std::string& where) {
    printed_roots::Substitution s = printed_roots::Substitute(a, b, c, x);
    if (s.IsRoot()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << where << ": " << x << " leaves " << s.residual << " against " << s.scale;
}

std::vector<std::string> CoefficientTexts() {
    return {"1",    "-1",   "2",   "-3",     "7",   "0.5", "-0.1",  "1/3",
            "-2/7", "12.5", "100", "-0.001", "0.3", "1/7", "40000", "0"};
}

TEST(RootProperty, EveryPrintedRootSatisfiesItsEquation) {
    int solved = 0;
    for (const std::string& at : CoefficientTexts()) {
        for (const std::string& bt : CoefficientTexts()) {
            for (const std::string& ct : CoefficientTexts()) {
                SolverState s;
                SolveOutcome outcome = SolveCommand(s, {at, bt, ct});
                if (!outcome.solved) {
                    continue;
                }
                ++solved;
                std::string where = at + ", " + bt + ", " + ct;
                const std::vector<double> printed = SheetRoots(outcome.solved->sheet);
                for (double x : printed) {
                    EXPECT_TRUE(IsRoot(s.A, s.B, s.C, x, where + " sheet"));
                }
                // The roots the solve returns are those the sheet prints, in ascending order.
                const std::vector<double>& returned = outcome.solved->roots;
                EXPECT_EQ(returned.size(), printed.size()) << where;
                EXPECT_TRUE(std::is_sorted(returned.begin(), returned.end())) << where;
                for (double x : returned) {
                    EXPECT_TRUE(IsRoot(s.A, s.B, s.C, x, where + " returned"));
                }
                for (double x : FactorRoots(FactorizationText(s))) {
                    EXPECT_TRUE(IsRoot(s.A, s.B, s.C, x, where + " factor"));
                }
            }
        }
    }
    // The grid must reach the cases, not stop at the check.
    EXPECT_GT(solved, 3000);
}

}  // namespace
}  // namespace morvela
