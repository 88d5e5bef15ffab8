// Systems built backwards from chosen pairs, for each family the school solves: a line and a
// parabola through two chosen points, a line through a chosen point of a circle, two equations in
// the squares of the unknowns, a symmetric system, and a line with a circle whose points are
// irrational. For each: the page is written, every pair of its answer satisfies both equations
// as written (exactly, in Q(√m)), none is missing (the chosen pairs, or the count the
// discriminant gives), and every line is in school notation; the page's picture marks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "solver/equation/system.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "support/answer_value.h"
#include "support/quadratic_field.h"
#include "support/random_ints.h"
#include "support/school_notation.h"
#include "writeup/system_picture.h"

namespace morvela::writeup {
namespace {

using morvela::testing::Surd;

// A term of a text the reader takes: «+ 3x^2», «- x», «+ 1/2y»; nothing for 0.
std::string SystemTermText(const BigRational& c, std::string_view unknown, bool first) {
    if (c == 0) {
        return "";
    }
    std::string text = c < 0 ? (first ? "-" : " - ") : (first ? "" : " + ");
    const BigRational magnitude = c < 0 ? BigRational(-c) : c;
    if (magnitude != 1 || unknown.empty()) {
        text += magnitude.str();
        if (!IsWhole(magnitude) && !unknown.empty()) {
            text += " * ";
        }
    }
    return text + std::string(unknown);
}

// «a·x² + b·x + c» or any sum of terms, in the order given.
std::string SystemSumText(const std::vector<std::pair<BigRational, std::string>>& terms) {
    std::string text;
    for (const auto& [c, unknown] : terms) {
        text += SystemTermText(c, unknown, text.empty());
    }
    return text.empty() ? "0" : text;
}

Surd SystemValueOf(const equation::Node& n, const Surd& x, const Surd& y) {
    using equation::NodeKind;
    const auto of = [&](const equation::Node& m) { return SystemValueOf(m, x, y); };
    switch (n.kind) {
        case NodeKind::Number:
            return {n.number.value, 0, x.m};
        case NodeKind::Unknown:
            return n.letter == 0 ? x : y;
        case NodeKind::Group:
            return of(n.operands[0]);
        case NodeKind::Power: {
            Surd power = of(n.operands[0]);
            const Surd base = power;
            for (int k = 1; k < n.exponent; ++k) {
                power = power * base;
            }
            return power;
        }
        case NodeKind::Negate:
            return -of(n.operands[0]);
        case NodeKind::Multiply:
            return of(n.operands[0]) * of(n.operands[1]);
        case NodeKind::Divide:
            return of(n.operands[0]) / of(n.operands[1]);
        case NodeKind::Add:
            return of(n.operands[0]) + of(n.operands[1]);
        case NodeKind::Subtract:
            return of(n.operands[0]) - of(n.operands[1]);
        case NodeKind::Root:
            break;  // no generated system has one
    }
    ADD_FAILURE() << "a root in a generated system";
    return {};
}

// The radicand of the answer's roots, 1 when it has none.
BigInt AnswerRadicand(std::string_view answer) {
    const std::size_t root = answer.find(morvela::testing::kRootSign);
    if (root == std::string_view::npos) {
        return 1;
    }
    std::size_t end = root + morvela::testing::kRootSign.size();
    std::string digits;
    while (end < answer.size() && std::isdigit(static_cast<unsigned char>(answer[end]))) {
        digits += answer[end++];
    }
    return BigInt(digits);
}

// The pairs of «Ответ: (a; b), (c; d)» as texts, split at the top level of brackets.
std::vector<std::pair<std::string, std::string>> SystemAnswerPairs(std::string_view answer) {
    std::vector<std::pair<std::string, std::string>> pairs;
    int depth = 0;
    std::string first;
    std::string current;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const char c = answer[i];
        if (c == '(' && depth++ == 0) {
            current.clear();
            continue;
        }
        if (c == ')' && --depth == 0) {
            pairs.emplace_back(first, current);
            continue;
        }
        if (depth == 1 && c == ';') {
            first = current;
            current.clear();
            ++i;  // the blank after «;»
            continue;
        }
        if (depth >= 1) {
            current += c;
        }
    }
    return pairs;
}

struct GeneratedSystem {
    std::string text;
    // The pairs it was built from, when they are all its solutions; else only their number.
    std::vector<std::pair<BigRational, BigRational>> pairs;
    std::size_t count = 0;
    // Pairs of the whole system that the ОДЗ excludes, each said so on the page.
    std::vector<std::pair<BigRational, BigRational>> excluded;
};

// «−5/3» as the page writes a rational.
std::string SchoolRational(const BigRational& v) {
    const std::string text = v.str();
    return v < 0 ? "−" + text.substr(1) : text;
}

// Writes the page and checks it: the answer's pairs against the equations and the expected ones,
// every line in school notation.
void CheckSystemPage(const GeneratedSystem& g) {
    SCOPED_TRACE(g.text);
    auto system = equation::ReadSystem(g.text);
    ASSERT_TRUE(system && std::holds_alternative<equation::SystemReading>(*system));
    const auto& reading = std::get<equation::SystemReading>(*system);
    auto typed = ComposeTypedEquation(g.text, {.graph = false});
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        FAIL() << "refused: " << error->message;
    }
    const std::vector<Line>& lines = std::get<TypedSolution>(typed).solution.lines;
    ASSERT_FALSE(lines.empty());
    for (const Line& line : lines) {
        const std::string text = LinearText(line.runs);
        if (const auto fault = morvela::testing::RuledOutForm(text)) {
            ADD_FAILURE() << *fault << " in «" << text << "»";
        }
    }
    for (const auto& [x, y] : g.excluded) {
        const std::string said =
            "(" + SchoolRational(x) + "; " + SchoolRational(y) + ") — не входит в ОДЗ";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const Line& line) { return LinearText(line.runs) == said; }))
            << "no line «" << said << "»";
    }
    const std::string answer = LinearText(lines.back().runs);
    ASSERT_TRUE(answer.starts_with("Ответ: ")) << answer;
    const BigInt m = AnswerRadicand(answer);
    std::vector<std::pair<Surd, Surd>> found;
    for (const auto& [first, second] : SystemAnswerPairs(answer)) {
        const auto x = morvela::testing::ValueReader(first, m).Read();
        const auto y = morvela::testing::ValueReader(second, m).Read();
        ASSERT_TRUE(x && y) << "unread pair in " << answer;
        for (const equation::SystemEquation& e : reading.equations) {
            EXPECT_TRUE(SystemValueOf(e.equation.left, *x, *y) ==
                        SystemValueOf(e.equation.right, *x, *y))
                << "(" << first << "; " << second << ") fails an equation";
        }
        found.emplace_back(*x, *y);
    }
    if (g.pairs.empty()) {
        EXPECT_EQ(found.size(), g.count) << answer;
        return;
    }
    std::set<std::pair<BigRational, BigRational>> expected(g.pairs.begin(), g.pairs.end());
    std::set<std::pair<BigRational, BigRational>> got;
    for (const auto& [x, y] : found) {
        EXPECT_EQ(x.s, 0);
        EXPECT_EQ(y.s, 0);
        got.emplace(x.r, y.r);
    }
    EXPECT_EQ(got, expected) << answer;
    EXPECT_EQ(found.size(), got.size()) << "a pair written twice: " << answer;
}

