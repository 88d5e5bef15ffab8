// Generated equations of each kind that reduces to quadratics, through the whole write-up, checked
// against the equation as the pupil wrote it rather than against the write-up's arithmetic:
//  - every root of «Ответ:» (the page's roots, which its answer line writes) put into both sides
//    as written makes them exactly equal, in a tower of radicals (support/radical_tower.h);
//  - no root makes a denominator the pupil wrote zero;
//  - the answer has as many roots as the equation has (Sturm's theorem on what it collects to,
//    the values its denominators exclude left out), ascending, each once;
//  - no written line after the pupil's equation has a form a teacher crosses out;
//  - every row of a Horner scheme is the row above divided by its root, with the remainder 0,
//    and that root is in the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "solver/algebra/rational_function.h"
#include "solver/equation/reader.h"
#include "solver/texts.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/reducible/page.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"
#include "solver/writeup/typed_equation.h"
#include "support/radical_tower.h"
#include "support/real_roots.h"
#include "support/school_notation.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;
using algebra::RationalFunction;
using morvela::testing::RadicalTower;
using morvela::testing::TowerNumber;

class Random {
  public:
    explicit Random(unsigned seed) : engine_(seed) {}
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    int NonZero(int low, int high) {
        int v = 0;
        while (v == 0) {
            v = Int(low, high);
        }
        return v;
    }
    bool Chance(int oneIn) { return Int(1, oneIn) == 1; }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
    }

  private:
    std::mt19937 engine_;
};

// «3x^4», «- x^2», «+ 5»: a term of a sum, its sign written before it unless it is the first.
std::string Term(long long coefficient, const std::string& unknown, bool first) {
    std::string sign = coefficient < 0 ? (first ? "-" : " - ") : (first ? "" : " + ");
    const long long magnitude = coefficient < 0 ? -coefficient : coefficient;
    if (unknown.empty()) {
        return sign + std::to_string(magnitude);
    }
    return sign + (magnitude == 1 ? "" : std::to_string(magnitude)) + unknown;
}

std::string PolynomialText(const Polynomial& p) {
    std::string text;
    for (int power = p.Degree(); power >= 0; --power) {
        const BigRational& k = p[power];
        if (k == 0) {
            continue;
        }
        const std::string unknown = power == 0   ? ""
                                    : power == 1 ? "x"
                                                 : "x^" + std::to_string(power);
        text += Term(k.convert_to<long long>(), unknown, text.empty());
    }
    return text.empty() ? "0" : text;
}

Polynomial Linear(long long a, long long b) {
    return Polynomial({BigRational(b), BigRational(a)});
}

// a·t² + b·t + c: from two whole roots, or at random (irrational and negative t included).
std::array<long long, 3> QuadraticInT(Random& random) {
    if (random.Chance(2)) {
        const long long r1 = random.NonZero(-9, 9);
        long long r2 = random.NonZero(-9, 9);
        if (r1 + r2 == 0) {
            r2 += 1;
        }
        const long long a = random.Int(1, 3);
        return {a, -a * (r1 + r2), a * r1 * r2};
    }
    return {random.Int(1, 4), random.NonZero(-20, 20), random.NonZero(-20, 20)};
}

std::string Biquadratic(Random& random) {
    const int k = random.Pick(std::vector<int>{2, 2, 2, 3, 4});
    auto [a, b, c] = QuadraticInT(random);
    if (b == 0 || c == 0) {
        return "x^4 - 5x^2 + 4 = 0";
    }
    const std::string high = "x^" + std::to_string(2 * k);
    const std::string low = "x^" + std::to_string(k);
    if (random.Chance(3)) {  // the free term on the right
        return Term(a, high, true) + Term(b, low, false) + " = " + Term(-c, "", true);
    }
    const long long sign = random.Chance(4) ? -1 : 1;
    return Term(sign * a, high, true) + Term(sign * b, low, false) + Term(sign * c, "", false) +
           " = 0";
}

