/*
 * Tests the exact arithmetic behind the write-up. ReadExact reads a coefficient text, either a
 * decimal or one fraction of two decimals, into a reduced BigRational. It counts significant
 * digits against kMaxExactDigits before converting anything. Ratio, Den, IntText, Bits and
 * WithinCap work on BigInt and BigRational values. SameAsSingle tells whether a single-precision
 * float holds exactly a given rational.
 */
#include "solver/writeup/numbers/exact_number.h"

#include <gtest/gtest.h>

#include <string>

namespace morvela::writeup {
namespace {

// Expected values are built with BigRational's own string constructor, not with ReadExact, so a
// wrong reading cannot confirm itself.
BigRational Q(const char* text) {
    return BigRational(std::string(text));
}

// Values are compared after reduction, so «6/4» must equal 3/2, and «1.5/.3» must equal 5 because
// 1.5 divided by 0.3 is exactly 5.
TEST(ReadExact, CoefficientTextsReadAsExactFractions) {
    struct Case {
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"12", "12"},
        {"-2.5", "-5/2"},
        {"0.25", "1/4"},
        {".5", "1/2"},
        {"5.", "5"},
        {"007", "7"},
        {"-.5", "-1/2"},
        {"1/3", "1/3"},
        {"-3/4", "-3/4"},
        {"6/4", "3/2"},
        {"0.25/0.5", "1/2"},
        {"1.5/.3", "5"},
        {"0.1", "1/10"},
        {".012", "3/250"},  // not octal 012
        {"0.08", "2/25"},
        {"-.0009/0.007", "-9/70"},
        {"16777217", "16777217"},
        {"0.2500000000000000000000", "1/4"},               // trailing zeros carry no digits
        {"000000000000000000000001", "1"},                 // nor do leading ones
        {"99999999999999999999", "99999999999999999999"},  // past 64 bits, still exact
        {"1/0.000000000000000000001", "1000000000000000000000"},
    };
    for (const Case& c : cases) {
        auto value = ReadExact(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, Q(c.value)) << c.text;
    }
}

// ReadExact refuses a zero denominator, a bare sign or point, a second point or bar, an exponent,
// a leading space, a doubled sign and a minus after the bar.
TEST(ReadExact, RefusesWhatIsNoNumber) {
    for (const char* text :
         {"1/0", "1/0.00", "", "-", ".", "1.2.3", "5-3", "1/2/3", "1e3", " 5", "--5", "1/-2"}) {
        EXPECT_FALSE(ReadExact(text).has_value()) << text;
    }
}

// The cap counts the digits that carry value, in each of the numerator and the denominator,
// before anything is converted: a field of a megabyte is refused after one scan (how fast is
// scripts/bench's business).
TEST(ReadExact, DigitsPastTheCapAreRefusedBeforeConversion) {
    // Zeros before the first nonzero digit and after the last one add nothing to the count. Any
    // extra digit that carries value, in the numerator or the denominator, is refused.
    const std::string atCap(kMaxExactDigits, '7');
    EXPECT_TRUE(ReadExact(atCap).has_value());
    EXPECT_TRUE(ReadExact("0." + atCap + "000").has_value());
    EXPECT_TRUE(ReadExact("000" + atCap + "/3").has_value());
    EXPECT_FALSE(ReadExact(atCap + "1").has_value());
    EXPECT_FALSE(ReadExact("7." + atCap).has_value());
    EXPECT_FALSE(ReadExact("1/" + atCap + "1").has_value());

    // Each of these fields holds about a million digits past the cap and must be refused, the last
    // despite its million leading zeros.
    const std::string megabyte = "0." + std::string(1 << 20, '3');
    EXPECT_FALSE(ReadExact(megabyte).has_value());
    EXPECT_FALSE(ReadExact("1/" + megabyte).has_value());
    EXPECT_FALSE(ReadExact(std::string(1 << 20, '0') + "1." + atCap).has_value());
}

TEST(ExactNumber, FractionsKeepTheirSignOnTop) {
    // Boost refuses a cpp_int denominator below zero; Ratio moves the sign up first.
    EXPECT_EQ(Ratio(6, -4), Q("-3/2"));
    EXPECT_EQ(Ratio(-6, -4), Q("3/2"));
    // The reduced value keeps a positive denominator, so Den gives 2 and not -2.
    EXPECT_EQ(Den(Ratio(6, -4)), 2);
    EXPECT_EQ(Ratio(0, -7), 0);
}

TEST(ExactNumber, IntTextAtAnySize) {
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(-12), "-12");
    EXPECT_EQ(IntText(BigInt("9223372036854775807")), "9223372036854775807");
    EXPECT_EQ(IntText(BigInt("-9223372036854775808")), "-9223372036854775808");
    EXPECT_EQ(IntText(BigInt("-123456789012345678901234567890")),
              "-123456789012345678901234567890");
}

