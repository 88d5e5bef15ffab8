#include "solver/writeup/surd.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvela::writeup {
namespace {

TEST(SplitSquare, TakesOutTheLargestSquare) {
    struct Case {
        Int n, outside, inside;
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
    };
    for (const Case& c : cases) {
        SquareSplit s = SplitSquare(c.n);
        EXPECT_EQ(s.outside, c.outside) << c.n;
        EXPECT_EQ(s.inside, c.inside) << c.n;
    }
}

TEST(SimplifyPlusMinus, TakesTheRootApartFixesTheSignAndCancels) {
    struct Case {
        Int P, R, S;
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
    EXPECT_EQ(LowerRational(s), Rational::Of(-5, 2));
    EXPECT_EQ(UpperRational(s), Rational(1));
    Surd t{1, 1, 13, 3};  // (1 ± √13)/3
    EXPECT_EQ(SumOf(t), Rational::Of(2, 3));
    EXPECT_EQ(ProductOf(t), Rational::Of(-4, 3));
}

TEST(Surd, ApproximationKeepsItsDigitsUnderCancellation) {
    // x² + 10^8·x + 1 = 0: x = (-10^8 ± √(10^16 - 4))/2; the small root is about -10^-8, which
    // the formula taken literally would lose to cancellation.
    PlusMinusSteps steps = SimplifyPlusMinus(-100000000, 10000000000000000 - 4, 2);
    Surd s = steps.reduced;
    ASSERT_FALSE(s.rational());
    long double small = Approximate(s, 1), large = Approximate(s, -1);
    EXPECT_NEAR(static_cast<double>(small / -1.00000000000000000001e-8L), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(large / -1e8L), 1.0, 1e-15);
    Surd golden{-1, 1, 5, 2};
    EXPECT_NEAR(static_cast<double>(Approximate(golden, 1)), (std::sqrt(5.0) - 1) / 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(Approximate(golden, -1)), -(std::sqrt(5.0) + 1) / 2, 1e-15);
}

}  // namespace
}  // namespace morvela::writeup