std::string Substitution(Random& random) {
    const std::vector<std::string> linear{"x + 1", "x - 2", "2x - 1", "x + 3"};
    const std::vector<std::string> quadratic{"x^2 - 2x", "x^2 + x", "x^2 + 3x + 1", "x^2 - 4"};
    const bool square = random.Chance(3);  // (E)⁴ and (E)² for a linear E
    const std::string e = square || random.Chance(3) ? random.Pick(linear) : random.Pick(quadratic);
    auto [a, b, c] = QuadraticInT(random);
    const std::string high = "(" + e + ")^" + (square ? "4" : "2");
    const std::string low = square ? "(" + e + ")^2" : "(" + e + ")";
    if (random.Chance(3)) {
        return Term(a, high, true) + " = " + Term(-b, low, true) + Term(-c, "", false);
    }
    return Term(a, high, true) + Term(b, low, false) + Term(c, "", false) + " = 0";
}

std::string ShortWay(Random& random) {
    switch (random.Int(0, 2)) {
        case 0: {  // a product equal to zero
            const std::vector<std::string> factors{"x",         "(x - 3)",       "(2x + 1)",
                                                   "(x^2 - 4)", "(x^2 + x - 6)", "(x^2 + 1)",
                                                   "(x + 2)",   "(x^2 - 2)",     "(3 - x)"};
            std::string product = random.Chance(4) ? std::to_string(random.Int(2, 5)) : "";
            const int count = random.Int(2, 3);
            for (int i = 0; i < count; ++i) {
                product += random.Pick(factors);
            }
            return product + " = 0";
        }
        case 1: {  // a power of x or of a linear bracket equal to a number
            const std::vector<std::string> bases{"x", "(x - 2)", "(2x + 1)", "(3 - x)"};
            const std::vector<std::string> values{"0,49", "2,25", "0", "-4", "3", "9", "16", "7"};
            const std::string coefficient = random.Chance(4) ? "2" : "";
            return coefficient + random.Pick(bases) + "^" + std::to_string(random.Int(2, 4)) +
                   " = " + random.Pick(values);
        }
        default: {  // a difference of squares
            const long long c = random.Int(1, 6);
            const long long k = random.Int(1, 3);
            const std::string kx = (k == 1 ? "" : std::to_string(k)) + "x";
            std::string text =
                "(" + kx + " - " + std::to_string(c) + ")(" + kx + " + " + std::to_string(c) + ")";
            if (random.Chance(2)) {
                text += Term(random.NonZero(-5, 5), "x", false);
            }
            return text + " = " + std::to_string(random.Int(-10, 20));
        }
    }
}

