#include "solver/writeup/numbers/exact_real.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup {
namespace {

BigInt Big(const std::string& digits) {
    return BigInt(digits);
}

ExactReal Surd2(const BigInt& p, const BigInt& q, const BigInt& m, const BigInt& r, int sign) {
    return ExactReal::FromSurd(Surd{p, q, m, r}, sign);
}

// Numbers that agree to far more digits than long double holds, and numbers written two ways.
TEST(ExactReal, NearlyEqualAndEqualInOtherForms) {
    const BigInt e15 = Big("1000000000000000");
    // 10¹⁵ − √2 < 10¹⁵ + √2, and their square roots likewise, apart by about 2·10⁻⁸.
    const ExactReal below = Surd2(e15, 1, 2, 1, -1);
    const ExactReal above = Surd2(e15, 1, 2, 1, 1);
    EXPECT_EQ(Compare(below, above), -1);
    EXPECT_EQ(Compare(*below.Root(2), *above.Root(2)), -1);
    EXPECT_EQ(Compare(above.Root(2)->Negated(), below.Root(2)->Negated()), -1);
    // 10³⁰ + 1 and 10³⁰ + 2 under a cube root: long double cannot tell them apart.
    const BigInt e30 = Big("1000000000000000000000000000000");
    EXPECT_EQ(Compare(*ExactReal(BigRational(e30 + 1)).Root(3),
                      *ExactReal(BigRational(e30 + 2)).Root(3)),
              -1);
    // √((3 + √5)/2) = (1 + √5)/2; ∜9 = √3; ∛(−8) = −2; (√2)² = 2.
    EXPECT_EQ(*Surd2(3, 1, 5, 2, 1).Root(2), Surd2(1, 1, 5, 2, 1));
    EXPECT_EQ(*ExactReal(BigRational(9)).Root(4), *ExactReal(BigRational(3)).Root(2));
    const ExactReal minusTwo = *ExactReal(BigRational(-8)).Root(3);
    ASSERT_TRUE(minusTwo.IsRational());
    EXPECT_EQ(minusTwo.Rational(), -2);
    EXPECT_FALSE(ExactReal(BigRational(-8)).Root(2).has_value());
    // √(7 − 4√3) = 2 − √3, not 2 + √3; both irrational.
    EXPECT_EQ(*Surd2(7, 4, 3, 1, -1).Root(2), Surd2(2, 1, 3, 1, -1));
    EXPECT_NE(*Surd2(7, 4, 3, 1, -1).Root(2), Surd2(2, 1, 3, 1, 1));
    // Against rationals just above and below.
    const ExactReal root2 = *ExactReal(BigRational(2)).Root(2);
    EXPECT_EQ(Compare(root2, ExactReal(BigRational(Big("14142135623730950488"),
                                                    Big("10000000000000000000")))),
              1);
    EXPECT_EQ(Compare(root2, ExactReal(BigRational(Big("14142135623730950489"),
                                                    Big("10000000000000000000")))),
              -1);
    EXPECT_EQ(root2.Sign(), 1);
    EXPECT_EQ(root2.Linear(-1, 1).Sign(), -1);  // 1 − √2
    EXPECT_NEAR(static_cast<double>(above.Root(2)->Approx()), 31622776.601683816, 1e-7);
}

// Big surds drawn at random: the order agrees with the surds' own exact order in closed form,
// and the root of a square is the number's magnitude.
TEST(ExactReal, GeneratedBigSurds) {
    std::mt19937_64 random(1213);
    auto draw = [&](int digits, bool positive) {
        BigInt v = 1 + random() % 9;
        for (int i = 1; i < digits; ++i) {
            v = v * 10 + static_cast<int>(random() % 10);
        }
        return positive || random() % 2 ? v : BigInt(-v);
    };
    const BigInt squareFree[] = {2, 3, 5, 6, 7, 10, 11, 13};
    auto surd = [&](int digits) {
        return Surd{draw(digits, false), draw(1 + digits / 2, true), squareFree[random() % 8],
                    draw(1 + static_cast<int>(random() % 3), true)};
    };
    for (int round = 0; round < 200; ++round) {
        const int digits = 1 + static_cast<int>(random() % 30);
        const Surd a = surd(digits);
        Surd b = surd(digits);
        if (round % 3 == 0) {
            b = Surd{a.p + 1, a.q, a.m, a.r};  // very near
        }
        const int sa = random() % 2 ? 1 : -1;
        const int sb = random() % 2 ? 1 : -1;
        SCOPED_TRACE(round);
        // The surds' own order, in closed form, against the order of narrowed intervals.
        EXPECT_EQ(Compare(ExactReal::FromSurd(a, sa), ExactReal::FromSurd(b, sb)),
                  Compare(SurdValue(a, sa), SurdValue(b, sb)));
        // ((p + q√m)/r)² = (p² + q²m + 2pq√m)/r², whose root is |(p + q√m)/r|.
        const ExactReal x = ExactReal::FromSurd(a, sa);
        const BigInt cross = 2 * a.p * a.q * sa;
        const Surd square{a.p * a.p + a.q * a.q * a.m, cross < 0 ? BigInt(-cross) : cross, a.m,
                          a.r * a.r};
        const ExactReal root = *ExactReal::FromSurd(square, cross < 0 ? -1 : 1).Root(2);
        EXPECT_EQ(root, x.Sign() < 0 ? x.Negated() : x);
    }
}

}  // namespace
}  // namespace morvela::writeup
