// Each side with its brackets opened the way a pupil writes the line «Раскроем скобки»: the
// monomials in order, not collected, printed as a pupil prints them.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "reading.h"
#include "solver/equation/polynomial.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;
using testing::Q;

struct ExpansionCase {
    std::string_view text;
    std::string_view left;
    std::string_view right;
    bool leftOpened;
};

void PrintTo(const ExpansionCase& row, std::ostream* out) {
    *out << row.text;
}

class Expansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(Expansion, OpensBracketsInOrder) {
    const ExpansionCase& row = GetParam();
    const Reading reading = MustRead(row.text);
    EXPECT_EQ(MonomialsText(reading.left.terms, reading.unknown), row.left) << row.text;
    EXPECT_EQ(MonomialsText(reading.right.terms, reading.unknown), row.right) << row.text;
    EXPECT_EQ(reading.left.bracketsOpened, row.leftOpened) << row.text;
    EXPECT_FALSE(reading.right.bracketsOpened) << row.text;
}

INSTANTIATE_TEST_SUITE_P(
    Brackets, Expansion,
    ::testing::Values(
        // Products of brackets: every pairwise product, left terms outer.
        ExpansionCase{"(x − 1)(x + 3) = 12", "x² + 3x - x - 3", "12", true},
        ExpansionCase{"[2x − 1]·(x + 4) = 0", "2x² + 8x - x - 4", "0", true},
        ExpansionCase{"x(x − 1) = 1", "x² - x", "1", true},
        ExpansionCase{"(x + 2)(x² - 2x + 4) = x³", "x³ - 2x² + 4x + 2x² - 4x + 8", "x³", true},
        // A product of three: the first two multiplied out, then each of those terms by the third.
        ExpansionCase{"x(x - 1)(x + 2) = x³", "x³ + 2x² - x² - 2x", "x³", true},
        // Two two-term brackets by the formulas of short multiplication, in whichever order
        // their terms stand: a difference of squares, a square written as a product.
        ExpansionCase{"(x − 3)(x + 3) + x = 0", "x² - 9 + x", "0", true},
        ExpansionCase{"(3 − x)(x + 3) = 0", "9 - x²", "0", true},
        ExpansionCase{"(x − 3)(3 + x) = 0", "x² - 9", "0", true},
        ExpansionCase{"(−2x + 1)(2x + 1) = 0", "-4x² + 1", "0", true},
        ExpansionCase{"(x + 3)(3 − x) = 0", "-x² + 9", "0", true},
        ExpansionCase{"(x + 3)(x + 3) = 0", "x² + 6x + 9", "0", true},
        ExpansionCase{"(2x − 1)(2x − 1) = 0", "4x² - 4x + 1", "0", true},
        ExpansionCase{"(x + 3)(3 + x) = 0", "x² + 6x + 9", "0", true},
        // Not conjugate, nor equal: every pairwise product.
        ExpansionCase{"(x + 3)(x + 2) = 0", "x² + 2x + 3x + 6", "0", true},
        ExpansionCase{"(x + 3)(x − 2) = 0", "x² - 2x + 3x - 6", "0", true},
        // The square of a two-term bracket by the school formula.
        ExpansionCase{"(2x + 1)² = 0", "4x² + 4x + 1", "0", true},
        ExpansionCase{"(x − 3)^2 = 0", "x² - 6x + 9", "0", true},
        ExpansionCase{"(-x + 1)**2 = 0", "x² - 2x + 1", "0", true},
        // The square of a longer bracket as a product of two.
        ExpansionCase{"(x + 1 + x)² = 0", "4x² + 4x + 1", "0", true},
        ExpansionCase{"(x² + x + 1)^2 = x⁴ + 2x³", "x⁴ + x³ + x² + x³ + x² + x + x² + x + 1",
                      "x⁴ + 2x³", true},
        // Higher powers come out collected.
        ExpansionCase{"(x + 1)³ = x³", "x³ + 3x² + 3x + 1", "x³", true},
        // A number times a bracket, and minus before a bracket.
        ExpansionCase{"3(x + 1)² = 0", "3x² + 6x + 3", "0", true},
        ExpansionCase{"-2(x − 5) = x²", "-2x + 10", "x²", true},
        ExpansionCase{"5 − (x − 1)(x + 1) = 0", "5 - x² + 1", "0", true},
        // Division by a number divides each term; decimals stay decimals when they can.
        ExpansionCase{"(x + 1)/3 = x²", "x/3 + 1/3", "x²", true},
        ExpansionCase{"(6x² − 3)/(1 + 2) = 0", "2x² - 1", "0", true},
        ExpansionCase{"0,5(x + 1) = x²", "0,5x + 0,5", "x²", true},
        ExpansionCase{"(x + 0,1)/3 = x²", "x/3 + 1/30", "x²", true},
        ExpansionCase{"(0,5x − 1,5)² = 0", "0,25x² - 1,5x + 2,25", "0", true}));