// The short ways that read the equation as written rather than collected: a bracket's power beside
// numbers, a sum of squares equal to zero, squares on both sides, brackets differing in the free
// term, a bracket common to both sides, a common factor leaving a full square.
std::string WrittenShortWay(Random& random) {
    const std::vector<std::string> linear{"x - 2", "2x + 1", "3x - 1", "x + 3"};
    // Brackets whose equations have rational roots or none, so that a sum of squares is checked
    // by putting the roots in, and one with irrational roots, which another bracket stands in for.
    const std::vector<std::string> rational{"x - 2",       "x + 1",   "x^2 - 4",
                                            "x^2 + x - 2", "x^2 - 1", "x^2 - 3x + 2",
                                            "x^2 + 1",     "2x - 4",  "x^2 - 2"};
    const std::vector<std::string> quadratic{"x^2 + 3x", "x^2 - 2x", "x^2 - 5", "x^2 + x + 1"};
    switch (random.Int(0, 5)) {
        case 0: {  // k·(B)^n + c = d, or its sides swapped
            const bool square = random.Chance(2);
            const std::string base =
                square && random.Chance(2) ? random.Pick(quadratic) : random.Pick(linear);
            const int n = square ? 2 : random.Int(2, 4);
            const std::string k = random.Pick(std::vector<std::string>{"", "", "2", "-"});
            const std::string power = k + "(" + base + ")^" + std::to_string(n);
            const std::string left = power + Term(random.NonZero(-20, 20), "", false);
            const std::string right = std::to_string(random.Int(-20, 20));
            return random.Chance(4) ? right + " = " + left : left + " = " + right;
        }
        case 1:  // a sum of squares
            return "(" + random.Pick(rational) + ")^2 + " + (random.Chance(3) ? "2" : "") + "(" +
                   random.Pick(rational) + ")^2 = 0";
        case 2:  // squares on both sides, of brackets with different x-coefficients
            return random.Pick(std::vector<std::string>{"x^4", "(3x - 1)^2", "(x - 2)^2"}) + " = " +
                   random.Pick(std::vector<std::string>{"(2x + 1)^2", "(2x - 3)^2"});
        case 3: {  // brackets differing in the free term, or four linear ones to pair
            if (random.Chance(2)) {
                const std::string e = random.Pick(quadratic);
                return "(" + e + Term(random.Int(-5, 5), "", false) + ")(" + e +
                       Term(random.Int(-5, 5), "", false) +
                       ") = " + std::to_string(random.Int(-10, 30));
            }
            // (x + p)(x + q)(x + r)(x + s) with p + s = q + r, written in a shuffled order.
            const long long p = random.Int(-4, 4);
            const long long q = random.Int(-4, 4);
            const long long r = random.Int(-4, 4);
            std::vector<std::string> factors;
            for (long long c : {p, q, r, q + r - p}) {
                factors.push_back(c == 0 ? "x" : "(x" + Term(c, "", false) + ")");
            }
            std::shuffle(factors.begin(), factors.end(), std::mt19937(random.Int(0, 1000)));
            return factors[0] + factors[1] + factors[2] + factors[3] + " = " +
                   std::to_string(random.Int(-10, 60));
        }
        case 4: {  // a bracket on both sides
            const std::string b = "(" + random.Pick(linear) + ")";
            const std::string power = random.Chance(2) ? "^2" : "";
            return b + power + "(" + random.Pick(linear) +
                   ") = " + std::to_string(random.NonZero(-6, 6)) + b;
        }
        default: {  // x^k·(p·x + q)² multiplied out
            const Polynomial square = Linear(random.Int(1, 3), random.NonZero(-5, 5));
            return PolynomialText(Polynomial::Term(random.Int(1, 3), random.Int(1, 2)) * square *
                                  square) +
                   " = 0";
        }
    }
}

// Degree 3 or 4 made of factors a pupil's methods find, multiplied out.
std::string HigherDegree(Random& random) {
    Polynomial p = Polynomial::Constant(1);
    const int linear = random.Int(1, 3);
    for (int i = 0; i < linear; ++i) {
        p = p *
            (random.Chance(5) ? Linear(2, random.NonZero(-3, 3)) : Linear(1, random.Int(-4, 4)));
    }
    if (p.Degree() < 3) {
        const std::vector<Polynomial> quadratics{Polynomial({-2, 0, 1}), Polynomial({1, 0, 1}),
                                                 Polynomial({-1, -1, 1}), Polynomial({-4, 0, 1})};
        p = p * random.Pick(quadratics);
    }
    if (p.Degree() < 3) {
        p = p * Linear(1, 0);
    }
    return PolynomialText(p) + " = 0";
}

