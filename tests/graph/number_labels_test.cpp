/*
 * Tests the functions that turn numbers into the graph's text: ExactText writes n·10^exponent in a
 * given form, FormFor chooses between plain decimal and power form, ValueText writes an exact
 * rational, and ApproximateText writes a long double after «≈». Every expected string uses a comma
 * as the decimal separator, «−» (U+2212) for the sign, superscript exponents, and no «1·» before a
 * bare power of ten. The tables pin the edges of each rule: five against six whole digits, three
 * decimal places, three significant digits, and exponents near ±300.
 */
#include "number_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "graph_checks.h"

namespace morvela::graph {
namespace {

using testing::TenTo;

// ExactText takes its value as the integer n times 10^exponent; each case's failure message prints
// it as "n e exponent".
TEST(GraphNumbers, ExactValuesInBothForms) {
    struct Case {
        long long n;
        int exponent;
        NumberForm form;
        const char* text;
    };
    // Trailing zeros of n are dropped before writing. For example, 120·10⁻² is written «1,2», and
    // −10·10⁻³⁰¹ becomes «−10⁻³⁰⁰» with no «1·».
    const Case cases[] = {
        {0, 5, NumberForm::Decimal, "0"},          {15, -1, NumberForm::Decimal, "1,5"},
        {-3, -2, NumberForm::Decimal, "−0,03"},    {5, -3, NumberForm::Decimal, "0,005"},
        {120, -2, NumberForm::Decimal, "1,2"},  // no zeros after the last digit
        {2, 3, NumberForm::Decimal, "2000"},       {-25, 0, NumberForm::Decimal, "−25"},
        {2, 5, NumberForm::Power, "2·10⁵"},        {15, 4, NumberForm::Power, "1,5·10⁵"},
        {-15, -8, NumberForm::Power, "−1,5·10⁻⁷"}, {1, 8, NumberForm::Power, "10⁸"},  // no "1·"
        {-10, -301, NumberForm::Power, "−10⁻³⁰⁰"}, {50, 299, NumberForm::Power, "5·10³⁰⁰"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactText(c.n, c.exponent, c.form), c.text) << c.n << "e" << c.exponent;
    }
}

// FormFor gives Decimal while the largest value has at most five whole digits and at most three
// decimal places. Otherwise it gives Power.
TEST(GraphNumbers, DecimalsUpToFiveWholeDigitsAndThreePlaces) {
    struct Case {
        long long largest;
        int exponent;
        NumberForm form;
    };
    // Each value is largest·10^exponent. 99999 stays decimal but 100000 needs six digits, so it
    // takes Power. 2·10⁴ = 20000 is decimal but 20·10⁴ = 200000 is not. 10⁻⁴ needs four places and
    // takes Power. 1500·10⁻³ = 1,5 is decimal.
    const Case cases[] = {
        {15, -1, NumberForm::Decimal},   {5, -3, NumberForm::Decimal},
        {1, -4, NumberForm::Power},      {99999, 0, NumberForm::Decimal},
        {100000, 0, NumberForm::Power},  {2, 4, NumberForm::Decimal},
        {20, 4, NumberForm::Power},      {-50, 2, NumberForm::Decimal},
        {1500, -3, NumberForm::Decimal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormFor(c.largest, c.exponent), c.form) << c.largest << "e" << c.exponent;
    }
}

// ValueText writes a value exactly when its decimal is short. Otherwise it writes «≈» and rounds
// to hundredths, or to three significant digits beside a power of ten.
TEST(GraphNumbers, PointsExactWhenShortRoundedOtherwise) {
    struct Case {
        BigRational value;
        const char* text;
    };
    // 1/16 = 0,0625 is exact with three significant digits below 0,1. 1/3 never ends, so it
    // becomes «≈0,33». 123456·10¹⁰ has six significant digits and is rounded to «≈1,23·10¹⁵».
    const Case cases[] = {
        {0, "0"},
        {BigRational(-17, 4), "−4,25"},
        {BigRational(1, 8), "0,125"},
        {BigRational(1, 16), "0,0625"},  // three significant digits below 0,1
        {BigRational(12, 10000), "0,0012"},
        {BigRational(12345678, 1000), "12345,678"},
        {99999, "99999"},
        {BigRational(1, 3), "≈0,33"},
        {BigRational(-13, 3), "≈−4,33"},
        {BigRational(1, 7), "≈0,14"},
        {BigRational(100000), "10⁵"},
        {BigRational(9, 10000), "9·10⁻⁴"},
        {TenTo(8), "10⁸"},
        {25 * TenTo(7), "2,5·10⁸"},
        {-TenTo(-300), "−10⁻³⁰⁰"},
        {123456 * TenTo(10), "≈1,23·10¹⁵"},
        {BigRational(2, 3) * TenTo(-8), "≈6,67·10⁻⁹"},
        {BigRational(1, 3) * TenTo(-300), "≈3,33·10⁻³⁰¹"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueText(c.value), c.text) << c.value.str();
    }
}

// Hundredths from 0,01 up, as the write-up rounds its «≈ 0,76»; three significant digits with a
// power of ten below and beyond.
TEST(GraphNumbers, RoundedValuesToHundredthsOrThreeDigits) {
    struct Case {
        long double value;
        const char* text;
    };
    // 0,0099999 rounds at three significant digits to 10,0·10⁻³, which is written «≈10⁻²».
    // 2,0000001 rounds to «≈2», keeping the «≈» while dropping the zeros. 1234,5 keeps only its
    // one nonzero place.
    const Case cases[] = {
        {1.5351L, "≈1,54"},           {-0.86852L, "≈−0,87"},      {0.7551L, "≈0,76"},
        {-0.0149L, "≈−0,01"},         {1234.5L, "≈1234,5"},       {2.0000001L, "≈2"},
        {-2.0000001L, "≈−2"},         {0.0012345L, "≈1,23·10⁻³"}, {0.0099999L, "≈10⁻²"},
        {1.23456e15L, "≈1,23·10¹⁵"},  {-9.9999e-7L, "≈−10⁻⁶"},    {0.0L, "0"},
        {-2.5e-300L, "≈−2,5·10⁻³⁰⁰"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApproximateText(c.value), c.text) << static_cast<double>(c.value);
    }
}

}  // namespace
}  // namespace morvela::graph