// The page again with its picture: the pairs marked on the curves, every text in place.
void CheckSystemPageAndPicture(const GeneratedSystem& g) {
    CheckSystemPage(g);
    testing::CheckSystemPicture(g.text);
}

using SystemGenerator = morvela::testing::RandomInts;

TEST(SystemProperty, LineAndParabolaThroughTwoChosenPoints) {
    SystemGenerator gen;
    for (int round = 0; round < 60; ++round) {
        const BigRational x1 = gen.Between(-6, 6);
        BigRational x2 = gen.Between(-6, 6);
        if (x2 == x1) {
            x2 = x1 + 1;
        }
        const BigRational y1 = gen.Between(-6, 6);
        const BigRational y2 = gen.Between(-6, 6);
        const BigRational a = gen.NonZero(-2, 2);
        const BigRational b = (y1 - y2 - a * (x1 * x1 - x2 * x2)) / (x1 - x2);
        const BigRational c = y1 - a * x1 * x1 - b * x1;
        const BigRational p = y2 - y1;
        const BigRational q = x1 - x2;  // p·x + q·y = p·x1 + q·y1
        GeneratedSystem g;
        g.text = SystemSumText({{p, "x"}, {q, "y"}}) + " = " +
                 SystemSumText({{p * x1 + q * y1, ""}}) +
                 "; y = " + SystemSumText({{a, "x^2"}, {b, "x"}, {c, ""}});
        g.pairs = {{x1, y1}, {x2, y2}};
        CheckSystemPageAndPicture(g);
    }
}