std::string Fractional(Random& random) {
    const long long p = random.Int(-4, 4);
    long long q = random.Int(-4, 4);
    if (q == p) {
        q = p + 1;
    }
    const std::string xp = p == 0 ? "x" : "(x" + Term(-p, "", false) + ")";
    const std::string xq = q == 0 ? "x" : "(x" + Term(-q, "", false) + ")";
    const long long a = random.NonZero(-5, 5);
    const long long b = random.NonZero(-5, 5);
    const long long c = random.Int(-3, 3);
    switch (random.Int(0, 5)) {
        case 0:
            return std::to_string(a) + "/" + xp + " + " + std::to_string(b) + "/" + xq + " = " +
                   std::to_string(c);
        case 1:  // a root the denominator excludes
            return "x^2/" + xp + " = " + std::to_string(p * p) + "/" + xp;
        case 2:  // a nested fraction
            return "1/(1 + 1/" + xp + ") = " + std::to_string(random.NonZero(-3, 3));
        case 3:  // a denominator taken apart: x² − p² = (x − p)(x + p)
            return std::to_string(a) + "/(x^2 - " + std::to_string(p * p + 1) +
                   ") = " + std::to_string(b) + "/(x - " + std::to_string(p * p + 1) + ")";
        case 4:
            return "(x" + Term(a, "", false) + ")/" + xp + " = " + std::to_string(b) + "/" + xq +
                   Term(c, "", false);
        default:
            return "1/x + " + std::to_string(a) + "/x^2 = " + std::to_string(random.NonZero(-3, 3));
    }
}

RationalFunction ValueOf(const equation::Node& node) {
    return equation::Evaluate(node, RationalFunction::X(),
                              [](const BigRational& v) { return RationalFunction(v); });
}

// The real roots of the equation as written: of what left − right collects to, the values a
// written denominator excludes left out; −1 for an equation that holds wherever it is defined.
int ExpectedRoots(const equation::Reading& reading) {
    if (!reading.fractional()) {
        return reading.difference.IsZero()
                   ? -1
                   : morvela::testing::DistinctRealRoots(reading.difference);
    }
    const Polynomial n =
        (ValueOf(reading.equation.left) - ValueOf(reading.equation.right)).Numerator();
    if (n.IsZero()) {
        return -1;
    }
    Polynomial excluded = Polynomial::Constant(1);
    for (const equation::WrittenDenominator& d : reading.denominators) {
        excluded = excluded * d.zeros;
    }
    return morvela::testing::DistinctRealRoots(n) -
           morvela::testing::DistinctRealRoots(algebra::Gcd(n, excluded));
}

struct Reached {
    int pages = 0;
    int horner = 0;  // rows of Horner's scheme
    int roots = 0;
    int irrational = 0;
    int excluded = 0;   // a fractional page with a root «не входит в ОДЗ»
    int rejectedT = 0;  // a substitution with «не удовлетворяет условию»
    int none = 0;       // «Ответ: корней нет»
};

// "−5", "1/2" as written in a cell of the scheme.
BigRational CellValue(const Runs& cell) {
    std::string text = LinearText(cell);
    const std::string minus = "\u2212";
    const bool negative = text.starts_with(minus);
    if (negative) {
        text.erase(0, minus.size());
    }
    const std::size_t bar = text.find('/');
    const BigRational value = bar == std::string::npos ? BigRational(BigInt(text))
                                                       : BigRational(BigInt(text.substr(0, bar)),
                                                                     BigInt(text.substr(bar + 1)));
    return negative ? BigRational(-value) : value;
}

// Each row below the coefficients: its root, then the entries of the row above (without that
// row's remainder) divided by x − root, b = a + root · b before it, the last 0.
void CheckHornerScheme(const Table& table, const std::vector<ExactValue>& answer,
                       Reached& reached) {
    ASSERT_GE(table.rows.size(), 2u);
    ASSERT_TRUE(table.rows.front().front().empty());
    std::vector<BigRational> above;
    for (std::size_t k = 1; k < table.rows.front().size(); ++k) {
        above.push_back(CellValue(table.rows.front()[k]));
    }
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const std::vector<Runs>& row = table.rows[i];
        const BigRational root = CellValue(row.front());
        ASSERT_EQ(row.size(), above.size() + 1) << "row " << i;
        std::vector<BigRational> entries;
        for (std::size_t k = 1; k < row.size(); ++k) {
            entries.push_back(CellValue(row[k]));
            const BigRational expected = k == 1 ? above[0] : above[k - 1] + root * entries[k - 2];
            EXPECT_EQ(entries.back(), expected) << "row " << i << ", entry " << k;
        }
        EXPECT_EQ(entries.back(), 0) << "row " << i << " leaves a remainder";
        EXPECT_TRUE(std::any_of(answer.begin(), answer.end(),
                                [&](const ExactValue& v) {
                                    return v.IsRational() &&
                                           std::fabs(static_cast<double>(v.approx) -
                                                     root.convert_to<double>()) < 1e-12;
                                }))
            << LinearText(row.front()) << " is not in the answer";
        entries.pop_back();
        above = std::move(entries);
        ++reached.horner;
    }
}

