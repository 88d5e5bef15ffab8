// Formulas written in school notation: the one printer decides every sign, bracket and dot, so
// its table is where a wrong bracket or a double sign would show first.
#include "solver/writeup/render/school_print.h"

#include <gtest/gtest.h>

#include <string>

#include "solver/writeup/render/plain_text.h"

namespace morvela::writeup {
namespace {

using namespace math;

std::string Text(const Expr& e) {
    return LinearText(Print(e));
}

Expr N(long long v) {
    return Number(v);
}

Expr Q(long long n, long long d) {
    return Number(BigRational(n, d));
}

struct PrintCase {
    Expr formula;
    const char* text;
};

TEST(SchoolPrint, SignsBracketsAndDots) {
    const PrintCase cases[] = {
        // A negative number after an operation sign, as a later factor or as a base: bracketed.
        {Minus(N(3), Times({N(-2), N(-2)})), "3 − (−2) · (−2)"},
        {Squared(N(-2)), "(−2)²"},
        {Plus(Plus(N(2), N(-3)), N(1)), "2 + (−3) + 1"},
        {Times({N(4), N(2), N(-1)}), "4 · 2 · (−1)"},
        // At the start it is written as it is.
        {Minus(N(-3), N(7)), "−3 − 7"},
        {Times(N(-4), N(2)), "−4 · 2"},
        // A worked sum subtracts its negative terms.
        {WorkedSum({9, -8}), "9 − 8"},
        {WorkedSum({-9, 8, -1}), "−9 + 8 − 1"},
        // Side by side where a school writes it so.
        {Minus(Squared(Letter("b")), Times({N(4), Letter("a"), Letter("c")})), "b² − 4ac"},
        {Times(Letter("x"), Bracketed(Minus(Times(N(5), Letter("x")), N(3)))), "x(5x − 3)"},
        {Times(Plus(Letter("x"), N(2)), Minus(Letter("x"), N(3))), "(x + 2)(x − 3)"},
        {Times(N(2), Sqrt(N(13))), "2√13"},
        {Times(Letter("x₁"), Letter("x₂")), "x₁ · x₂"},
        {Times(Q(1, 2), Letter("x")), "1/2 · x"},
        {Times(N(2), Negated(Letter("x"))), "2 · (−x)"},
        {Times(N(2), Number(BigRational(1, 2), true)), "2 · 0,5"},
        // A sum as a base or a later factor is bracketed; a fraction as a base too.
        {Squared(Minus(Letter("x"), Q(3, 4))), "(x − 3/4)²"},
        {Squared(Q(3, 4)), "(3/4)²"},
        {Squared(Number(BigRational(1, 2), true)), "0,5²"},
        {Power(Power(Letter("x"), 2), 2), "(x²)²"},
        // Fractions: the minus before the bar, parts bracketed on one line where needed.
        {Over(Minus(N(3), N(1)), Times(N(2), N(2))), "(3 − 1)/(2 · 2)"},
        {Negated(Over(Letter("b"), Times(N(2), Letter("a")))), "−b/(2a)"},
        {Q(-5, 2), "−5/2"},
        {Over(Q(1, 3), N(2)), "(1/3)/2"},
        {Number(BigRational(-7, 4), true), "−1,75"},
        {Sqrt(Q(3, 2)), "√(3/2)"},
        {Sqrt(N(-16)), "√(−16)"},
        // A radicand more than a number or a letter is bracketed on one line, so that a root
        // of a product never reads as a product of roots: «1 + √(3√3)», not «1 + √3√3».
        {Plus(N(1), Sqrt(Times(N(3), Sqrt(N(3))))), "1 + √(3√3)"},
        {Sqrt(Times(N(2), Letter("x"))), "√(2x)"},
        {Sqrt(Letter("D₁")), "√D₁"},
        {Sqrt(Number(BigRational(1, 2), true)), "√0,5"},
        {Over(N(1), Times(N(2), Sqrt(N(3)))), "1/(2√3)"},
        {Over(N(1), Sqrt(N(3))), "1/√3"},
        // A bracket of numbers after a number keeps its dot, as numbers multiplied do.
        {Times({N(4), N(1), Bracketed(Plus(N(1), Times(N(3), Sqrt(N(3)))))}), "4 · 1 · (1 + 3√3)"},
        {Times(N(-3), Bracketed(Plus(N(-3), Number(BigRational(5, 2), true)))),
         "−3 · (−3 + 2,5)"},
        {Times(N(2), Bracketed(Plus(Letter("x"), N(1)))), "2(x + 1)"},
        // ± and a sign before a term.
        {PlusMinus(N(-2), Sqrt(N(52))), "−2 ± √52"},
        {WithSign(Sqrt(N(5)), TermSign::PlusMinus), "±√5"},
        {Minus(Letter("x"), Negated(N(3))), "x + 3"},
        {Minus(Letter("x"), N(-3)), "x − (−3)"},
        {Negated(N(-2)), "−(−2)"},
        // Coefficients: no 1, the unknown in a fraction's numerator.
        {Plus(Monomial(1, 2, "x"), Monomial(1, 1, "x")), "x² + x"},
        {Plus(Monomial(-1, 2, "t"), Monomial(BigRational(-3, 2), 1, "t")), "−t² − 3t/2"},
        {Monomial(BigRational(1, 2), 2, "x", true), "0,5x²"},
        {Monomial(BigRational(1, 3), 1, "x", true), "x/3"},
    };
    for (const PrintCase& c : cases) {
        EXPECT_EQ(Text(c.formula), c.text);
    }
}

TEST(SchoolPrint, FractionsAreDrawnAndNumbersKeepTheirForm) {
    const Runs half = Print(Over(N(1), N(2)));
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0].kind, Run::Kind::Fraction);
    const Runs negative = Print(Q(-1, 3));
    ASSERT_EQ(negative.size(), 2u);
    EXPECT_EQ(negative[0].text, "−");
    EXPECT_EQ(negative[1].kind, Run::Kind::Fraction);
    // A decimal leaf whose value has no finite decimal form is written as a fraction.
    EXPECT_EQ(Text(Number(BigRational(1, 3), true)), "1/3");
    Expr line = Plus(Number(BigRational(1, 4), true), Q(1, 2));
    EXPECT_EQ(Text(line), "0,25 + 1/2");
    SetDecimal(line, true);
    EXPECT_EQ(Text(line), "0,25 + 0,5");
    EXPECT_TRUE(AllFiniteDecimals(line));
    EXPECT_FALSE(AllFiniteDecimals(Plus(line, Q(1, 3))));
}

}  // namespace
}  // namespace morvela::writeup
