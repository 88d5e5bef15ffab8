// The texts of generated tasks in school notation: the minus sign, no coefficient 1, powers as
// superscripts, brackets only where needed, a numerator's positive term first.
#include <gtest/gtest.h>

#include "task_text.h"

namespace morvela::worksheet {
namespace {

TEST(TaskText, SchoolNotationOfWholeCoefficients) {
    EXPECT_EQ(PolynomialText({2, -3, -5}), "2x² − 3x − 5");
    EXPECT_EQ(PolynomialText({-1, 0, 9}), "−x² + 9");
    EXPECT_EQ(PolynomialText({1, 0, -13, 0, 36}), "x⁴ − 13x² + 36");
    EXPECT_EQ(PolynomialText({0, 0}), "0");
    EXPECT_EQ(BracketedText({1, -7}), "(x − 7)");
    EXPECT_EQ(BracketedText({1, 0}), "x");
    EXPECT_EQ(BracketedText({-1, 0}), "(−x)");
    // «(30 − x)», as a pupil writes it, not «(−x + 30)»; other signs keep the order of powers.
    EXPECT_EQ(NumeratorText(-1, 30), "(30 − x)");
    EXPECT_EQ(NumeratorText(-7, 12), "(12 − 7x)");
    EXPECT_EQ(NumeratorText(-7, -12), "(−7x − 12)");
    EXPECT_EQ(NumeratorText(9, -8), "(9x − 8)");
    EXPECT_EQ(NumeratorText(3, 0), "3x");
}

}  // namespace
}  // namespace morvela::worksheet
