// Exact polynomials: the arithmetic checked against values at points, division and the gcd
// against their defining identities, and the rational roots against hand-made products.
#include "solver/algebra/polynomial.h"

#include <gtest/gtest.h>

#include <random>

#include "test_polynomials.h"

namespace morvela::algebra {
namespace {

using testing::P;
using testing::RandomPolynomial;

// A fixed seed makes every run draw the same polynomials. The degrees round % 5 and (round / 5) %
// 4 cover every pairing from 0–4 with 0–3 within twenty rounds.
TEST(Polynomial, ArithmeticAgreesWithValues) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const Polynomial p = RandomPolynomial(random, round % 5, 9);
        const Polynomial q = RandomPolynomial(random, (round / 5) % 4, 9);
        for (const BigRational& x : {BigRational(0), BigRational(-3, 2), BigRational(7)}) {
            EXPECT_EQ((p + q).At(x), p.At(x) + q.At(x));
            EXPECT_EQ((p - q).At(x), p.At(x) - q.At(x));
            EXPECT_EQ((p * q).At(x), p.At(x) * q.At(x));
            EXPECT_EQ(p.Power(3).At(x), p.At(x) * p.At(x) * p.At(x));
        }
        // The zero polynomial has degree −1.
        EXPECT_EQ((p - p).Degree(), -1);
    }
}

TEST(Polynomial, DivisionAndGcdKeepTheirIdentities) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        // p is built with this common factor so that the gcd of p and q is never trivial.
        const Polynomial common = RandomPolynomial(random, 1 + round % 2, 9);
        const Polynomial p = RandomPolynomial(random, 2, 9) * common;
        const Polynomial d = RandomPolynomial(random, 1 + round % 3, 9);
        const Division division = Divide(p, d);
        // The division identity: quotient · d + remainder = p.
        EXPECT_EQ(division.quotient * d + division.remainder, p);
        // This also holds when the remainder is zero, since its degree of −1 is below any
        // divisor's degree of 1 or more.
        EXPECT_LT(division.remainder.Degree(), d.Degree());
        const Polynomial q = common * RandomPolynomial(random, 1, 9);
        const Polynomial g = Gcd(p, q);
        EXPECT_TRUE(Divide(g, common).remainder.IsZero());
        EXPECT_TRUE(Divide(p, g).remainder.IsZero());
        EXPECT_TRUE(Divide(q, g).remainder.IsZero());
        // The gcd is monic, and divisible by the shared factor.
        EXPECT_EQ(g.Leading(), 1);
    }
}

TEST(Polynomial, WholeFormKeepsTheRoots) {
    // Coefficients come lowest power first: −1/3 + x/2 − 5x²/6. Multiplied by −6, this gives 2 −
    // 3x + 5x², whole and coprime with a positive leading coefficient, with the same roots.
    const Polynomial p({BigRational(-1, 3), BigRational(1, 2), BigRational(-5, 6)});
    EXPECT_EQ(p.Primitive(), P({2, -3, 5}));
    EXPECT_EQ(P({-4, 0, 2}).Primitive(), P({-2, 0, 1}));
}

TEST(Polynomial, RationalRootsFoundExactly) {
    const struct {
        Polynomial p;
        std::vector<BigRational> roots;
    } cases[] = {
        {P({-12, -4, 3, 1}), {-3, -2, 2}},  // x³ + 3x² − 4x − 12 = (x + 3)(x² − 4)
        {P({0, -4, 0, 1}), {-2, 0, 2}},     // x³ − 4x
        {P({4, 0, -5, 0, 1}), {-2, -1, 1, 2}},
        {P({-1, 0, 0, 0, 2}), {}},        // 2x⁴ − 1: roots irrational
        {P({1, 0, 1}), {}},               // x² + 1
        {P({-1, 2, 0, -2, 1}), {-1, 1}},  // (x − 1)³(x + 1)
        {Polynomial::Linear(BigRational(2, 3)) * P({3, 0, 1}), {BigRational(2, 3)}},
        {P({0, 0, 1}), {0}},
    };
    // Roots come back ascending and once each, whatever their multiplicity: (x − 1)³(x + 1) gives
    // {−1, 1}.
    for (const auto& c : cases) {
        EXPECT_EQ(RationalRoots(c.p), c.roots);
    }
    // Multiplicity counts the repeated factor: 1 three times, −1 once, and 2, not a root, zero
    // times.
    EXPECT_EQ(Multiplicity(P({-1, 2, 0, -2, 1}), 1), 3);
    EXPECT_EQ(Multiplicity(P({-1, 2, 0, -2, 1}), -1), 1);
    EXPECT_EQ(Multiplicity(P({-1, 2, 0, -2, 1}), 2), 0);
}

// Free terms far too long for their divisors to be listed: the roots are found all the same.
TEST(Polynomial, RationalRootsOfLongCoefficients) {
    // 10²⁰, used as a root far beyond any divisor list.
    const BigRational e20(BigInt("100000000000000000000"));
    const struct {
        Polynomial p;
        std::vector<BigRational> roots;
    } cases[] = {
        // x³ = 999999999999999989x + 999999999999999988: x = −1 beside two irrational roots.
        {P({0, 0, 0, 1}) - Polynomial({BigRational(BigInt("999999999999999988")),
                                       BigRational(BigInt("999999999999999989"))}),
         {-1}},
        {Polynomial({BigRational(BigInt("1000000000000000000000000000001")), 0, 1}), {}},
        {Polynomial::Linear(e20) * Polynomial::Linear(-3) * P({-2, 7}),
         {-3, BigRational(2, 7), e20}},
        {Polynomial::Linear(BigRational(1, 999999999999999989LL)) * P({-2, 0, 1}),
         {BigRational(1, 999999999999999989LL)}},
        // Two roots 10¹⁵ ± √2 ever so close, and 10¹⁵ + 1 beside them.
        {Polynomial({BigRational(BigInt("999999999999999999999999999998")),
                     BigRational(BigInt("-2000000000000000")), 1}) *
             Polynomial::Linear(BigRational(BigInt("1000000000000001"))),
         {BigRational(BigInt("1000000000000001"))}},
    };
    for (const auto& c : cases) {
        // Linear(r) has the root r, so each product's expected roots are its linear factors'
        // roots, ascending, with the irrational or non-real ones left out. In the first case, x =
        // −1 gives −1 + 999999999999999989 − 999999999999999988 = 0.
        EXPECT_EQ(RationalRoots(c.p), c.roots);
    }
}

}  // namespace
}  // namespace morvela::algebra
