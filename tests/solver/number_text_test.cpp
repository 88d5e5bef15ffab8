/*
 * Checks the number-to-text functions the sheets use. SignedText puts a space where a non-negative
 * sign would go and drops the zero before the point, while PlainText writes both plainly. Floats
 * get seven significant digits and doubles fifteen, with an E exponent for large or small values.
 * The stored variants take a double and print it as a float unless single precision would lose it.
 */
#include "solver/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvela {
namespace {

struct FloatCase {
    float value;
    const char* signedText;
    const char* plainText;
};

TEST(NumberText, SinglePrecisionTexts) {
    // Negative zero prints as 0 with no minus in either form. 16777216 needs eight digits, so it
    // switches to the exponent form.
    const FloatCase cases[] = {
        {2, " 2", "2"},
        {-2.5f, "-2.5", "-2.5"},
        {0.5f, " .5", "0.5"},
        {-0.25f, "-.25", "-0.25"},
        {0, " 0", "0"},
        {-0.0f, " 0", "0"},
        {2.0f / 3.0f, " .6666667", "0.6666667"},
        {0.1f, " .1", "0.1"},
        {16777216.0f, " 1.677722E+07", "1.677722E+07"},
        {1e20f, " 1E+20", "1E+20"},
        {1234567.0f, " 1234567", "1234567"},
        {0.0001f, " .0001", "0.0001"},
        {0.00001f, " 1E-05", "1E-05"},
        {-3.4028235e38f, "-3.402823E+38", "-3.402823E+38"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(SignedText(c.value), c.signedText) << c.value;
        EXPECT_EQ(PlainText(c.value), c.plainText) << c.value;
    }
}

// Magnitude widens the absolute value of the float to double, so its text shows the stored digits,
// 0.1f as .100000001490116.
TEST(NumberText, DoublePrecisionTexts) {
    EXPECT_EQ(SignedText(1.0 / 3.0), " .333333333333333");
    EXPECT_EQ(PlainText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(SignedText(Magnitude(0.1f)), " .100000001490116");
    EXPECT_EQ(SignedText(Magnitude(1.1f)), " 1.10000002384186");
    EXPECT_EQ(PlainText(Magnitude(1.1f)), "1.10000002384186");
    EXPECT_EQ(SignedText(Magnitude(-5.0f)), " 5");
    EXPECT_EQ(SignedText(Magnitude(0.5f)), " .5");
    EXPECT_EQ(PlainText(1e300), "1E+300");
}

TEST(NumberText, StoredValuesFallBackToDoubleWhereSingleLosesThem) {
    // Held by single precision: the 7-digit float text.
    EXPECT_EQ(SignedStoredText(0.1), " .1");
    EXPECT_EQ(PlainStoredText(-2.0 / 3.0), "-0.6666667");
    EXPECT_EQ(PlainStoredText(0.0), "0");
    // Overflow, underflow and subnormals: the double's digits, never "inf" or a false 0.
    EXPECT_EQ(SignedStoredText(1e39), " 1E+39");
    EXPECT_EQ(PlainStoredText(-4.6e-84), "-4.6E-84");
    EXPECT_EQ(SignedStoredText(1e-40), " 1E-40");
}

// CoefPrefix drops a coefficient of 1 and keeps only the sign of -1. SignWord gives the spaced
// operator, or nothing for zero, and joined with the magnitude's text yields " + 3".
TEST(NumberText, CoefficientPieces) {
    EXPECT_EQ(CoefPrefix(2), "2");
    EXPECT_EQ(CoefPrefix(1), "");
    EXPECT_EQ(CoefPrefix(-1), "-");
    EXPECT_EQ(CoefPrefix(0.5f), "0.5");
    EXPECT_EQ(CoefPrefix(-2), "-2");
    EXPECT_EQ(CoefPrefix(1.5f), "1.5");
    EXPECT_EQ(SignWord(3), " +");
    EXPECT_EQ(SignWord(-3), " -");
    EXPECT_EQ(SignWord(0), "");
    EXPECT_EQ(SignWord(3) + SignedText(Magnitude(3)), " + 3");
    EXPECT_EQ(SignWord(-3) + SignedText(Magnitude(-3)), " - 3");
    EXPECT_EQ(SquareMark, "\xC2\xB2");
}

}  // namespace
}  // namespace morvela
