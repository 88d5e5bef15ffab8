// Every root value the program prints, read back from its text, must satisfy the equation to
// within what seven significant digits allow.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "solver/factorization.h"
#include "solver/solve_command.h"

namespace morvela {
namespace {

double ReadBack(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '=')) {
        text.remove_prefix(1);
    }
    double value = NAN;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// |a·x² + b·x + c| against the size of its terms; 7 printed digits leave a relative error of
// 5E-7 in x, which moves the sum by at most about twice that of its largest term.
::testing::AssertionResult IsRoot(float a, float b, float c, double x, const std::string& where) {
    double residual = std::fabs((static_cast<double>(a) * x + b) * x + c);
    double scale = std::fabs(a) * x * x + std::fabs(b) * std::fabs(x) + std::fabs(c);
    if (std::isfinite(x) && residual <= 2e-6 * scale) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << where << ": " << x << " leaves " << residual << " against " << scale;
}

// Root values in the factorization line: the numbers after " - " or " + " in each "(x".
std::vector<double> FactorRoots(const std::string& line) {
    std::vector<double> roots;
    auto right = line.find(" = ");
    for (auto pos = line.find("(x", right); pos != std::string::npos;
         pos = line.find("(x", pos + 2)) {
        double magnitude = ReadBack(line.substr(pos + 5));
        roots.push_back(line[pos + 3] == '+' ? -magnitude : magnitude);
    }
    if (line.find("x(x", right) != std::string::npos ||
        line.find("x·x", right) != std::string::npos) {
        roots.push_back(0);
    }
    return roots;
}

// Root values a sheet prints: after "= " in the value slots of "x =" rows, after "= +/- " of
// the radical (both signs), and the root 0 of the factored-out x.
std::vector<double> SheetRoots(const SolutionSheet& sheet) {
    auto after = [&](Slot slot, std::size_t prefix) {
        return ReadBack(sheet[slot].caption.substr(prefix));
    };
    std::vector<double> roots;
    if (sheet[Slot::Label13].visible && sheet[Slot::Label12].caption == "x =") {
        roots.push_back(after(Slot::Label13, 2));
    }
    if (sheet[Slot::Label17].visible) {
        if (sheet[Slot::Line9].visible) {
            double x = after(Slot::Label17, 6);
            roots.insert(roots.end(), {x, -x});
        } else {
            roots.push_back(after(Slot::Label17, 2));
        }
    }
    if (sheet[Slot::Label29].visible) {
        roots.insert(roots.end(), {0.0, after(Slot::Label29, 2)});
    }
    return roots;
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
                if (!outcome.sheet) {
                    continue;
                }
                ++solved;
                std::string where = at + ", " + bt + ", " + ct;
                for (double x : SheetRoots(*outcome.sheet)) {
                    EXPECT_TRUE(IsRoot(s.A, s.B, s.C, x, where + " sheet"));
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
