// Inequalities the reader takes apart into factors for the interval method: a product or a
// quotient of factors compared with 0 (the number in front, each factor collected with its power
// and whether it divides), what stays an ordinary reading, what is refused with which sentence,
// and, over generated products and quotients, the factors multiplied back equal to the side as
// written.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "equation/reading.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"
#include "support/factored_value.h"
#include "support/generated_inequalities.h"

namespace morvela::equation {
namespace {

using testing::MustRead;

// «−2: «x − 1»^2 = x - 1; / «x + 3» = x + 3»: the number, then each factor as written, its
// power, whether it divides, and its collected terms.
std::string Described(const Factored& factored) {
    std::string text = CoefficientText(factored.number, factored.numberDecimal);
    for (const Factor& factor : factored.factors) {
        text += factor.divisor ? "; / «" : "; «";
        text += ExpressionText(factor.written) + "»";
        if (factor.power > 1) {
            text += "^" + std::to_string(factor.power);
        }
        text += " = " + MonomialsText(factor.terms);
    }
    return text;
}

struct FactoredCase {
    std::string_view text;
    Degree degree;
    bool onRight;
    std::string_view factors;
};

constexpr FactoredCase kFactored[] = {
    {"x(x - 2)(x + 4) >= 0", Degree::Higher, false, "1; «x» = x; «x - 2» = x - 2; «x + 4» = x + 4"},
    {"(x - 2)/(x + 3) < 0", Degree::Fraction, false, "1; «x - 2» = x - 2; / «x + 3» = x + 3"},
    {"-2(x - 1)^2(x + 3) <= 0", Degree::Higher, false, "-2; «x - 1»^2 = x - 1; «x + 3» = x + 3"},
    {"(x^2 - 4)/(2(x + 1)^3) ≥ 0", Degree::Fraction, false,
     "1/2; «x² - 4» = x² - 4; / «x + 1»^3 = x + 1"},
    {"(3 - x)(x² + x + 1) > 0", Degree::Higher, false,
     "1; «3 - x» = 3 - x; «x² + x + 1» = x² + x + 1"},
    {"\\frac{x-1}{x^2+1} \\ge 0", Degree::Fraction, false,
     "1; «x - 1» = x - 1; / «x² + 1» = x² + 1"},
    // Read left to right: the last bracket multiplies the quotient.
    {"(x - 1)/(x + 3)(x + 4) > 0", Degree::Fraction, false,
     "1; «x - 1» = x - 1; / «x + 3» = x + 3; «x + 4» = x + 4"},
    {"0,5(x - 1)(x + 2)^2 > 0", Degree::Higher, false, "0,5; «x - 1» = x - 1; «x + 2»^2 = x + 2"},
    // A sum whose unknown cancels is a number; a power of a product powers each factor.
    {"(x - x + 2)(x - 1)(x + 1)² < 0", Degree::Higher, false,
     "2; «x - 1» = x - 1; «x + 1»^2 = x + 1"},
    {"(2x)^3 (x - 1) < 0", Degree::Higher, false, "8; «x»^3 = x; «x - 1» = x - 1"},
    {"((x - 1)/(x + 2))^2 >= 0", Degree::Fraction, false,
     "1; «x - 1»^2 = x - 1; / «x + 2»^2 = x + 2"},
    {"(-x)^2 (x - 3) > 0", Degree::Higher, false, "1; «x»^2 = x; «x - 3» = x - 3"},
    // Up to the second degree the reading is also the equation's, for the parabola.
    {"0 < x(x - 1)", Degree::Two, true, "1; «x» = x; «x - 1» = x - 1"},
    {"-(x - 1)(x + 2) > 0", Degree::Two, false, "-1; «x - 1» = x - 1; «x + 2» = x + 2"},
    {"x² - 5x + 6 > 0", Degree::Two, false, "1; «x² - 5x + 6» = x² - 5x + 6"},
};

TEST(InequalityReading, ProductsAndQuotientsComparedWithZeroAreReadAsFactors) {
    for (const FactoredCase& row : kFactored) {
        SCOPED_TRACE(row.text);
        const Reading reading = MustRead(row.text);
        EXPECT_EQ(reading.degree, row.degree);
        ASSERT_TRUE(reading.factored.has_value());
        EXPECT_EQ(reading.factored->onRight, row.onRight);
        EXPECT_EQ(Described(*reading.factored), row.factors);
    }
}

TEST(InequalityReading, UpToTheSecondDegreeTheSidesAreCollectedAsForAnEquation) {
    const Reading product = MustRead("0 < x(x - 1)");
    EXPECT_EQ(product.a, -1);
    EXPECT_EQ(product.b, 1);
    EXPECT_EQ(product.c, 0);
    EXPECT_TRUE(product.right.bracketsOpened);

    // Not compared with 0: no factors, only the collected sides.
    for (std::string_view text : {"x^2 > 9", "x(x - 1) > x", "(x - 1)(x + 2) > 4"}) {
        SCOPED_TRACE(text);
        const Reading reading = MustRead(text);
        EXPECT_EQ(reading.degree, Degree::Two);
        EXPECT_FALSE(reading.factored.has_value());
    }
    const Reading linear = MustRead("2x + 1 <= x");
    EXPECT_EQ(linear.degree, Degree::One);
    EXPECT_EQ(linear.b, 1);
    EXPECT_EQ(linear.c, 1);
}

// Above the second degree and not a product compared with 0 (or with a factor above the second
// degree): read as an equation is, the difference collected; whether it factors is the
// write-up's question.
TEST(InequalityReading, AboveTheSecondDegreeTheSidesAreCollectedToo) {
    const struct {
        std::string_view text;
        std::vector<BigRational> difference;  // from the free term up
    } cases[] = {
        {"x^3 - x > 0", {0, -1, 0, 1}},
        {"x^3 <= 9x", {0, -9, 0, 1}},
        {"(x^3 + 1)(x - 1) > 0", {-1, 1, 0, -1, 1}},
        {"x^4 - 10x^2 + 9 >= 3", {6, 0, -10, 0, 1}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const Reading reading = MustRead(row.text);
        EXPECT_EQ(reading.degree, Degree::Higher);
        EXPECT_FALSE(reading.factored.has_value());
        EXPECT_EQ(reading.difference, algebra::Polynomial(row.difference));
    }
}

struct RefusedCase {
    std::string_view text;
    std::string_view message;
    std::string_view piece;
};

constexpr RefusedCase kRefused[] = {
    {"(x - 1)/0 > 0", "Деление на ноль в «(x - 1)/0».", "(x - 1)/0"},
    {"(x^9)^9 > 0", "При раскрытии скобок в «(x^9)^9» получается степень выше 16.", "(x^9)^9"},
};

// A fraction that is not compared with 0 as factors reads with the denominators the pupil wrote,
// which the write-up brings it to one fraction over.
TEST(InequalityReading, AFractionNotAgainstZeroKeepsItsDenominators) {
    for (const std::string_view text :
         {"(x - 1)/(x + 1) > 1", "1/x + 1 > 0", "x/(1/(x - 1)) > 0"}) {
        SCOPED_TRACE(text);
        const Reading reading = MustRead(text);
        EXPECT_EQ(reading.degree, Degree::Fraction);
        EXPECT_FALSE(reading.factored.has_value());
        EXPECT_FALSE(reading.denominators.empty());
    }
}

TEST(InequalityReading, WhatTheIntervalMethodDoesNotSolveIsRefusedInOneSentence) {
    for (const RefusedCase& row : kRefused) {
        SCOPED_TRACE(row.text);
        const std::variant<Reading, ReadError> result = ReadEquation(row.text);
        ASSERT_TRUE(std::holds_alternative<ReadError>(result));
        const ReadError& error = std::get<ReadError>(result);
        EXPECT_EQ(error.message, row.message);
        EXPECT_EQ(row.text.substr(error.where.offset, error.where.length), row.piece);
    }
}

// The factors multiplied back give the side as written wherever it has a value, and have no
// value exactly where it has none.
TEST(InequalityReading, FactorsMultiplyBackToTheSideAsWritten) {
    morvela::testing::InequalityGenerator generator(20250301);
    for (int i = 0; i < 500; ++i) {
        const std::string text = generator.Factored();
        SCOPED_TRACE(text);
        const Reading reading = MustRead(text);
        ASSERT_TRUE(reading.factored.has_value());
        const Node& side =
            reading.factored->onRight ? reading.equation.right : reading.equation.left;
        for (int n = -12; n <= 12; ++n) {
            const BigRational x(n, 4);
            const auto product = morvela::testing::FactoredValue(*reading.factored, x);
            std::optional<BigRational> written;
            try {
                written = Evaluate(side, x);
            } catch (const std::exception&) {  // a divisor is 0 there
            }
            EXPECT_EQ(product, written) << "at x = " << x;
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace morvela::equation
