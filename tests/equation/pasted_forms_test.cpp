// The forms pupils paste from calculators and formula pages: an exponent in brackets, the Cyrillic
// у, and the TeX that formula pages put on the clipboard. Each row is read to its coefficients and
// written back in standard notation; whatever came as TeX is always shown as understood.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "reading.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;
using testing::Q;

struct PastedCase {
    std::string_view text;
    std::string_view understood;
    bool shown;
    std::string_view a, b, c;
};

void PrintTo(const PastedCase& row, std::ostream* out) {
    *out << row.text;
}

class Pasted : public ::testing::TestWithParam<PastedCase> {};

TEST_P(Pasted, ReadsToItsCoefficientsAndStandardForm) {
    const PastedCase& row = GetParam();
    const Reading reading = MustRead(row.text);
    EXPECT_EQ(reading.understood, row.understood);
    EXPECT_EQ(reading.showUnderstood, row.shown);
    EXPECT_EQ(reading.a, Q(row.a));
    EXPECT_EQ(reading.b, Q(row.b));
    EXPECT_EQ(reading.c, Q(row.c));
    // The standard form reads back to itself, with nothing to show.
    const Reading again = MustRead(reading.understood);
    EXPECT_EQ(again.understood, reading.understood);
    EXPECT_FALSE(again.showUnderstood);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, Pasted,
    ::testing::Values(PastedCase{"x^(2) = 4", "x² = 4", true, "1", "0", "-4"},
                      PastedCase{"(x + 1)^(2) = 0", "(x + 1)² = 0", true, "1", "2", "1"},
                      PastedCase{"2x^[2] - x**(2) = 1", "2x² - x² = 1", true, "1", "0", "-1"},
                      PastedCase{"x^(02) = 1", "x² = 1", true, "1", "0", "-1"}));

// The Cyrillic у is y, written back as y, as the Cyrillic х is x; mixed with the Latin y too.
INSTANTIATE_TEST_SUITE_P(
    CyrillicY, Pasted,
    ::testing::Values(PastedCase{"у² − 3у = 0", "y² - 3y = 0", false, "1", "-3", "0"},
                      PastedCase{"у^2 = y + 2", "y² = y + 2", false, "1", "-1", "-2"}));

INSTANTIATE_TEST_SUITE_P(
    Tex, Pasted,
    ::testing::Values(
        PastedCase{"x^{2}+5x+6=0", "x² + 5x + 6 = 0", true, "1", "5", "6"},
        // What an encyclopedia's formula gives when copied, and the other wrappers.
        PastedCase{"{\\displaystyle x^{2}+5x+6=0}", "x² + 5x + 6 = 0", true, "1", "5", "6"},
        PastedCase{" $x^2 = 4$ ", "x² = 4", true, "1", "0", "-4"},
        PastedCase{"$$x^2 = 4$$", "x² = 4", true, "1", "0", "-4"},
        PastedCase{"\\(x^2 - 1 = 0\\)", "x² - 1 = 0", true, "1", "0", "-1"},
        PastedCase{"${\\displaystyle x^2 = 1}$", "x² = 1", true, "1", "0", "-1"},
        // Fractions: brackets only where the quotient needs them.
        PastedCase{"\\frac{1}{2}x^{2} - 2 = 0", "1/2 · x² - 2 = 0", true, "1/2", "0", "-2"},
        PastedCase{"\\dfrac{x + 1}{2} = x^2", "(x + 1)/2 = x²", true, "-1", "1/2", "1/2"},
        PastedCase{"\\tfrac{-1}{2}x = x^2", "(-1)/2 · x = x²", true, "-1", "-1/2", "0"},
        PastedCase{"\\frac{2x}{3} = x^2", "2x/3 = x²", true, "-1", "2/3", "0"},
        PastedCase{"3\\frac{2x}{3} = x^2", "3(2x/3) = x²", true, "-1", "2", "0"},
        PastedCase{"6 / \\frac{2}{3} = x", "6/(2/3) = x", true, "0", "-1", "9"},
        PastedCase{"\\frac{1}{2}^{2} = x", "(1/2)² = x", true, "0", "-1", "1/4"},
        PastedCase{"\\frac{\\frac{1}{2}}{3} = x^2", "1/2/3 = x²", true, "-1", "0", "1/6"},
        PastedCase{"\\frac{1}{\\frac{1}{2}} = x^2", "1/(1/2) = x²", true, "-1", "0", "2"},
        PastedCase{"\\frac{1}{2 + 2} = x^2", "1/(2 + 2) = x²", true, "-1", "0", "1/4"},
        PastedCase{"2 \\cdot -\\frac{1}{2} = x^2", "2 · (-1/2) = x²", true, "-1", "0", "-1"},
        // Signs, brackets and TeX's spaces.
        PastedCase{"2 \\cdot x \\times 3 = x^{2}", "2x · 3 = x²", true, "-1", "6", "0"},
        PastedCase{"\\left( x + 1 \\right)^{2} = 0", "(x + 1)² = 0", true, "1", "2", "1"},
        PastedCase{"x^2\\,+\\ 1 = 2", "x² + 1 = 2", true, "1", "0", "-1"},
        PastedCase{"{x + 1}^2 = 0", "(x + 1)² = 0", true, "1", "2", "1"}));

}  // namespace
}  // namespace morvela::equation
