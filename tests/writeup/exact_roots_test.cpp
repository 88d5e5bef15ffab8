#include "solver/writeup/exact_roots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/solve_command.h"

namespace morvela::writeup {
namespace {

// Substitutes the roots into a·x² + b·x + c exactly. For x = (p + σq√m)/r the value is
// a(p² + q²m)/r² + bp/r + c plus σ√m·q(2ap/r² + b/r); both parts must vanish.
::testing::AssertionResult SatisfiesEquation(const Coefficients& k, const ExactRoots& roots) {
    const Rational& a = k.a;
    const Rational& b = k.b;
    const Rational& c = k.c;
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            if (b * b - Rational(4) * a * c < Rational(0)) {
                return ::testing::AssertionSuccess();
            }
            return ::testing::AssertionFailure() << "no roots, yet D >= 0";
        case ExactRoots::Kind::One: {
            Rational x = roots.one;
            bool zero = a * x * x + b * x + c == Rational(0);
            bool doubleRoot = b * b - Rational(4) * a * c == Rational(0);
            return zero && doubleRoot ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << "not a double root";
        }
        case ExactRoots::Kind::Two: {
            const Surd& s = roots.two;
            Rational p(s.p), q(s.q), m(s.m), r(s.r);
            if (s.rational()) {
                for (Rational x : {LowerRational(s), UpperRational(s)}) {
                    if (a * x * x + b * x + c != Rational(0)) {
                        return ::testing::AssertionFailure() << "rational root fails";
                    }
                }
                if (LowerRational(s) == UpperRational(s)) {
                    return ::testing::AssertionFailure() << "two equal roots";
                }
                return ::testing::AssertionSuccess();
            }
            Rational plain = a * (p * p + q * q * m) / (r * r) + b * p / r + c;
            Rational radical = q * (Rational(2) * a * p / (r * r) + b / r);
            if (plain != Rational(0) || radical != Rational(0) || s.q <= 0 || s.r <= 0) {
                return ::testing::AssertionFailure() << "surd root fails";
            }
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure();
}

// The part of each kind, for coefficients given as texts, after the solve of the same texts.
ExactPart PartFor(const std::string& ta, const std::string& tb, const std::string& tc,
                  Coefficients& k) {
    k = {*ReadExact(ta), *ReadExact(tb), *ReadExact(tc)};
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, {ta, tb, tc});
    if (!outcome.solved) {
        ADD_FAILURE() << ta << ", " << tb << ", " << tc << " gave no sheet";
        return {};
    }
    if (k.b.sign() == 0) {
        return k.c.sign() == 0 ? BCZeroPart() : BZeroPart(k);
    }
    return k.c.sign() == 0 ? CZeroPart(k) : CompleteEquationPart(k, *outcome.solved);
}

TEST(ExactRoots, EveryRootFoundSatisfiesTheTypedEquationExactly) {
    const std::vector<std::string> as = {"1", "-1", "2", "-3", "4", "1/2", "-2/3", "0.25", "1.5"};
    const std::vector<std::string> others = {"0",   "1",     "-1",  "2",  "-3",  "4",
                                             "-5",  "6",     "-8",  "12", "1/3", "-3/4",
                                             "0.2", "-0.01", "2.5", "7/6"};
    for (const auto& ta : as) {
        for (const auto& tb : others) {
            for (const auto& tc : others) {
                Coefficients k;
                ExactPart part = PartFor(ta, tb, tc, k);
                EXPECT_TRUE(SatisfiesEquation(k, part.roots)) << ta << " " << tb << " " << tc;
                // The check lines are computed independently of the roots' lines and throw when
                // the two disagree.
                EXPECT_NO_THROW(VietaCheck(k, part.roots)) << ta << " " << tb << " " << tc;
            }
        }
    }
}

TEST(ExactRoots, ReducedFormHasNoCommonFactorLeft) {
    for (const char* tb : {"-2", "4", "6", "-12", "10"}) {
        for (const char* tc : {"-4", "-6", "2", "-18", "1"}) {
            Coefficients k;
            ExactPart part = PartFor("2", tb, tc, k);
            if (part.roots.kind == ExactRoots::Kind::Two && !part.roots.two.rational()) {
                const Surd& s = part.roots.two;
                EXPECT_EQ(Gcd(Gcd(s.p, s.q), s.r), 1) << tb << " " << tc;
                EXPECT_EQ(SplitSquare(s.m).outside, 1) << tb << " " << tc;
            }
        }
    }
}

}  // namespace
}  // namespace morvela::writeup