TEST(SystemProperty, LineThroughAChosenPointOfACircle) {
    SystemGenerator gen;
    for (int round = 0; round < 60; ++round) {
        const BigRational x1 = gen.Between(-5, 5);
        const BigRational y1 = gen.Between(-5, 5);
        if (x1 == 0 && y1 == 0) {
            continue;
        }
        const BigRational p = gen.Between(-3, 3);
        const BigRational q = gen.NonZero(-3, 3);
        // The other point of the line (x1 + tp, y1 + tq) on the circle; t = 0 where it touches.
        const BigRational t = -2 * (x1 * p + y1 * q) / (p * p + q * q);
        GeneratedSystem g;
        g.text = "x^2 + y^2 = " + BigRational(x1 * x1 + y1 * y1).str() + ", " +
                 SystemSumText({{q, "x"}, {-p, "y"}}) + " = " +
                 SystemSumText({{q * x1 - p * y1, ""}});
        g.pairs = {{x1, y1}, {x1 + t * p, y1 + t * q}};
        CheckSystemPageAndPicture(g);
    }
}

TEST(SystemProperty, TwoEquationsInTheSquaresByAddition) {
    SystemGenerator gen;
    for (int round = 0; round < 60; ++round) {
        const BigRational x0 = gen.Between(0, 5);
        const BigRational y0 = gen.Between(0, 5);
        const BigRational a1 = gen.NonZero(-4, 4);
        const BigRational b1 = gen.NonZero(-4, 4);
        const BigRational a2 = gen.NonZero(-4, 4);
        BigRational b2 = gen.NonZero(-4, 4);
        while (a1 * b2 == a2 * b1 || b2 == 0) {
            b2 += 1;  // independent equations
        }
        const BigRational X = x0 * x0;
        const BigRational Y = y0 * y0;
        GeneratedSystem g;
        g.text = "{" + SystemSumText({{a1, "x^2"}, {b1, "y^2"}}) + " = " +
                 SystemSumText({{a1 * X + b1 * Y, ""}}) + "\n" +
                 SystemSumText({{a2, "x^2"}, {b2, "y^2"}}) + " = " +
                 SystemSumText({{a2 * X + b2 * Y, ""}}) + "}";
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                g.pairs.emplace_back(sx * x0, sy * y0);
            }
        }
        std::sort(g.pairs.begin(), g.pairs.end());
        g.pairs.erase(std::unique(g.pairs.begin(), g.pairs.end()), g.pairs.end());
        CheckSystemPageAndPicture(g);
    }
}

TEST(SystemProperty, SymmetricSystemsByNewUnknowns) {
    SystemGenerator gen;
    for (int round = 0; round < 60; ++round) {
        const BigRational p = gen.Between(-6, 6);
        const BigRational q = gen.Between(-6, 6);
        GeneratedSystem g;
        g.text = "x^2 + y^2 = " + BigRational(p * p + q * q).str() +
                 "; xy = " + SystemSumText({{p * q, ""}});
        if (p * p + q * q == 0) {
            continue;
        }
        g.pairs = {{p, q}, {q, p}, {-p, -q}, {-q, -p}};
        std::sort(g.pairs.begin(), g.pairs.end());
        g.pairs.erase(std::unique(g.pairs.begin(), g.pairs.end()), g.pairs.end());
        CheckSystemPageAndPicture(g);
    }
}

TEST(SystemProperty, IrrationalPointsOfALineAndACircle) {
    // x + y = s and x² + y² = r: 2x² − 2sx + s² − r = 0, a quarter of whose discriminant is
    // 2r − s²: two pairs, one or none.
    SystemGenerator gen;
    for (int round = 0; round < 60; ++round) {
        const int s = gen.Between(-6, 6);
        const int r = gen.Between(1, 40);
        GeneratedSystem g;
        g.text = "x + y = " + SystemSumText({{s, ""}}) + "; x^2 + y^2 = " + std::to_string(r);
        const int quarter = 2 * r - s * s;
        g.count = quarter > 0 ? 2 : quarter == 0 ? 1 : 0;
        CheckSystemPageAndPicture(g);
    }
}

