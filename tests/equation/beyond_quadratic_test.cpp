// What the reader gives for the equations past a quadratic: a higher degree collected into an
// exact polynomial, and a fractional equation's denominators as written, each with the values it
// excludes, inner ones before the fraction around them; and that a fractional reading carries no
// collected terms the write-up could take for the equation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;
using testing::Q;

algebra::Polynomial P(std::initializer_list<const char*> coefficients) {
    std::vector<BigRational> values;
    for (const char* v : coefficients) {
        values.push_back(Q(v));
    }
    return algebra::Polynomial(std::move(values));
}

TEST(BeyondQuadratic, HigherDegreeCollectedExactly) {
    struct Row {
        const char* text;
        algebra::Polynomial difference;  // from the free term up
    };
    const Row rows[] = {
        {"x⁴ − 5x² + 4 = 0", P({"4", "0", "-5", "0", "1"})},
        {"x² + x = x³ − x²", P({"0", "1", "2", "-1"})},
        {"(t + 1)^4 = t", P({"1", "3", "6", "4", "1"})},
        {"(x² − 2x)² − 2(x² − 2x) − 3 = 0", P({"-3", "4", "2", "-4", "1"})},
        {"x^9/2 = 0,5", P({"-1/2", "0", "0", "0", "0", "0", "0", "0", "0", "1/2"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Reading reading = MustRead(row.text);
        EXPECT_EQ(reading.degree, Degree::Higher);
        EXPECT_EQ(reading.difference, row.difference);
        EXPECT_EQ(reading.a, 0);
        EXPECT_EQ(reading.c, 0);
        EXPECT_FALSE(reading.fractional());
    }
    // Up to the square the polynomial is a·x² + b·x + c, and a cube that cancels is no cube.
    const Reading quadratic = MustRead("x³ + 2x² = x³ + 3x − 1");
    EXPECT_EQ(quadratic.degree, Degree::Two);
    EXPECT_EQ(quadratic.difference, P({"1", "-3", "2"}));
}

TEST(BeyondQuadratic, DenominatorsAsWrittenWithWhatTheyExclude) {
    struct Denominator {
        const char* written;  // ExpressionText of the node
        algebra::Polynomial zeros;
    };
    struct Row {
        const char* text;
        std::vector<Denominator> denominators;
    };
    const Row rows[] = {
        {"2/(x − 3) + 1/x = 1", {{"x - 3", P({"-3", "1"})}, {"x", P({"0", "1"})}}},
        // The same denominator twice is written twice; a cancelled one keeps its place.
        {"x²/(x − 2) = 4/(x − 2)", {{"x - 2", P({"-2", "1"})}, {"x - 2", P({"-2", "1"})}}},
        // The inner denominator first; the outer one excludes where 1 + 1/x is 0.
        {"1/(1 + 1/x) = 2", {{"x", P({"0", "1"})}, {"1 + 1/x", P({"1", "1"})}}},
        {"3/(x(x + 1)) = x", {{"x(x + 1)", P({"0", "1", "1"})}}},
        {"\\frac{x}{x^2 - 4} = 0", {{"x² - 4", P({"-4", "0", "1"})}}},
        {"x/(2x − 6) = 1/(3 − x)", {{"2x - 6", P({"-6", "2"})}, {"3 - x", P({"3", "-1"})}}},
        // A denominator that is never zero is still one.
        {"x/(x² + 1) = 0", {{"x² + 1", P({"1", "0", "1"})}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Reading reading = MustRead(row.text);
        ASSERT_TRUE(reading.fractional());
        ASSERT_EQ(reading.denominators.size(), row.denominators.size());
        for (std::size_t i = 0; i < row.denominators.size(); ++i) {
            EXPECT_EQ(ExpressionText(reading.denominators[i].written, reading.unknown),
                      row.denominators[i].written);
            EXPECT_EQ(reading.denominators[i].zeros, row.denominators[i].zeros);
        }
        // Nothing collected: the common denominator is the write-up's to choose.
        EXPECT_TRUE(reading.left.terms.empty());
        EXPECT_TRUE(reading.right.terms.empty());
        EXPECT_TRUE(reading.difference.IsZero());
        EXPECT_EQ(reading.degree, Degree::AllZero);
    }
}

// Each denominator's span is the piece of the text it was written as, for the messages that
// quote it.
TEST(BeyondQuadratic, DenominatorKeepsWhereItWasWritten) {
    const std::string text = "5/(x + 2) - 1 = x/(x^2 - 4)";
    const Reading reading = MustRead(text);
    ASSERT_EQ(reading.denominators.size(), 2u);
    const Span first = reading.denominators[0].written.span;
    const Span second = reading.denominators[1].written.span;
    EXPECT_EQ(text.substr(first.offset, first.length), "x + 2");
    EXPECT_EQ(text.substr(second.offset, second.length), "x^2 - 4");
    EXPECT_EQ(QuotedPiece(text, second), "x^2 - 4");
}

}  // namespace
}  // namespace morvela::equation
