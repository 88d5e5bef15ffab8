#include "solver/writeup/numbers/surd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "solver/writeup/numbers/exact_forms.h"

namespace morvela::writeup {
namespace {

TEST(SplitSquare, TakesOutTheLargestSquare) {
    struct Case {
        BigInt n, outside, inside;
    };
    const Case cases[] = {
        {1, 1, 1},
        {2, 1, 2},
        {4, 2, 1},
        {8, 2, 2},
        {52, 2, 13},
        {72, 6, 2},
        {76, 2, 19},
        {1000000, 1000, 1},
        {999999999999999989, 1, 999999999999999989},  // a prime near 10^18
        {999999874000003969, 999999937, 1},           // the square of a prime above the cube root
        {999999866000004473, 1, 999999866000004473},  // two primes above it: 999999929 · 999999937
        {9 * 31275001140565LL, 3, 31275001140565},
        {BigInt("340282366920938463463374607431768211456"), BigInt("18446744073709551616"), 1},
        // Past 64 bits: small primes taken out, then a rest that is a perfect square.
        {BigInt("12") * BigInt("1000000000000000003") * BigInt("1000000000000000003"),
         BigInt("2000000000000000006"), 3},
        {BigInt("999999999999999999999999999999999999999999999999999999999999999999999"),
         BigInt("3"),
         BigInt("111111111111111111111111111111111111111111111111111111111111111111111")},
    };
    for (const Case& c : cases) {
        SquareSplit s = SplitSquare(c.n);
        EXPECT_EQ(s.outside, c.outside) << c.n;
        EXPECT_EQ(s.inside, c.inside) << c.n;
    }
}

TEST(SimplifyPlusMinus, TakesTheRootApartFixesTheSignAndCancels) {
    struct Case {
        BigInt P, R, S;
        Surd simplified, reduced;
    };
    const Case cases[] = {
        {2, 52, 6, {2, 2, 13, 6}, {1, 1, 13, 3}},  // (2 ± √52)/6 = (2 ± 2√13)/6 = (1 ± √13)/3
        {-2, 52, -6, {2, 2, 13, 6}, {1, 1, 13, 3}},  // a negative denominator
        {6, 8, 2, {6, 2, 2, 2}, {3, 1, 2, 1}},       // 3 ± √2, no bar left
        {-1, 5, 2, {-1, 1, 5, 2}, {-1, 1, 5, 2}},    // nothing to do
        {-3, 49, 4, {-3, 7, 1, 4}, {-3, 7, 1, 4}},   // a square: rational roots
        {0, 15, 3, {0, 1, 15, 3}, {0, 1, 15, 3}},    // ±√15/3
        {0, 8, 4, {0, 2, 2, 4}, {0, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        PlusMinusSteps steps = SimplifyPlusMinus(c.P, c.R, c.S);
        EXPECT_EQ(steps.simplified, c.simplified) << c.P << " " << c.R << " " << c.S;
        EXPECT_EQ(steps.reduced, c.reduced) << c.P << " " << c.R << " " << c.S;
    }
}

TEST(Surd, RationalRootsAndVietaSums) {
    Surd s{-3, 7, 1, 4};  // (-3 ± 7)/4
    EXPECT_EQ(LowerRational(s), BigRational(-5, 2));
    EXPECT_EQ(UpperRational(s), 1);
    Surd t{1, 1, 13, 3};  // (1 ± √13)/3
    EXPECT_EQ(SumOf(t), BigRational(2, 3));
    EXPECT_EQ(ProductOf(t), BigRational(-4, 3));
}

TEST(Surd, ApproximationKeepsItsDigitsUnderCancellation) {
    // x² + 10^8·x + 1 = 0: x = (-10^8 ± √(10^16 - 4))/2; the small root is about -10^-8, which
    // the formula taken literally would lose to cancellation.
    PlusMinusSteps steps = SimplifyPlusMinus(-100000000, 10000000000000000 - 4, 2);
    Surd s = steps.reduced;
    ASSERT_FALSE(s.rational());
    long double small = ToLongDouble(Approximate(s, 1));
    long double large = ToLongDouble(Approximate(s, -1));
    EXPECT_NEAR(static_cast<double>(small / -1.00000000000000000001e-8L), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(large / -1e8L), 1.0, 1e-15);
    Surd golden{-1, 1, 5, 2};
    EXPECT_NEAR(static_cast<double>(ToLongDouble(Approximate(golden, 1))), (std::sqrt(5.0) - 1) / 2,
                1e-15);
    EXPECT_NEAR(static_cast<double>(ToLongDouble(Approximate(golden, -1))),
                -(std::sqrt(5.0) + 1) / 2, 1e-15);
}

BigInt Pow10(unsigned n) {
    return boost::multiprecision::pow(BigInt(10), n);
}

// Roots of ten thousand digits and more, far beyond long double: the decimal keeps its digits.
TEST(Surd, ApproximationBeyondLongDouble) {
    struct Case {
        Surd s;
        int sign;
        long double mantissa;
        std::int64_t exponent;
        const char* text;
    };
    // (3·10^4000 ± √(2·10^8000)): (3 ± √2)·10^4000; the smaller one as 7·10^8000 over the larger.
    const Surd big{3 * Pow10(4000), 1, 2 * Pow10(8000), 1};
    // x² + 10^5000·x + 1 = 0: the roots -10^5000 and -10^-5000, the second lost to cancellation
    // if taken literally.
    const Surd apart{-Pow10(5000), 1, Pow10(10000) - 4, 2};
    const Case cases[] = {
        {big, 1, 4.41421356237309505L, 4000, "4,41 · 10⁴⁰⁰⁰"},
        {big, -1, 1.58578643762690495L, 4000, "1,59 · 10⁴⁰⁰⁰"},
        {apart, -1, -1.0L, 5000, "−1,00 · 10⁵⁰⁰⁰"},
        {apart, 1, -1.0L, -5000, "−1,00 · 10⁻⁵⁰⁰⁰"},
        {Surd{-1, 1, 5, 2 * Pow10(9999)}, 1, 6.18033988749894848L, -10000, "6,18 · 10⁻¹⁰⁰⁰⁰"},
    };
    for (const Case& c : cases) {
        Decimal d = Approximate(c.s, c.sign);
        EXPECT_EQ(d.exponent, c.exponent) << c.text;
        EXPECT_NEAR(static_cast<double>(d.mantissa), static_cast<double>(c.mantissa), 1e-12)
            << c.text;
        EXPECT_EQ(ApproximateText(d), c.text);
    }
}

// What a line writes after «≈»: hundredths from 0,01 up to a million, three digits beyond;
// every one to its places, zeros kept («3,00»).
TEST(ApproximateText, HundredthsAsSchoolAnswersRound) {
    const struct {
        long double mantissa;
        std::int64_t exponent;
        const char* text;
    } cases[] = {
        {8.6851709L, -1, "0,87"},   {-1.5411L, 0, "−1,54"}, {2.9999L, 0, "3,00"},
        {1.5L, 0, "1,50"},           {-4.005L, 2, "−400,50"}, {9.9999999999L, 5, "1000000,00"},
        {1.4999L, -2, "0,01"},      {5.0L, -3, "5,00 · 10⁻³"}, {1.2345678L, 6, "1,23 · 10⁶"},
        {-9.996L, 10, "−1,00 · 10¹¹"}, {0.0L, 0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApproximateText({c.mantissa, c.exponent}), c.text) << c.text;
    }
}

TEST(ISqrt, FloorOfTheRootAtAnySize) {
    std::mt19937_64 random(7);
    for (int digits : {1, 5, 18, 19, 20, 40, 300, 2000}) {
        for (int i = 0; i < 20; ++i) {
            BigInt n = 0;
            for (int d = 0; d < digits; ++d) {
                n = n * 10 + static_cast<unsigned>(random() % 10);
            }
            BigInt s = ISqrt(n);
            EXPECT_TRUE(s * s <= n && n < (s + 1) * (s + 1)) << n;
            // Perfect squares and their neighbours, where an off-by-one shows.
            EXPECT_EQ(ISqrt(s * s), s);
            if (s > 0) {
                EXPECT_EQ(ISqrt(BigInt(s * s - 1)), s - 1);
            }
        }
    }
}

// A discriminant at the cap's size: the trial division is bounded, and a square factor of two
// primes past the bound that is not the whole rest stays under the radical, still equal to √n.
TEST(SplitSquare, BoundedWorkOnHugeNumbers) {
    const BigInt p("1000000000000000003");  // a prime past the bound
    const BigInt q("1000000000000000009");  // another
    const BigInt huge = Pow10(2000) + 1;
    for (const BigInt& n : {BigInt(huge * 4 * 9 * 49), BigInt(p * p * q), BigInt(huge * huge)}) {
        SquareSplit split = SplitSquare(n);
        EXPECT_EQ(split.outside * split.outside * split.inside, n);
    }
    EXPECT_EQ(SplitSquare(huge * huge).inside, 1);
    EXPECT_EQ(SplitSquare(p * p * q).outside, 1);  // the documented limit, not a wrong result
    EXPECT_EQ(SplitSquare(huge * 4 * 9 * 49).outside % 42, 0);
}

}  // namespace
}  // namespace morvela::writeup
