/*
 * Checks that the exact roots found for a quadratic really solve it. PartFor reads three
 * coefficient texts, runs the solve command on the same texts, and then passes the coefficients to
 * the part builder for their equation kind. SatisfiesEquation substitutes the roots with exact
 * rational arithmetic according to the roots' kind, and VietaCheck must not throw. The
 * big-coefficient test skips the sheet: it calls IntegerFormOf itself and skips any equation that
 * throws ExactOverflow.
 */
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
    const BigRational& a = k.a;
    const BigRational& b = k.b;
    const BigRational& c = k.c;
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            // Kind None passes only when the discriminant of the given coefficients is negative; a
            // zero or positive discriminant means roots were missed.
            if (b * b - 4 * a * c < 0) {
                return ::testing::AssertionSuccess();
            }
            return ::testing::AssertionFailure() << "no roots, yet D >= 0";
        case ExactRoots::Kind::One: {
            const BigRational& x = roots.one;
            bool zero = a * x * x + b * x + c == 0;
            // Kind One needs both conditions: x zeroes the polynomial and D is zero, so a single
            // root reported for an equation with two distinct roots fails.
            bool doubleRoot = b * b - 4 * a * c == 0;
            return zero && doubleRoot ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << "not a double root";
        }
        case ExactRoots::Kind::Two: {
            const Surd& s = roots.two;
            BigRational p(s.p), q(s.q), m(s.m), r(s.r);
            // A rational surd holds two rational values; each must zero the polynomial, and they
            // must differ, because equal values belong to kind One.
            if (s.rational()) {
                for (const BigRational& x : {LowerRational(s), UpperRational(s)}) {
                    if (a * x * x + b * x + c != 0) {
                        return ::testing::AssertionFailure() << "rational root fails";
                    }
                }
                if (LowerRational(s) == UpperRational(s)) {
                    return ::testing::AssertionFailure() << "two equal roots";
                }
                return ::testing::AssertionSuccess();
            }
            // Example: x² − 2 = 0 with root p = 0, q = 1, m = 2, r = 1 gives plain = 1·(0 + 2)/1 +
            // 0 − 2 = 0 and radical = 1·(0 + 0) = 0. q and r must also be positive, so the sign
            // lives only in σ.
            BigRational plain = a * (p * p + q * q * m) / (r * r) + b * p / r + c;
            BigRational radical = q * (2 * a * p / (r * r) + b / r);
            if (plain != 0 || radical != 0 || s.q <= 0 || s.r <= 0) {
                return ::testing::AssertionFailure() << "surd root fails";
            }
            return ::testing::AssertionSuccess();
        }
    }
    // Reached only if the kind holds a value outside the enumeration.
    return ::testing::AssertionFailure();
}

// The part of each kind, for coefficients given as texts, after the solve of the same texts.
ExactPart PartFor(const std::string& ta, const std::string& tb, const std::string& tc,
                  Coefficients& k) {
    // The exact coefficients come from the same texts as the solve; the dereference assumes every
    // text reads.
    k = {*ReadExact(ta), *ReadExact(tb), *ReadExact(tc)};
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, {ta, tb, tc});
    // Without a sheet the failure is recorded and an empty part is returned, so the caller's
    // checks still run on it.
    if (!outcome.solved) {
        ADD_FAILURE() << ta << ", " << tb << ", " << tc << " gave no sheet";
        return {};
    }
    switch (KindOf(k)) {
        case EquationKind::Complete:
            // Only the complete equation's part takes the integer form and the solved sheet.
            return CompleteEquationPart(k, IntegerFormOf(k), &*outcome.solved);
        case EquationKind::BZero:
            return BZeroPart(k);
        case EquationKind::CZero:
            return CZeroPart(k);
        case EquationKind::BCZero:
            return BCZeroPart();
    }
    return {};
}

TEST(ExactRoots, EveryRootFoundSatisfiesTheTypedEquationExactly) {
    // 9 × 16 × 16 = 2304 equations; the zeros among b and c reach every equation kind.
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
            // Only irrational pairs are checked. Example: 2x² − 4x − 4 gives (4 ± √48)/4, which
            // must come out as 1 ± √3: gcd(p, q, r) = 1, and m has no square factor left outside.
            if (part.roots.kind == ExactRoots::Kind::Two && !part.roots.two.rational()) {
                const Surd& s = part.roots.two;
                EXPECT_EQ(Gcd(Gcd(s.p, s.q), s.r), 1) << tb << " " << tc;
                EXPECT_EQ(SplitSquare(s.m).outside, 1) << tb << " " << tc;
            }
        }
    }
}

// The same without a sheet, for coefficients far past single precision and 64 bits: the roots
// of every kind of equation, up to the cap, satisfy it exactly.
TEST(ExactRoots, BigCoefficientsGiveExactRootsToo) {
    const BigInt p("1000000000000000003");  // primes past the square split's bound
    const BigInt q("1000000000000000009");
    // 10⁴⁰⁰ + 7 and its square push many products past the cap, so the grid tests both the skip
    // and the solve.
    const BigInt big = boost::multiprecision::pow(BigInt(10), 400) + 7;
    const std::vector<BigRational> as = {
        1, -3, BigRational(p), BigRational(BigInt(1), q), BigRational(big), BigRational(-2, 7)};
    const std::vector<BigRational> others = {0,
                                             1,
                                             -5,
                                             BigRational(p * q),
                                             BigRational(-p * p),
                                             BigRational(q, 3),
                                             BigRational(big),
                                             BigRational(BigInt(-big * big)),
                                             BigRational(BigInt(1), BigInt(big)),
                                             BigRational(BigInt(p * p * q))};
    int solved = 0;
    for (const BigRational& a : as) {
        for (const BigRational& b : others) {
            for (const BigRational& c : others) {
                Coefficients k{a, b, c};
                IntegerForm e;
                // IntegerFormOf throws ExactOverflow when clearing denominators passes the cap;
                // such equations are skipped and not counted.
                try {
                    e = IntegerFormOf(k);
                } catch (const ExactOverflow&) {
                    continue;  // past the cap: the write-up falls back
                }
                ++solved;
                // Without a sheet the complete equation gets nullptr, and every other kind goes
                // through IncompleteEquationPart on the integer form alone.
                ExactPart part = KindOf(k) == EquationKind::Complete
                                     ? CompleteEquationPart(k, e, nullptr)
                                     : IncompleteEquationPart(e);
                EXPECT_TRUE(SatisfiesEquation(k, part.roots)) << a << " " << b << " " << c;
                EXPECT_NO_THROW(VietaCheck(k, part.roots)) << a << " " << b << " " << c;
            }
        }
    }
    // The grid has 6 × 10 × 10 = 600 equations, so more than 400 of them must get past
    // IntegerFormOf.
    EXPECT_GT(solved, 400);  // the grid reaches the solve, not only the cap
}

}  // namespace
}  // namespace morvela::writeup
