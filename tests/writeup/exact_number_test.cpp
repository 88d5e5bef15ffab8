#include "solver/writeup/exact_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvela::writeup {
namespace {

TEST(ReadExact, CoefficientTextsReadAsExactFractions) {
    struct Case {
        const char* text;
        Int num, den;
    };
    const Case cases[] = {
        {"0", 0, 1},
        {"12", 12, 1},
        {"-2.5", -5, 2},
        {"0.25", 1, 4},
        {".5", 1, 2},
        {"5.", 5, 1},
        {"007", 7, 1},
        {"-.5", -1, 2},
        {"1/3", 1, 3},
        {"-3/4", -3, 4},
        {"6/4", 3, 2},
        {"0.25/0.5", 1, 2},
        {"1.5/.3", 5, 1},
        {"0.1", 1, 10},
        {"16777217", 16777217, 1},
        {"0.2500000000000000000000", 1, 4},  // trailing zeros carry no digits
        {"000000000000000000000001", 1, 1},  // nor do leading ones
        {"999999999999999999", 999999999999999999, 1},
        {"1/999999999999999999", 1, 999999999999999999},
    };
    for (const Case& c : cases) {
        auto value = ReadExact(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->num(), c.num) << c.text;
        EXPECT_EQ(value->den(), c.den) << c.text;
    }
}

TEST(ReadExact, RefusesWhatDoesNotFitOrIsNoNumber) {
    for (const char* text : {"9999999999999999999",    // 19 significant digits
                             "0.0000000000000000001",  // 19 places after the point
                             "1/0", "1/0.00", "", "-", ".", "1.2.3", "5-3", "1/2/3", "1e3", " 5"}) {
        EXPECT_FALSE(ReadExact(text).has_value()) << text;
    }
}

TEST(Rational, ArithmeticStaysReduced) {
    Rational half = Rational::Of(1, 2), third = Rational::Of(1, 3);
    EXPECT_EQ(half + third, Rational::Of(5, 6));
    EXPECT_EQ(half - third, Rational::Of(1, 6));
    EXPECT_EQ(half * Rational(4), Rational(2));
    EXPECT_EQ(third / Rational::Of(-2, 3), Rational::Of(-1, 2));
    EXPECT_EQ(Rational::Of(6, -4).num(), -3);
    EXPECT_EQ(Rational::Of(6, -4).den(), 2);
    EXPECT_LT(Rational::Of(-5, 2), Rational(-2));
    EXPECT_GT(Rational::Of(1, 3), Rational::Of(333333, 1000000));
}

TEST(Rational, OverflowIsReportedNotWrapped) {
    const Int big = std::numeric_limits<Int>::max();
    EXPECT_THROW(CheckedAdd(big, 1), ExactOverflow);
    EXPECT_THROW(CheckedMul(big / 2 + 1, 2), ExactOverflow);
    EXPECT_THROW(CheckedSub(-big, 1), ExactOverflow);  // INT64_MIN is kept out
    EXPECT_THROW(Rational(big) + Rational(1), ExactOverflow);
    EXPECT_THROW(Rational::Of(1, big) * Rational::Of(1, big - 1), ExactOverflow);
    // A product that only overflows before cancelling does not throw.
    EXPECT_EQ(Rational::Of(big, 3) * Rational::Of(3, big), Rational(1));
}

TEST(SameAsSingle, TellsWhetherTheSheetUsedTheTypedValue) {
    EXPECT_TRUE(SameAsSingle(Rational::Of(1, 4), 0.25f));
    EXPECT_TRUE(SameAsSingle(Rational(16777216), 16777216.0f));
    EXPECT_TRUE(SameAsSingle(Rational::Of(-3, 2), -1.5f));
    EXPECT_FALSE(SameAsSingle(Rational::Of(1, 10), 0.1f));
    EXPECT_FALSE(SameAsSingle(Rational::Of(1, 3), 1.0f / 3.0f));
    EXPECT_FALSE(SameAsSingle(Rational(16777217), 16777217.0f));
}

}  // namespace
}  // namespace morvela::writeup
