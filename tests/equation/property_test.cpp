// Generated equations of the kinds pupils write (sums of products, squares of brackets, numbers
// times brackets, quotients, powers that cancel, on both sides, in every form of the signs),
// read and checked against the equation as written:
//  - each side's monomials add up to the side, and left − right to a·x² + b·x + c, at more
//    points than the degree of any intermediate power, so the polynomials are the same;
//  - every exact root of a·x² + b·x + c, rational or not (in Q(√m), m = the discriminant's
//    numerator times its denominator), makes the two sides as written exactly equal;
//  - the standard form read again gives the same coefficients, prints itself, and has nothing
//    to show.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reading.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"
#include "support/generated_equations.h"
#include "support/monomial_sum.h"
#include "support/quadratic_field.h"

namespace morvela::equation {
namespace {

using morvela::testing::Generator;
using morvela::testing::IsSquare;
using morvela::testing::MonomialSum;
using morvela::testing::Surd;
using testing::MustRead;

BigRational Polynomial(const Reading& r, const BigRational& x) {
    return r.a * x * x + r.b * x + r.c;
}

void CheckRoots(const Reading& r) {
    const Node& left = r.equation.left;
    const Node& right = r.equation.right;
    switch (r.degree) {
        case Degree::AllZero:
        case Degree::Zero:
            for (int x : {-3, 0, 2}) {
                const BigRational at(x);
                EXPECT_EQ(Evaluate(left, at) == Evaluate(right, at), r.degree == Degree::AllZero);
            }
            return;
        case Degree::One: {
            const BigRational root = -r.c / r.b;
            EXPECT_EQ(Evaluate(left, root), Evaluate(right, root)) << "root " << root;
            return;
        }
        case Degree::Two:
            break;
        case Degree::Higher:
            ADD_FAILURE() << "the generated equations are at most quadratic";
            return;
        case Degree::Fraction:
            ADD_FAILURE() << "an equation read as an inequality's factors";
            return;
    }
    const BigRational d = r.b * r.b - 4 * r.a * r.c;
    BigInt n, k;
    if (IsSquare(numerator(d), n) && IsSquare(denominator(d), k)) {
        for (const BigRational& root :
             {(-r.b + BigRational(n, k)) / (2 * r.a), (-r.b - BigRational(n, k)) / (2 * r.a)}) {
            EXPECT_EQ(Evaluate(left, root), Evaluate(right, root)) << "root " << root;
        }
        return;
    }
    // √d = √(num · den) / den.
    const BigInt m = numerator(d) * denominator(d);
    const auto number = [&](const BigRational& v) { return Surd{v, 0, m}; };
    for (int sign : {1, -1}) {
        const Surd root{-r.b / (2 * r.a), BigRational(sign) / (2 * r.a * denominator(d)), m};
        EXPECT_TRUE(Evaluate(left, root, number) == Evaluate(right, root, number))
            << "root " << root.r << " + " << root.s << "·√" << m;
    }
}

TEST(ReadingProperty, RootsMakeTheEquationAsWrittenTrue) {
    Generator generator(20240611);
    int quadratic = 0;
    int irrational = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string text = generator.Equation();
        SCOPED_TRACE(text);
        const Reading r = MustRead(text);
        if (::testing::Test::HasFailure()) {
            return;
        }
        // The expansion and the collection, at 17 points: enough for any power up to 16.
        for (int p = -8; p <= 8; ++p) {
            const BigRational x(p, 3);
            const BigRational left = Evaluate(r.equation.left, x);
            const BigRational right = Evaluate(r.equation.right, x);
            ASSERT_EQ(MonomialSum(r.left.terms, x), left) << "left side at " << x;
            ASSERT_EQ(MonomialSum(r.right.terms, x), right) << "right side at " << x;
            ASSERT_EQ(Polynomial(r, x), left - right) << "a, b, c at " << x;
        }
        CheckRoots(r);
        const BigRational d = r.b * r.b - 4 * r.a * r.c;
        quadratic += r.degree == Degree::Two;
        BigInt n;
        irrational +=
            r.degree == Degree::Two && !(IsSquare(numerator(d), n) && IsSquare(denominator(d), n));

        const Reading again = MustRead(r.understood);
        EXPECT_EQ(again.understood, r.understood);
        EXPECT_FALSE(again.showUnderstood);
        EXPECT_EQ(again.a, r.a);
        EXPECT_EQ(again.b, r.b);
        EXPECT_EQ(again.c, r.c);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // The generator must reach what the checks are for: quadratics, with irrational roots too.
    EXPECT_GT(quadratic, 300);
    EXPECT_GT(irrational, 100);
}

}  // namespace
}  // namespace morvela::equation
