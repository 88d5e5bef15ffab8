/*
 * These tests cover two readers of number text. ReadCoefficient takes the longest number at the
 * start of a text as a float, and ParseNumber says whether the whole text is one number, with its
 * sign and which parts are zero. The cases show a number as an optional minus, digits with at most
 * one point, and an optional slash and denominator. A fraction is divided in double and rounded
 * once to float, overflow reads as infinity, underflow as zero, and even zero over zero never
 * reads as NaN.
 */
#include "solver/coefficient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvela {
namespace {

struct ReadCase {
    const char* text;
    float value;
};

TEST(ReadCoefficient, ReadsTheLongestNumberAtTheStart) {
    // Reading stops at the first character that cannot continue the number: "5-3" reads 5 and
    // "1/2/3" reads 0.5. A missing or zero denominator leaves the numerator alone, as in "1/" and
    // "1/0", and text with no digits reads 0. "16777217" reads 16777216, the nearest float, since
    // a float holds 24 bits of mantissa.
    const ReadCase cases[] = {
        {"", 0},         {"12", 12},       {"-2.5", -2.5f},
        {".5", 0.5f},    {"-.5", -0.5f},   {"5.", 5},
        {"007", 7},      {"0.1", 0.1f},    {"16777217", 16777216.0f},
        {"1.2.3", 1.2f}, {"5-3", 5},       {"--5", 0},
        {"-", 0},        {".", 0},         {"-.", 0},
        {"1/2", 0.5f},   {"-3/4", -0.75f}, {"1/3", static_cast<float>(1.0 / 3.0)},
        {"2.5/.5", 5},   {"1/", 1},        {"1/2/3", 0.5f},
        {"1/0", 1},      {"7x", 7},        {"abc", 0},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ReadCoefficient(c.text), c.value) << "«" << c.text << "»";
    }
}

TEST(ReadCoefficient, FractionIsDividedInDoubleAndRoundedOnce) {
    // 1/3 rounded once to single precision, not 1 divided by 3 in single arithmetic of a
    // rounded numerator and denominator.
    EXPECT_EQ(ReadCoefficient("0.1/3"), static_cast<float>(0.1 / 3.0));
}

TEST(ReadCoefficient, OutOfRangeDigitStringsNeverReadAsNaN) {
    // In IEEE arithmetic, infinity over infinity and zero over zero are NaN. The last three checks
    // therefore hold only if the reader never divides the overflowed or underflowed parts as they
    // stand.
    EXPECT_TRUE(std::isinf(ReadCoefficient(std::string(400, '9'))));
    EXPECT_EQ(ReadCoefficient("0." + std::string(400, '0') + "1"), 0.0f);
    EXPECT_FALSE(std::isnan(ReadCoefficient("0/0")));
    const std::string huge = "1" + std::string(400, '0');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_FALSE(std::isnan(ReadCoefficient(huge + "/" + huge)));
    EXPECT_FALSE(std::isnan(ReadCoefficient(tiny + "/" + tiny)));
}

TEST(ParseNumber, TellsWhetherTheWholeTextIsOneNumber) {
    struct Case {
        const char* text;
        bool wellFormed, negative, zeroNumerator, zeroDenominator;
    };
    // "3/0.00" counts its denominator as zero even though it is written with digits. "1/-2" is not
    // one number, because the minus is allowed only at the front.
    const Case cases[] = {
        {"0", true, false, true, false},      {"-0", true, true, true, false},
        {"0/5", true, false, true, false},    {"0/0", true, false, true, true},
        {"3/0.00", true, false, false, true}, {"-.5", true, true, false, false},
        {"5.", true, false, false, false},    {"1.2.3", false, false, false, false},
        {"5-3", false, false, false, false},  {"1/", false, false, false, false},
        {"/2", false, false, false, false},   {".", false, false, false, false},
        {"-", false, true, false, false},     {"--5", false, true, false, false},
        {"1/-2", false, false, false, false}, {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        NumberReading r = ParseNumber(c.text);
        EXPECT_EQ(r.wellFormed, c.wellFormed) << "«" << c.text << "»";
        // The other fields are checked only for well-formed texts, so the negative flags listed
        // for "-" and "--5" are never compared.
        if (r.wellFormed) {
            EXPECT_EQ(r.negative, c.negative) << "«" << c.text << "»";
            EXPECT_EQ(r.zeroNumerator, c.zeroNumerator) << "«" << c.text << "»";
            EXPECT_EQ(r.zeroDenominator, c.zeroDenominator) << "«" << c.text << "»";
        }
    }
}

TEST(ParseNumber, ReadsAMegabyteOfDigitsAsOneNumber) {
    // A megabyte of digits must still be one well-formed number, its value overflowing to
    // infinity.
    std::string text(1 << 20, '7');
    NumberReading r = ParseNumber(text);
    EXPECT_TRUE(r.wellFormed);
    EXPECT_TRUE(std::isinf(r.value));
}

}  // namespace
}  // namespace morvela
