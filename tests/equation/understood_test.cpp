// The equation written back in standard notation, and whether the pupil must see it: only when
// the reading changed more than blanks and the forms of signs.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "reading.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;

struct UnderstoodCase {
    std::string_view text;
    std::string_view understood;
    bool shown;
};

void PrintTo(const UnderstoodCase& row, std::ostream* out) {
    *out << row.text;
}

class Understood : public ::testing::TestWithParam<UnderstoodCase> {};

TEST_P(Understood, WrittenBackAndShownOnlyWhenChanged) {
    const UnderstoodCase& row = GetParam();
    const Reading reading = MustRead(row.text);
    EXPECT_EQ(reading.understood, row.understood) << row.text;
    EXPECT_EQ(reading.showUnderstood, row.shown) << row.text;
}

INSTANTIATE_TEST_SUITE_P(
    OnlySymbolForms, Understood,
    ::testing::Values(UnderstoodCase{"(x − 1)(x + 3) = 12", "(x - 1)(x + 3) = 12", false},
                      UnderstoodCase{"[2x – 1]*(x + 4) = 0", "(2x - 1)(x + 4) = 0", false},
                      UnderstoodCase{"x^2-9*x=-18", "x² - 9x = -18", false},
                      UnderstoodCase{"x**2 = 3.5", "x² = 3,5", false},
                      UnderstoodCase{"Х²\u00A0—\u00A05Х + 6 = 0", "x² - 5x + 6 = 0", false},
                      UnderstoodCase{"2(x+1)x = 0", "2(x + 1) · x = 0", false},
                      UnderstoodCase{"x·x ÷ 2 = 1", "x · x/2 = 1", false},
                      UnderstoodCase{"2 × 3 = x : 4", "2 · 3 = x/4", false},
                      UnderstoodCase{"t(t − 1) = 1", "t(t - 1) = 1", false},
                      UnderstoodCase{"-x^2 + (-x) = 0", "-x² + (-x) = 0", false},
                      // A bracket after a caret power is an ordinary product.
                      UnderstoodCase{"x^2(x+3) = 0", "x²(x + 3) = 0", false},
                      UnderstoodCase{"(x + 1)^2(x - 4) = 6(x + 1)",
                                     "(x + 1)²(x - 4) = 6(x + 1)", false}));

INSTANTIATE_TEST_SUITE_P(
    ChangedReadings, Understood,
    ::testing::Values(
        // The square lost in copying.
        UnderstoodCase{"х2 – 10 = 3x", "x² - 10 = 3x", true},
        UnderstoodCase{"3x2 = 0", "3x² = 0", true},
        // «= 0» added.
        UnderstoodCase{"x^2 - 4", "x² - 4 = 0", true},
        // A product after a quotient or a caret power, which a pupil may have meant otherwise.
        UnderstoodCase{"1/2x = 3", "1/2 · x = 3", true},
        UnderstoodCase{"6 : 2(x + 1) = 0", "6/2 · (x + 1) = 0", true},
        UnderstoodCase{"x^2x = x³ + x", "x² · x = x³ + x", true},
        // A sign after an operation sign, a unary plus.
        UnderstoodCase{"x + -3 = 2 * -x", "x + (-3) = 2 · (-x)", true},
        UnderstoodCase{"+x² = 1", "x² = 1", true},
        // Leading zeros in an exponent.
        UnderstoodCase{"x^02 = 1", "x² = 1", true}));

// The standard form read back is itself, and nothing to show.
TEST(Understood, StandardFormReadsBackUnchanged) {
    for (std::string_view text : {"1/2 · x = 3", "x + (-3) = 2 · (-x)", "2 · (-3) · x = (-5)²",
                                  "x² · x = x³ + x", "(x - 1)(x + 3) = 12"}) {
        const Reading reading = MustRead(text);
        EXPECT_EQ(reading.understood, text);
        EXPECT_FALSE(reading.showUnderstood) << text;
    }
}

}  // namespace
}  // namespace morvela::equation