// «a/(x − d)», the bracket only around a sum.
std::string OverLinear(const BigRational& a, std::string_view letter, const BigRational& d) {
    const std::string below = SystemSumText({{1, std::string(letter)}, {-d, ""}});
    return SystemSumText({{a, ""}}) + "/" + (d == 0 ? below : "(" + below + ")");
}

TEST(SystemProperty, FractionsWhosePairsTheDomainMayExclude) {
    SystemGenerator gen;
    for (int round = 0; round < 60; ++round) {
        // a/(x − d) = b/(y − e) is whole the line a(y − e) = b(x − d) through (d; e), which the
        // ОДЗ excludes; a parabola through (d; e) and another point of the line.
        const BigRational d = gen.Between(-4, 4);
        const BigRational e = gen.Between(-4, 4);
        const BigRational a = gen.NonZero(-3, 3);
        const BigRational b = gen.NonZero(-3, 3);
        const BigRational t = gen.NonZero(-2, 2);
        const BigRational x1 = d + a * t;
        const BigRational y1 = e + b * t;
        const BigRational alpha = gen.NonZero(-2, 2);
        const BigRational beta = (e - y1 - alpha * (d * d - x1 * x1)) / (d - x1);
        const BigRational gamma = e - alpha * d * d - beta * d;
        GeneratedSystem g;
        g.text = OverLinear(a, "x", d) + " = " + OverLinear(b, "y", e) +
                 "; y = " + SystemSumText({{alpha, "x^2"}, {beta, "x"}, {gamma, ""}});
        g.pairs = {{x1, y1}};
        g.excluded = {{d, e}};
        CheckSystemPage(g);
    }
    for (int round = 0; round < 40; ++round) {
        // 1/x + 1/y = (x + y)/(xy): none excluded.
        const BigRational p = gen.NonZero(-6, 6);
        const BigRational q = gen.NonZero(-6, 6);
        if (p + q == 0) {
            continue;
        }
        GeneratedSystem g;
        g.text = "1/x + 1/y = " + SystemSumText({{(p + q) / (p * q), ""}}) +
                 "; x + y = " + SystemSumText({{p + q, ""}});
        g.pairs = {{p, q}, {q, p}};
        std::sort(g.pairs.begin(), g.pairs.end());
        g.pairs.erase(std::unique(g.pairs.begin(), g.pairs.end()), g.pairs.end());
        CheckSystemPage(g);
    }
}

TEST(SystemProperty, EquationsThatAddToASquare) {
    SystemGenerator gen;
    for (int round = 0; round < 60; ++round) {
        // m(x² + xy) = m·p(p + q) and n(y² + xy) = n·q(p + q): (x + y)² = (p + q)², so
        // (p; q) and (−p; −q).
        const BigRational p = gen.Between(-6, 6);
        const BigRational q = gen.Between(-6, 6);
        const BigRational m = gen.NonZero(-3, 3);
        const BigRational n = gen.NonZero(-3, 3);
        if (p + q == 0) {
            continue;
        }
        GeneratedSystem g;
        g.text = SystemSumText({{m, "x^2"}, {m, "xy"}}) + " = " +
                 SystemSumText({{m * p * (p + q), ""}}) + "; " +
                 SystemSumText({{n, "y^2"}, {n, "xy"}}) + " = " +
                 SystemSumText({{n * q * (p + q), ""}});
        g.pairs = {{p, q}, {-p, -q}};
        std::sort(g.pairs.begin(), g.pairs.end());
        CheckSystemPage(g);
    }
    for (int round = 0; round < 40; ++round) {
        // x² + y² = r, xy = v with r < 2v: (x − y)² = r − 2v < 0, no pairs.
        const int r = gen.Between(1, 20);
        const int v = r / 2 + gen.Between(1, 10);
        GeneratedSystem g;
        g.text = "x^2 + y^2 = " + std::to_string(r) + "; xy = " + std::to_string(v);
        CheckSystemPage(g);
    }
}

}  // namespace
}  // namespace morvela::writeup