// Bits of the magnitude, across the limbs' boundaries, whatever their width.
TEST(ExactNumber, BitsOfTheMagnitude) {
    // The variable one is a BigInt, so the shifts by 32, 64 and 1000 happen in big-integer
    // arithmetic; on a plain int, a shift by 64 or more is undefined.
    const BigInt one = 1;
    const struct {
        BigInt value;
        std::size_t bits;
    } cases[] = {
        {0, 0},
        {1, 1},
        {-1, 1},
        {(one << 32) - 1, 32},
        {one << 32, 33},
        {BigInt(-(one << 32)), 33},
        {(one << 64) - 1, 64},
        {one << 64, 65},
        {BigInt(-(one << 64)), 65},
        {one << 1000, 1001},
    };
    // Bits counts the bits of the magnitude: zero has none, and 2³² and -2³² each need 33.
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(c.value), c.bits) << c.value;
    }
}

TEST(ExactNumber, WithinCapCountsBits) {
    // The value largest is the greatest magnitude that fits in kMaxExactBits bits. WithinCap
    // accepts it with either sign and refuses it plus one. For a rational, the denominator is
    // checked the same way.
    BigInt largest = (BigInt(1) << kMaxExactBits) - 1;
    EXPECT_TRUE(WithinCap(largest));
    EXPECT_TRUE(WithinCap(BigInt(-largest)));
    EXPECT_FALSE(WithinCap(BigInt(largest + 1)));
    EXPECT_TRUE(WithinCap(BigRational(1, largest)));
    EXPECT_FALSE(WithinCap(BigRational(BigInt(1), BigInt(largest + 2))));
    // Every number of kMaxExactDigits digits is within the cap.
    EXPECT_TRUE(WithinCap(BigInt(std::string(kMaxExactDigits, '9'))));
}

TEST(SameAsSingle, TellsWhetherTheSheetUsedTheTypedValue) {
    // A float holds the rational exactly only when both sign and value match. 0.1 and 1/3 have no
    // finite binary form, 16777217 needs 25 significant bits, and -0.25 has the wrong sign. The
    // large case is the greatest finite float.
    EXPECT_TRUE(SameAsSingle(Q("1/4"), 0.25f));
    EXPECT_TRUE(SameAsSingle(Q("16777216"), 16777216.0f));
    EXPECT_TRUE(SameAsSingle(Q("-3/2"), -1.5f));
    EXPECT_TRUE(SameAsSingle(Q("0"), 0.0f));
    EXPECT_TRUE(SameAsSingle(Q("3/1099511627776"), 3.0f / 1099511627776.0f));  // 3 · 2^-40
    EXPECT_TRUE(SameAsSingle(Q("340282346638528859811704183484516925440"), 3.40282347e38f));
    EXPECT_FALSE(SameAsSingle(Q("1/10"), 0.1f));
    EXPECT_FALSE(SameAsSingle(Q("1/3"), 1.0f / 3.0f));
    EXPECT_FALSE(SameAsSingle(Q("16777217"), 16777217.0f));
    EXPECT_FALSE(SameAsSingle(Q("1/4"), -0.25f));
}

}  // namespace
}  // namespace morvela::writeup
