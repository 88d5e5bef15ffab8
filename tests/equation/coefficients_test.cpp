// Free-form texts as pupils type and paste them, read into a, b, c of left − right = 0.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "reading.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;
using testing::Q;

// One expected reading per row: the text, then a, b and c of left − right written as strings so
// that fractions such as "-7/2" stay exact, the expected degree, and the letter the unknown is
// written back as. Only rows in another letter set `unknown`; every other row keeps "x", including
// the rows in a Cyrillic х or Х.
struct CoefficientCase {
    std::string_view text;
    std::string_view a, b, c;
    Degree degree;
    std::string_view unknown = "x";
};

// Found by argument-dependent lookup because it sits in the same namespace as `CoefficientCase`,
// so googletest prints a failing parameter as its equation text and not as raw bytes.
void PrintTo(const CoefficientCase& row, std::ostream* out) {
    *out << row.text;
}

// The fixture is empty; `TestWithParam` supplies `GetParam`, and each `INSTANTIATE_TEST_SUITE_P`
// below runs the same test over its own rows under its own prefix.
class Coefficients : public ::testing::TestWithParam<CoefficientCase> {};

// Every row is checked on all five fields, so one wrong coefficient fails without hiding the
// others; the trailing `<< row.text` puts the equation beside each failed expectation.
TEST_P(Coefficients, ReadAsLeftMinusRight) {
    const CoefficientCase& row = GetParam();
    const Reading reading = MustRead(row.text);
    // The expected values are those of left − right = 0 with nothing normalised. For "(x − 1)(x +
    // 3) = 12" the left is x² + 2x − 3, and subtracting 12 gives a = 1, b = 2, c = −15.
    EXPECT_EQ(reading.a, Q(row.a)) << row.text;
    EXPECT_EQ(reading.b, Q(row.b)) << row.text;
    EXPECT_EQ(reading.c, Q(row.c)) << row.text;
    EXPECT_EQ(reading.degree, row.degree) << row.text;
    // The unknown is compared as text: "х2 – 10 = 3x" mixes Cyrillic х with Latin x and still
    // expects "x", while "t² − 4t = 0" expects "t".
    EXPECT_EQ(reading.unknown, row.unknown) << row.text;
}

// Short names keep each row on one line; the rows that expect `Degree::Zero` or `Degree::AllZero`
// spell them out.
constexpr Degree k2 = Degree::Two;
constexpr Degree k1 = Degree::One;

// For "x/2 + 1/3 = x²", moving x² to the left gives −x² + x/2 + 1/3, so a = −1, b = 1/2, c = 1/3.
// "x^2 - 4" has no "=" and is expected to read as if compared with 0.
INSTANTIATE_TEST_SUITE_P(
    TextbookForms, Coefficients,
    ::testing::Values(CoefficientCase{"(x − 1)(x + 3) = 12", "1", "2", "-15", k2},
                      CoefficientCase{"x² − 9x = −18", "1", "-9", "18", k2},
                      // Signs as they come: making a positive is the write-up's step.
                      CoefficientCase{"15x = 4x² − 9", "-4", "15", "9", k2},
                      CoefficientCase{"2x² − 6x − 3,5 = 0", "2", "-6", "-7/2", k2},
                      CoefficientCase{"x(x − 1) = 1", "1", "-1", "-1", k2},
                      CoefficientCase{"3(x + 1)² = 0", "3", "6", "3", k2},
                      CoefficientCase{"x/2 + 1/3 = x²", "-1", "1/2", "1/3", k2},
                      CoefficientCase{"[2x − 1]·(x + 4) = 0", "2", "7", "-4", k2},
                      CoefficientCase{"x^2 - 4", "1", "0", "-4", k2},
                      CoefficientCase{"2x = 4", "0", "2", "-4", k1},
                      CoefficientCase{"x + 1 = x + 1", "0", "0", "0", Degree::AllZero},
                      CoefficientCase{"x = x + 1", "0", "0", "-1", Degree::Zero},
                      CoefficientCase{"-(x - 2)(x + 2) = 0", "-1", "0", "4", k2},
                      CoefficientCase{"(x - 3)**2 = 0", "1", "-6", "9", k2},
                      CoefficientCase{"(2x + 1)^2 = 0", "4", "4", "1", k2},
                      CoefficientCase{"(x + 1)/3 = x²", "-1", "1/3", "1/3", k2},
                      CoefficientCase{"x/2/3 = 1", "0", "1/6", "-1", k1},
                      CoefficientCase{"x^2 = 2^3", "1", "0", "-8", k2},
                      CoefficientCase{"2²x = 8", "0", "4", "-8", k1},
                      CoefficientCase{"(x)(x) = 1", "1", "0", "-1", k2},
                      CoefficientCase{"xx = 1", "1", "0", "-1", k2},
                      CoefficientCase{"(x + 1)x = 0", "1", "1", "0", k2},
                      CoefficientCase{"0 = x² - 1", "-1", "0", "1", k2}));