INSTANTIATE_TEST_SUITE_P(
    NoBrackets, Expansion,
    ::testing::Values(ExpansionCase{"x² − 9x = −18", "x² - 9x", "-18", false},
                      ExpansionCase{"x/2 + 1/3 = x²", "x/2 + 1/3", "x²", false},
                      ExpansionCase{"3x/2 - 2,5 = 0", "3x/2 - 2,5", "0", false},
                      ExpansionCase{"2 · 3x = x · x", "6x", "x²", false},
                      ExpansionCase{"x + x = 0x", "x + x", "0x", false},
                      ExpansionCase{"x^2 - 4", "x² - 4", "0", false}));

// Each monomial knows the term of the side it came from.
TEST(Expansion, MonomialsPointAtTheirTerm) {
    const std::string_view text = "x² - 2(x - 5) = 0";
    const Reading reading = MustRead(text);
    ASSERT_EQ(reading.left.terms.size(), 3u);
    const auto source = [&](std::size_t i) {
        const Span s = reading.left.terms[i].source;
        return text.substr(s.offset, s.length);
    };
    EXPECT_EQ(source(0), "x²");
    EXPECT_EQ(source(1), "2(x - 5)");
    EXPECT_EQ(source(2), "2(x - 5)");
}

TEST(CollectLikeTerms, AddsUpInOrderOfFirstAppearanceAndDropsZeros) {
    const std::vector<Monomial> terms = {{Q("1"), 2, false, {}},  {Q("3"), 1, false, {}},
                                         {Q("-1"), 1, false, {}}, {Q("-3"), 0, false, {}},
                                         {Q("1/2"), 0, true, {}}, {Q("-1"), 2, false, {}}};
    const std::vector<Monomial> collected = CollectLikeTerms(terms);
    EXPECT_EQ(MonomialsText(collected), "2x - 2,5");
}

struct CoefficientTextCase {
    std::string_view value;
    bool decimal;
    std::string_view text;
};

void PrintTo(const CoefficientTextCase& row, std::ostream* out) {
    *out << row.value;
}

class CoefficientTexts : public ::testing::TestWithParam<CoefficientTextCase> {};

TEST_P(CoefficientTexts, AsAPupilWritesThem) {
    const CoefficientTextCase& row = GetParam();
    EXPECT_EQ(CoefficientText(Q(row.value), row.decimal), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    DecimalsAndFractions, CoefficientTexts,
    ::testing::Values(CoefficientTextCase{"7/2", true, "3,5"},
                      CoefficientTextCase{"-1/20", true, "-0,05"},
                      CoefficientTextCase{"1/3", true, "1/3"},
                      CoefficientTextCase{"7/2", false, "7/2"},
                      CoefficientTextCase{"-12", true, "-12"},
                      CoefficientTextCase{"1/1024", true, "0,0009765625"},
                      CoefficientTextCase{"123456789012345678901234567891/2", true,
                                          "61728394506172839450617283945,5"},
                      CoefficientTextCase{"123456789012345678901234567891/3", true,
                                          "123456789012345678901234567891/3"},
                      CoefficientTextCase{"-9223372036854775809", false, "-9223372036854775809"}));

}  // namespace
}  // namespace morvela::equation
