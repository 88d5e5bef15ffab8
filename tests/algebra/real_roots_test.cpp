#include "solver/algebra/real_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "test_polynomials.h"

namespace morvela::algebra {
namespace {

using testing::P;

BigRational Big(const std::string& digits) {
    return BigRational(BigInt(digits));
}

TEST(RealRoots, EachRootIsolatedOnceInOrder) {
    const struct {
        const char* name;
        Polynomial p;
        int roots;
        std::vector<bool> exact;
    } cases[] = {
        {"x² − 2", P({-2, 0, 1}), 2, {false, false}},
        {"(x − 1)³(x + 1)", P({-1, 2, 0, -2, 1}), 2, {true, true}},
        {"x² + 1", P({1, 0, 1}), 0, {}},
        {"x⁴ − 10x² + 9", P({9, 0, -10, 0, 1}), 4, {true, true, true, true}},
        {"x(x² − 3)", P({0, -3, 0, 1}), 3, {false, true, false}},
        {"x⁵ − x − 1", P({-1, -1, 0, 0, 0, 1}), 1, {false}},
        {"10¹⁵ ± √2",
         Polynomial({Big("999999999999999999999999999998"), Big("-2000000000000000"), 1}),
         2,
         {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RootInterval> found = IsolateRealRoots(c.p);
        ASSERT_EQ(static_cast<int>(found.size()), c.roots);
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].Exact(), c.exact[i]) << i;
            if (i > 0) {
                EXPECT_LE(found[i - 1].high, found[i].low);
            }
            if (!found[i].Exact()) {
                EXPECT_EQ(SturmSequence(SquareFree(c.p)).RootsBetween(found[i].low, found[i].high),
                          1);
            }
        }
    }
}

TEST(RealRoots, CompositionsAndSquareFreePart) {
    // p(2x − 3) has the roots (r + 3)/2; p(x³) the cube roots.
    EXPECT_EQ(ComposeLinear(P({-1, 1}), 2, -3), P({-4, 2}));
    EXPECT_EQ(ComposeLinear(P({0, 0, 1}), 1, 1), P({1, 2, 1}));
    EXPECT_EQ(ComposePower(P({-8, 1}), 3), P({-8, 0, 0, 1}));
    EXPECT_EQ(SquareFree(P({-1, 2, 0, -2, 1})), P({-1, 0, 1}));
    EXPECT_EQ(SquareFree(P({4, -4, 1})), P({-2, 1}));
}

// Products of chosen rational roots, large and small, and quadratics with irrational roots:
// every chosen rational root found, nothing else, every real root isolated in its place.
// x³ + 3·9⁷²⁹·x² − 1, as a fuzzed «x^3 + ((9^9)^9)^9 ·3x2 = 1» gives it: a root of some 700
// digits and two of the size of its reciprocal's square root, none rational. Deciding that once
// took as many halvings as the large root has bits, each on longer numbers.
TEST(RealRoots, AHugeCoefficientBesideSmallOnes) {
    const BigInt a = 3 * boost::multiprecision::pow(BigInt(9), 729);
    const Polynomial p({-1, 0, BigRational(a), 1});
    EXPECT_TRUE(RationalRoots(p).empty());
    const std::vector<RootInterval> found = IsolateRealRoots(p);
    ASSERT_EQ(found.size(), 3u);
    for (const RootInterval& in : found) {
        EXPECT_FALSE(in.Exact());
        EXPECT_NE(p.At(in.low).sign(), p.At(in.high).sign());
    }
    EXPECT_LT(found[0].low, -BigRational(a) / 2);  // the large one, near −3·9⁷²⁹
    // A rational root as far out is found exactly.
    const Polynomial q = Polynomial::Linear(BigRational(a) * 7) * Polynomial::Linear(-1);
    EXPECT_EQ(RationalRoots(q), (std::vector<BigRational>{-1, BigRational(a) * 7}));
}

TEST(RealRoots, GeneratedProductsOfLargeFactors) {
    std::mt19937_64 random(20261213);
    auto draw = [&](int digits) {
        BigInt v = 0;
        for (int i = 0; i < digits; ++i) {
            v = v * 10 + static_cast<int>(random() % 10);
        }
        return random() % 2 ? BigInt(-v) : v;
    };
    for (int round = 0; round < 60; ++round) {
        const int digits = 1 + static_cast<int>(random() % 24);
        std::vector<BigRational> rational;
        Polynomial p = Polynomial::Constant(BigRational(1 + static_cast<int>(random() % 5)));
        const int linear = static_cast<int>(random() % 4);
        for (int i = 0; i < linear; ++i) {
            const BigInt den =
                boost::multiprecision::abs(draw(1 + static_cast<int>(random() % 3))) + 1;
            const BigRational r(draw(digits), den);
            p = p * Polynomial::Linear(r);
            if (std::find(rational.begin(), rational.end(), r) == rational.end()) {
                rational.push_back(r);
            }
        }
        // x² − 2cx + c² − m: c ± √m, irrational unless m is a square, which 2 and 3 are not.
        const BigRational centre = draw(digits);
        const BigRational m = random() % 2 ? 2 : 3;
        p = p * Polynomial({centre * centre - m, -2 * centre, 1});
        std::sort(rational.begin(), rational.end());
        SCOPED_TRACE(round);
        EXPECT_EQ(RationalRoots(p), rational);
        const std::vector<RootInterval> found = IsolateRealRoots(p);
        ASSERT_EQ(found.size(), rational.size() + 2);
        int irrational = 0;
        for (const RootInterval& in : found) {
            if (in.Exact()) {
                EXPECT_TRUE(std::binary_search(rational.begin(), rational.end(), in.low));
            } else {
                ++irrational;
                // (x − c)² − m changes sign across the interval.
                const auto f = [&](const BigRational& x) {
                    return BigRational((x - centre) * (x - centre) - m);
                };
                EXPECT_NE(f(in.low).sign(), f(in.high).sign());
            }
        }
        EXPECT_EQ(irrational, 2);
    }
}

}  // namespace
}  // namespace morvela::algebra