// Higher powers are fine while they cancel.
INSTANTIATE_TEST_SUITE_P(
    CancellingPowers, Coefficients,
    ::testing::Values(CoefficientCase{"x³ + x² − x³ = 4", "1", "0", "-4", k2},
                      CoefficientCase{"(x + 1)^3 - x^3 = 0", "3", "3", "1", k2},
                      CoefficientCase{"x(x - 1)(x + 1) = x³ + x²", "-1", "-1", "0", k2},
                      CoefficientCase{"((x + 1)²)² = x⁴ + 4x³", "6", "4", "1", k2}));

// Copied from web pages and typed on any keyboard: Cyrillic х, every dash, lost superscripts,
// decimal commas and points, multiplication and division signs, odd blanks.
INSTANTIATE_TEST_SUITE_P(
    PastedForms, Coefficients,
    ::testing::Values(CoefficientCase{"х2 – 10 = 3x", "1", "-3", "-10", k2},
                      CoefficientCase{"3х2 — 2х — 4 = 0", "3", "-2", "-4", k2},
                      CoefficientCase{"Х² ‒ 5Х + 6 = 0", "1", "-5", "6", k2},
                      CoefficientCase{"X2 = 4", "1", "0", "-4", k2},
                      CoefficientCase{"x2+x2=8", "2", "0", "-8", k2},
                      CoefficientCase{"x ‐ 1 ‑ 2 ― 3 ﹣ 4 － 5 = 0", "0", "1", "-15", k1},
                      CoefficientCase{"x\u00A0²\u2009+\u202F2x\t=\u20030", "1", "2", "0", k2},
                      CoefficientCase{"\uFEFFx\u00AD² = 1", "1", "0", "-1", k2},
                      CoefficientCase{"0.5x^2 = 2", "1/2", "0", "-2", k2},
                      CoefficientCase{"0,25x² + 0,5x = 1,75", "1/4", "1/2", "-7/4", k2},
                      CoefficientCase{"2 × x × x = 8", "2", "0", "-8", k2},
                      CoefficientCase{"2⋅x∙x ∗ 1 = 8", "2", "0", "-8", k2},
                      CoefficientCase{"3 * (x + 1) = x**2", "-1", "3", "3", k2},
                      CoefficientCase{"x² ÷ 2 = 8", "1/2", "0", "-8", k2},
                      CoefficientCase{"x² : 4 = 1", "1/4", "0", "-1", k2},
                      CoefficientCase{"x²∕2 + x⁄2 = 0", "1/2", "1/2", "0", k2},
                      CoefficientCase{"  x ^ 2 = 4  ", "1", "0", "-4", k2},
                      CoefficientCase{"x ** 2 − 1 = 0", "1", "0", "-1", k2},
                      CoefficientCase{"123456789012345678901234567890x = 1", "0",
                                      "123456789012345678901234567890", "-1", k1},
                      CoefficientCase{"0,000000000000000000001x = 1", "0",
                                      "1/1000000000000000000000", "-1", k1}));

// A sign after an operation sign reads as if in brackets; a product after a quotient binds
// to the left («1/2x» is x/2, and the reading is shown).
INSTANTIATE_TEST_SUITE_P(SignsAndOrder, Coefficients,
                         ::testing::Values(CoefficientCase{"x + -3 = 2 * -x", "0", "3", "-3", k1},
                                           CoefficientCase{"x - +3 = 0", "0", "1", "-3", k1},
                                           CoefficientCase{"+x² = 1", "1", "0", "-1", k2},
                                           CoefficientCase{"1/2x = 3", "0", "1/2", "-3", k1},
                                           CoefficientCase{"6 : 2(x + 1) = 0", "0", "3", "3", k1}));

// Another letter is the unknown, written back as the pupil's letter.
INSTANTIATE_TEST_SUITE_P(OtherLetters, Coefficients,
                         ::testing::Values(CoefficientCase{"t² − 4t = 0", "1", "-4", "0", k2, "t"},
                                           CoefficientCase{"y^2 = 9", "1", "0", "-9", k2, "y"},
                                           CoefficientCase{"2z2 = z", "2", "-1", "0", k2, "z"},
                                           CoefficientCase{"w² = w", "1", "-1", "0", k2, "w"}));

}  // namespace
}  // namespace morvela::equation