// Roots are numbered in the order the working writes them: x₂ is not written before x₁. A root
// written «x = …» in the working is numbered only in the answer, after those named before it.
void ExpectNumberedInOrder(const std::vector<Line>& lines, const std::string& letter,
                           std::size_t count) {
    if (count < 2) {
        return;
    }
    std::string working;
    for (const Line& line : lines) {
        if (line.role != LineRole::Answer) {
            working += LinearText(line.runs) + "\n";
        }
    }
    std::size_t before = 0;
    bool named = true;
    for (std::size_t k = 1; k <= count; ++k) {
        const std::string name = RootName(letter, static_cast<int>(k), static_cast<int>(count));
        const std::size_t at = working.find(name);
        if (at == std::string::npos) {
            named = false;
            continue;
        }
        EXPECT_TRUE(named && at >= before) << name << " is written before a root numbered lower\n"
                                           << working;
        before = at;
    }
}

void CheckPage(const std::string& text, Reached& reached) {
    SCOPED_TRACE(text);
    const auto read = equation::ReadEquation(text);
    ASSERT_TRUE(std::holds_alternative<equation::Reading>(read))
        << std::get<equation::ReadError>(read).message;
    const auto& reading = std::get<equation::Reading>(read);
    WriteupOptions options;
    options.graph = false;
    const auto composed = ComposeReducible(reading, text, options);
    ASSERT_TRUE(composed.has_value()) << "not taken as reducing to quadratics";
    if (const auto* error = std::get_if<equation::ReadError>(&*composed)) {
        FAIL() << "refused: " << error->message;
    }
    const ReduciblePage& page = std::get<ReduciblePage>(*composed);

    // The typed write-up writes the same page, and its answer line writes these roots.
    const auto typed = ComposeTypedEquation(text, options);
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
    ASSERT_EQ(std::get<TypedSolution>(typed).solution.lines, page.lines);
    ASSERT_FALSE(page.lines.empty());
    const Line& answer = page.lines.back();
    ASSERT_EQ(answer.role, LineRole::Answer);
    const std::string answerText = LinearText(answer.runs);
    if (answerText.find(texts::Fill(texts::kAnswerAnyNumber, {reading.unknown})) == 0 ||
        answerText.find(texts::Fill(texts::kAnswerAnyNumberExcept, {reading.unknown})) == 0) {
        EXPECT_EQ(ExpectedRoots(reading), -1);
        return;
    }
    EXPECT_EQ(answer, AnswerLine(page.answer, reading.unknown));

    for (const ExactValue& root : page.answer) {
        const auto tower = std::make_shared<RadicalTower>();
        const TowerNumber x = morvela::testing::TowerValue(tower, root.written);
        const auto number = [&](const BigRational& v) { return TowerNumber::Of(tower, v); };
        const TowerNumber left = equation::Evaluate(reading.equation.left, x, number);
        const TowerNumber right = equation::Evaluate(reading.equation.right, x, number);
        const std::string shown = LinearText(Print(root.written));
        EXPECT_FALSE(left.ZeroDenominator() || right.ZeroDenominator()) << shown;
        EXPECT_TRUE(morvela::testing::ExactlyEqual(left, right)) << shown << " is no root";
        EXPECT_NEAR(static_cast<double>(x.Approx()), static_cast<double>(root.approx),
                    1e-9 * std::max(1.0, std::fabs(static_cast<double>(root.approx))));
        for (const equation::WrittenDenominator& d : reading.denominators) {
            const TowerNumber value = equation::Evaluate(d.written, x, number);
            EXPECT_FALSE(value.FormallyZero()) << shown << " makes a denominator zero";
            EXPECT_GT(std::fabs(value.Approx()), 1e-9L) << shown << " makes a denominator zero";
        }
        reached.irrational += root.IsRational() ? 0 : 1;
    }
    for (std::size_t i = 0; i < page.answer.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Same(page.answer[i], page.answer[j])) << "a root twice in the answer";
        }
    }
    ExpectNumberedInOrder(page.lines, reading.unknown, page.answer.size());
    EXPECT_EQ(static_cast<int>(page.answer.size()), ExpectedRoots(reading));

    for (std::size_t n = 1; n < page.lines.size(); ++n) {
        const std::string line = LinearText(page.lines[n].runs);
        // How the text was read is a remark beside the page, never a line of it.
        EXPECT_FALSE(line.starts_with(texts::kUnderstoodAs)) << line;
        if (page.lines[n].table) {
            CheckHornerScheme(*page.lines[n].table, page.answer, reached);
            continue;
        }
        // A root put into a bracket to check it keeps its brackets: «(−2)² + (−2) − 2».
        const bool substituted = line.starts_with(texts::kSubstitutionAt);
        const auto fault = morvela::testing::RuledOutForm(line, !substituted);
        EXPECT_FALSE(fault.has_value()) << *fault << "\nline: " << line;
        reached.excluded += line.ends_with(texts::kNotInDomain) ? 1 : 0;
        reached.rejectedT += line.find("не удовлетворяет") != std::string::npos ? 1 : 0;
    }
    ++reached.pages;
    reached.roots += static_cast<int>(page.answer.size());
    reached.none += page.answer.empty() ? 1 : 0;
}

