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

namespace morvela::equation {
namespace {

using testing::MustRead;

// r + s·√m for one non-square integer m (negative for complex roots): a field, so every
// operation of the tree is exact in it.
struct Surd {
    BigRational r;
    BigRational s;
    BigInt m;

    friend Surd operator+(const Surd& a, const Surd& b) { return {a.r + b.r, a.s + b.s, a.m}; }
    friend Surd operator-(const Surd& a, const Surd& b) { return {a.r - b.r, a.s - b.s, a.m}; }
    friend Surd operator*(const Surd& a, const Surd& b) {
        return {a.r * b.r + a.s * b.s * a.m, a.r * b.s + a.s * b.r, a.m};
    }
    friend Surd operator/(const Surd& a, const Surd& b) {
        const BigRational norm = b.r * b.r - b.s * b.s * b.m;  // never 0: m is no square
        const Surd conjugate{b.r / norm, -b.s / norm, b.m};
        return a * conjugate;
    }
    Surd operator-() const { return {-r, -s, m}; }
    friend bool operator==(const Surd& a, const Surd& b) { return a.r == b.r && a.s == b.s; }
};

bool IsSquare(const BigInt& n, BigInt& root) {
    if (n < 0) {
        return false;
    }
    root = boost::multiprecision::sqrt(n);
    return root * root == n;
}

// Random texts from the kinds of terms below.
class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::string Equation() {
        static const std::vector<std::string> letters = {"x", "x", "X", "х", "Х", "t", "y"};
        letter_ = Pick(letters);
        std::string text = Side();
        if (Chance(5)) {
            return text;  // no «=»
        }
        return text + Blank() + "=" + Blank() + Side();
    }

  private:
    int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int oneIn) { return Number(1, oneIn) == 1; }
    const std::string& Pick(const std::vector<std::string>& from) {
        return from[static_cast<std::size_t>(Number(0, static_cast<int>(from.size()) - 1))];
    }

    std::string Blank() { return Chance(4) ? "" : Pick({" ", " ", "\u00A0", "\u2009"}); }
    std::string Minus() { return Pick({"-", "-", "−", "–", "—"}); }
    std::string Times() { return Pick({"*", "·", "×", "⋅"}); }
    std::string Square() { return Pick({"²", "^2", "**2"}); }

    // A positive number: whole, or a decimal with a point or a comma.
    std::string Positive() {
        if (Chance(5)) {
            return std::to_string(Number(0, 9)) + Pick({",", "."}) + std::to_string(Number(1, 9));
        }
        return std::to_string(Number(1, 12));
    }

    // «3x», «x», «0,5x», «3·x».
    std::string Linear() {
        switch (Number(0, 3)) {
            case 0:
                return letter_;
            case 1:
                return Positive() + Blank() + Times() + Blank() + letter_;
            default:
                return Positive() + letter_;
        }
    }

    // A two-term bracket «(2x − 3)», with square brackets now and then.
    std::string Bracket() {
        const bool square = Chance(6);
        const std::string first = Chance(4) ? Minus() + Linear() : Linear();
        return std::string(square ? "[" : "(") + first + Blank() + (Chance(2) ? "+" : Minus()) +
               Blank() + Positive() + (square ? "]" : ")");
    }

    std::string Term() {
        switch (Number(0, 11)) {
            case 0:
            case 1:
                return Positive();
            case 2:
            case 3:
                return Linear();
            case 4:
                // x², 3x², «3x2» (the lost square) when the unknown is a Latin or Cyrillic x.
                if (letter_ != "t" && letter_ != "y" && Chance(3)) {
                    return std::to_string(Number(1, 9)) + letter_ + "2";
                }
                return (Chance(2) ? Positive() : std::string()) + letter_ + Square();
            case 5:
                return Bracket() + Bracket();
            case 6:
                return Bracket() + Square();
            case 7:
                return Positive() + Bracket();
            case 8:
                return letter_ + Bracket();
            case 9:
                return Bracket() + Blank() + Pick({"/", ":", "÷"}) + Blank() +
                       std::to_string(Number(1, 7));
            case 10:
                // Cubes that cancel: (x + a)³ − x³, or x·x·x − x³.
                if (Chance(2)) {
                    return "((" + letter_ + " + " + Positive() + ")^3" + Blank() + Minus() +
                           Blank() + letter_ + "³)";
                }
                return "(" + letter_ + Times() + letter_ + Times() + letter_ + Blank() + Minus() +
                       Blank() + letter_ + "**3)";
            default:
                return Minus() + Bracket();
        }
    }

    std::string Side() {
        std::string side = Chance(5) ? Minus() + Linear() : Term();
        for (int terms = Number(0, 3); terms > 0; --terms) {
            side += Blank() + (Chance(2) ? "+" : Minus()) + Blank() + Term();
        }
        return side;
    }

    std::mt19937 random_;
    std::string letter_;
};

BigRational Polynomial(const Reading& r, const BigRational& x) {
    return r.a * x * x + r.b * x + r.c;
}

BigRational Sum(const std::vector<Monomial>& terms, const BigRational& x) {
    BigRational sum = 0;
    for (const Monomial& m : terms) {
        BigRational term = m.coefficient;
        for (int i = 0; i < m.power; ++i) {
            term *= x;
        }
        sum += term;
    }
    return sum;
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
            ASSERT_EQ(Sum(r.left.terms, x), left) << "left side at " << x;
            ASSERT_EQ(Sum(r.right.terms, x), right) << "right side at " << x;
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
