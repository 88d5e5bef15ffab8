// The checker's numbers and sets: the values of the expressions a pupil writes in a chain, worked
// out exactly (surds included, a «±» giving two), and two sets told apart exactly even where
// their points are irrational and close.
#include <gtest/gtest.h>

#include "quad_value.h"
#include "truth_set.h"
#include "value_expr.h"

namespace morvela::check {
namespace {

QuadValue Surd(BigRational p, BigRational q, int m) {
    return QuadValue{std::move(p), std::move(q), m};
}

TEST(ChainValues, ExpressionsAPupilWrites) {
    const Letters letters{{"a", Rational(2)}, {"b", Rational(-5)}, {"c", Rational(3)}};
    struct Case {
        const char* text;
        std::vector<QuadValue> values;
    };
    const Case cases[] = {
        {"b² − 4ac", {Rational(1)}},
        {"(−5)² − 4 · 2 · 3", {Rational(1)}},
        {"(5 − 1)/(2 · 2)", {Rational(1)}},
        {"(−b ± √1)/(2a)", {Rational(1), Rational(BigRational(3, 2))}},
        {"2,5 · 2", {Rational(5)}},
        {"√20", {Surd(0, 2, 5)}},
        {"(2 − √20)/2", {Surd(1, -1, 5)}},
        {"2√5 − √5", {Surd(0, 1, 5)}},
        {"1/(1 + √2)", {Surd(-1, 1, 2)}},
        {"−3²", {Rational(-9)}},
        {"4 · −2", {Rational(-8)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ExprValue v = ValueOf(c.text, letters);
        ASSERT_EQ(v.status, ValueStatus::Worked);
        EXPECT_EQ(v.values, c.values);
    }
    EXPECT_EQ(ValueOf("5/(2 − 2)", letters).status, ValueStatus::DivisionByZero);
    EXPECT_EQ(ValueOf("√2 + √3", letters).status, ValueStatus::BeyondForm);
    EXPECT_EQ(ValueOf("D + 1", letters).status, ValueStatus::UnknownLetter);
    EXPECT_EQ(ValueOf("2 + * 3", letters).status, ValueStatus::NotRead);
    EXPECT_EQ(ValueOf("(5 − 1)/(2a)", letters).denominator, Rational(4));
}

TEST(ChainValues, SignAndRoundingExactly) {
    // 1 − √5 ≈ −1,236: just below −1,23 and above −1,24.
    EXPECT_EQ(Sign(Surd(1, -1, 5)), -1);
    EXPECT_EQ(Sign(Surd(3, -1, 5)), 1);
    EXPECT_TRUE(RoundsTo(Surd(1, -1, 5), BigRational(-124, 100), 2));
    EXPECT_FALSE(RoundsTo(Surd(1, -1, 5), BigRational(-123, 100), 2));
    // 99 − 70√2 ≈ 0,00505: a near cancellation.
    EXPECT_EQ(Sign(Surd(99, -70, 2)), 1);
    EXPECT_EQ(Sign(Surd(-99, 70, 2)), -1);
}

TEST(TruthSets, DifferencesAtIrrationalPoints) {
    using algebra::Polynomial;
    // x² − 2 = 0 against x = 99/70 (just above √2): every place differs.
    const TruthSet roots = OfCondition(
        PolynomialIs(Polynomial({BigRational(-2), BigRational(0), BigRational(1)}), Rel::Equal));
    const TruthSet near = OfCondition(PointIs(Rational(BigRational(99, 70)), Rel::Equal));
    const std::vector<Place> differences = Differences(roots, near);
    ASSERT_EQ(differences.size(), 3u);
    EXPECT_EQ(PlaceText(differences[0]), "−√2");
    EXPECT_EQ(PlaceText(differences[1]), "√2");
    EXPECT_EQ(PlaceText(differences[2]), "99/70");
    // The same set written as points: no difference.
    const TruthSet points = Either(OfCondition(PointIs(Surd(0, 1, 2), Rel::Equal)),
                                   OfCondition(PointIs(Surd(0, -1, 2), Rel::Equal)));
    EXPECT_TRUE(Differences(roots, points).empty());
    // x ≥ √2 against x² ≥ 2 and x > 0: the same.
    const TruthSet ray = OfCondition(PointIs(Surd(0, 1, 2), Rel::GreaterOrEqual));
    const TruthSet both =
        Both(OfCondition(PolynomialIs(Polynomial({BigRational(-2), BigRational(0), BigRational(1)}),
                                      Rel::GreaterOrEqual)),
             OfCondition(PolynomialIs(Polynomial({BigRational(0), BigRational(1)}), Rel::Greater)));
    EXPECT_TRUE(Differences(ray, both).empty());
    EXPECT_FALSE(PointsOf(ray).finite);
}

// The sets' polynomials share factors and have roots close together: each root is one place,
// told exactly, in order, whichever polynomial it came from.
TEST(TruthSets, SharedFactorsAndCrowdedRoots) {
    using algebra::Polynomial;
    const Polynomial x({BigRational(0), BigRational(1)});
    const Polynomial two({BigRational(-2), BigRational(0), BigRational(1)});
    const Polynomial three({BigRational(-3), BigRational(0), BigRational(1)});
    const Polynomial one({BigRational(-1), BigRational(1)});
    auto is = [](const Polynomial& p) { return OfCondition(PolynomialIs(p, Rel::Equal)); };
    auto texts = [](const std::vector<Place>& places) {
        std::vector<std::string> out;
        for (const Place& place : places) {
            out.push_back(PlaceText(place));
        }
        return out;
    };
    // (x − 1)²(x² − 2) = 0 against x³ − 2x = 0, x = 1 or x = 99/70, just above √2.
    const TruthSet first = is(one * one * two * Polynomial::Constant(7));
    const TruthSet second =
        Either(Either(is(x * two), OfCondition(PointIs(Rational(1), Rel::Equal))),
               OfCondition(PointIs(Rational(BigRational(99, 70)), Rel::Equal)));
    EXPECT_EQ(texts(Differences(first, second)), (std::vector<std::string>{"0", "99/70"}));
    EXPECT_EQ(texts(PointsOf(first).points), (std::vector<std::string>{"−√2", "1", "√2"}));
    // Two quadratics apart: each root exact, not only their product's approximations.
    EXPECT_EQ(texts(PointsOf(Either(is(two), is(three))).points),
              (std::vector<std::string>{"−√3", "−√2", "√2", "√3"}));
    EXPECT_TRUE(Differences(Either(is(two), is(three)), is(two * three)).empty());
}

}  // namespace
}  // namespace morvela::check