Reached Generated(unsigned seed, const std::function<std::string(Random&)>& generate, int count) {
    Random random(seed);
    Reached reached;
    for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
        CheckPage(generate(random), reached);
    }
    return reached;
}

TEST(ReducibleProperty, BiquadraticAndTrinomial) {
    const Reached reached = Generated(19001, Biquadratic, 300);
    EXPECT_GT(reached.irrational, 50);
    EXPECT_GT(reached.rejectedT, 30);
    EXPECT_GT(reached.none, 5);
}

TEST(ReducibleProperty, SubstitutionOfARepeatedExpression) {
    const Reached reached = Generated(19002, Substitution, 300);
    EXPECT_GT(reached.irrational, 50);
    EXPECT_GT(reached.rejectedT, 10);
}

TEST(ReducibleProperty, ShortWays) {
    const Reached reached = Generated(19003, ShortWay, 300);
    EXPECT_GT(reached.irrational, 30);
    EXPECT_GT(reached.none, 5);
}

TEST(ReducibleProperty, ShortWaysAsWritten) {
    const Reached reached = Generated(19006, WrittenShortWay, 400);
    EXPECT_GT(reached.irrational, 30);
    EXPECT_GT(reached.none, 5);
}

TEST(ReducibleProperty, HigherDegreeByFactors) {
    const Reached reached = Generated(19004, HigherDegree, 300);
    EXPECT_GT(reached.roots, 600);
    EXPECT_GT(reached.horner, 100);
}

TEST(ReducibleProperty, FractionalWithTheirDomain) {
    const Reached reached = Generated(19005, Fractional, 300);
    EXPECT_GT(reached.excluded, 20);
    EXPECT_GT(reached.none, 5);
    EXPECT_GT(reached.irrational, 20);
}

}  // namespace
}  // namespace morvela::writeup::reducible
