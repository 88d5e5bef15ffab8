// Quotients of polynomials: the arithmetic against values at points, the lowest terms that make
// equal quotients compare equal, and a quotient by zero refused.
#include "solver/algebra/rational_function.h"

#include <gtest/gtest.h>

#include <random>

#include "test_polynomials.h"

namespace morvela::algebra {
namespace {

using testing::P;
using testing::RandomPolynomial;

BigRational At(const RationalFunction& f, const BigRational& x) {
    return f.Numerator().At(x) / f.Denominator().At(x);
}

// The points where no random denominator below vanishes: they have no roots of such small height.
const BigRational kPoints[] = {BigRational(13, 17), BigRational(-29, 11), BigRational(101, 7)};

TEST(RationalFunction, ArithmeticAgreesWithValues) {
    std::mt19937 random(5);
    for (int round = 0; round < 150; ++round) {
        const RationalFunction f(RandomPolynomial(random, round % 3, 6),
                                 RandomPolynomial(random, 1 + round % 2, 6));
        const RationalFunction g(RandomPolynomial(random, (round / 3) % 3, 6),
                                 RandomPolynomial(random, round % 3, 6));
        for (const BigRational& x : kPoints) {
            EXPECT_EQ(At(f + g, x), At(f, x) + At(g, x));
            EXPECT_EQ(At(f - g, x), At(f, x) - At(g, x));
            EXPECT_EQ(At(f * g, x), At(f, x) * At(g, x));
            if (!g.Numerator().IsZero()) {
                EXPECT_EQ(At(f / g, x), At(f, x) / At(g, x));
            }
        }
    }
}

// (x² − 1)/(x − 1) is x + 1, and two ways to the same quotient give equal values: the common
// factor cancelled, the denominator monic.
TEST(RationalFunction, KeptInLowestTerms) {
    const RationalFunction cancelled(P({-1, 0, 1}), P({-1, 1}));
    EXPECT_TRUE(cancelled.IsPolynomial());
    EXPECT_EQ(cancelled.Numerator(), P({1, 1}));

    const RationalFunction x = RationalFunction::X();
    const RationalFunction one(BigRational(1));
    // 1/(1 + 1/x) = x/(x + 1).
    const RationalFunction nested = one / (one + one / x);
    EXPECT_EQ(nested, RationalFunction(P({0, 1}), P({1, 1})));
    // 2/(2x − 6) has the monic denominator x − 3.
    const RationalFunction scaled(P({2}), P({-6, 2}));
    EXPECT_EQ(scaled.Denominator(), P({-3, 1}));
    EXPECT_EQ(scaled.Numerator(), P({1}));
    // 1/x − 1/x is zero, over 1.
    const RationalFunction zero = one / x - one / x;
    EXPECT_TRUE(zero.Numerator().IsZero());
    EXPECT_EQ(zero, RationalFunction());
}

TEST(RationalFunction, QuotientByZeroRefused) {
    const RationalFunction x = RationalFunction::X();
    EXPECT_THROW(RationalFunction(P({1}), Polynomial()), std::domain_error);
    EXPECT_THROW(x / (x - x), std::domain_error);
}

}  // namespace
}  // namespace morvela::algebra
