// Generated equations of the kinds pupils write, through the whole write-up, checked against the
// equation as written rather than against the write-up's own arithmetic:
//  - every root the answer line gives, read back from its text (fractions, decimals, k√m) and
//    put into both sides as written (in Q(√m) when it is irrational), makes them exactly equal;
//    the answer has as many roots as the equation has, «любое число» only when every x fits and
//    «корней нет» only when none does;
//  - the heading and the equation every step states read back to the same equation, up to the
//    factor a step multiplies by, and the fields' coefficients are whole, coprime, with a > 0;
//  - no written line after the first has a form a teacher crosses out (support/school_notation.h),
//    with every part on too, and by default each root is worked out in one line only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/equation/expression.h"
#include "solver/equation/reader.h"
#include "solver/texts.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "support/answer_value.h"
#include "support/generated_equations.h"
#include "support/quadratic_field.h"
#include "support/school_notation.h"

namespace morvela::writeup {
namespace {

using morvela::testing::Generator;
using morvela::testing::IsSquare;
using morvela::testing::Surd;
using morvela::testing::ValueReader;

constexpr std::string_view kRoot = "\u221A";

struct Answer {
    enum class Kind { Roots, None, Every } kind = Kind::Roots;
    std::vector<Surd> roots;
    BigInt m;
};

// «Ответ: x₁ = …; x₂ = …», «Ответ: x = …», «Ответ: корней нет», «Ответ: x — любое число».
std::optional<Answer> ReadAnswer(const std::string& line, const std::string& letter) {
    if (line == texts::kAnswerNoRoots) {
        return Answer{Answer::Kind::None, {}, 0};
    }
    if (!line.starts_with(texts::kAnswer)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(line).substr(texts::kAnswer.size());
    if (line == texts::Fill(texts::kAnswerAnyNumber, {letter})) {
        return Answer{Answer::Kind::Every, {}, 0};
    }
    Answer answer;
    if (const std::size_t root = rest.find(kRoot); root != std::string_view::npos) {
        std::size_t end = root + kRoot.size();
        while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) {
            ++end;
        }
        answer.m = BigInt(std::string(rest.substr(root + kRoot.size(), end - root - kRoot.size())));
    }
    std::size_t from = 0;
    while (from < rest.size()) {
        std::size_t end = rest.find("; ", from);
        end = end == std::string_view::npos ? rest.size() : end;
        const std::string_view item = rest.substr(from, end - from);
        const std::size_t equals = item.find(" = ");
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::optional<Surd> value = ValueReader(item.substr(equals + 3), answer.m).Read();
        if (!value) {
            return std::nullopt;
        }
        answer.roots.push_back(*value);
        from = end + 2;
    }
    return answer;
}

bool ProportionalCoefficients(const equation::Reading& x, const equation::Reading& y) {
    const auto zero = [](const equation::Reading& r) { return r.a == 0 && r.b == 0 && r.c == 0; };
    return zero(x) == zero(y) && x.a * y.b == x.b * y.a && x.a * y.c == x.c * y.a &&
           x.b * y.c == x.c * y.b;
}

// The heading and every line a step lead opens state an equation of the same roots.
void CheckStatedEquations(const equation::Reading& reading, const WorkedSolution& solution) {
    std::vector<std::string> leads;
    for (std::string_view lead :
         {texts::kUnderstoodAs, texts::kOpenBrackets, texts::kMoveAllLeft, texts::kCollectLikeTerms,
          texts::kOrderByPowers, texts::kMultiplyBothSidesBy, texts::kDivideBothSidesBy,
          texts::kMoveUnknownsLeft}) {
        leads.push_back(texts::Fill(lead, {reading.unknown}));
    }
    for (const Line& line : solution.lines) {
        const std::string text = LinearText(line.runs);
        std::string stated;
        if (line.role == LineRole::Equation) {
            stated = text;
        } else if (line.role == LineRole::Step &&
                   std::any_of(leads.begin(), leads.end(),
                               [&](const std::string& lead) { return text.starts_with(lead); })) {
            stated = text.substr(text.find(": ") + 2);
        } else {
            continue;
        }
        auto again = equation::ReadEquation(stated);
        const auto* read = std::get_if<equation::Reading>(&again);
        ASSERT_NE(read, nullptr) << "«" << stated << "» does not read: "
                                 << std::get<equation::ReadError>(again).message;
        EXPECT_TRUE(ProportionalCoefficients(*read, reading)) << "«" << stated << "»";
    }
}

void CheckFields(const equation::Reading& reading, const TypedSolution& typed) {
    ASSERT_EQ(typed.fieldTexts.has_value(), reading.degree == equation::Degree::Two);
    if (!typed.fieldTexts) {
        return;
    }
    const BigInt a((*typed.fieldTexts)[0]), b((*typed.fieldTexts)[1]), c((*typed.fieldTexts)[2]);
    EXPECT_GT(a, 0);
    EXPECT_EQ(gcd(gcd(a, b), c), 1);
    EXPECT_EQ(BigRational(a) * reading.b, BigRational(b) * reading.a);
    EXPECT_EQ(BigRational(a) * reading.c, BigRational(c) * reading.a);
}

void CheckAnswer(const equation::Reading& reading, const Answer& answer) {
    const equation::Node& left = reading.equation.left;
    const equation::Node& right = reading.equation.right;
    const auto number = [&](const BigRational& v) { return Surd{v, 0, answer.m}; };
    for (const Surd& root : answer.roots) {
        EXPECT_TRUE(equation::Evaluate(left, root, number) ==
                    equation::Evaluate(right, root, number))
            << "root " << root.r << " + " << root.s << "·√" << answer.m;
    }
    std::size_t roots = 0;
    switch (reading.degree) {
        case equation::Degree::AllZero:
        case equation::Degree::Zero:
            EXPECT_EQ(answer.kind, reading.degree == equation::Degree::AllZero
                                       ? Answer::Kind::Every
                                       : Answer::Kind::None);
            for (int x : {-3, 0, 2}) {
                const BigRational at(x);
                EXPECT_EQ(equation::Evaluate(left, at) == equation::Evaluate(right, at),
                          answer.kind == Answer::Kind::Every);
            }
            return;
        case equation::Degree::One:
            roots = 1;
            break;
        case equation::Degree::Fraction:
            ADD_FAILURE() << "an equation read as an inequality's factors";
            return;
        case equation::Degree::Two: {
            const BigRational d = reading.b * reading.b - 4 * reading.a * reading.c;
            roots = d > 0 ? 2 : d == 0 ? 1 : 0;
            break;
        }
        case equation::Degree::Higher:
            ADD_FAILURE() << "the generated equations are at most quadratic";
            return;
    }
    EXPECT_EQ(answer.roots.size(), roots);
    EXPECT_EQ(answer.kind, roots == 0 ? Answer::Kind::None : Answer::Kind::Roots);
    if (answer.roots.size() == 2) {
        EXPECT_FALSE(answer.roots[0] == answer.roots[1]);
    }
    BigInt root;
    if (answer.m != 0) {
        EXPECT_FALSE(IsSquare(answer.m, root)) << "√" << answer.m << " is not taken out";
    }
}

TEST(TypedEquationProperty, AnswersAreRootsOfTheEquationAsWrittenAndStepsKeepIt) {
    Generator generator(20241203);
    int quadratic = 0;
    int irrational = 0;
    int brief = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = generator.Equation();
        SCOPED_TRACE(text);
        auto composed = ComposeTypedEquation(text);
        auto read = equation::ReadEquation(text);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(composed));
        const auto& typed = std::get<TypedSolution>(composed);
        const auto& reading = std::get<equation::Reading>(read);
        ASSERT_TRUE(typed.solution.exact);

        // The answer, and after it only the graph's part.
        const auto answerAt =
            std::find_if(typed.solution.lines.rbegin(), typed.solution.lines.rend(),
                         [](const Line& line) { return line.role == LineRole::Answer; });
        ASSERT_NE(answerAt, typed.solution.lines.rend());
        ASSERT_TRUE(answerAt == typed.solution.lines.rbegin() ||
                    typed.solution.lines.back().role == LineRole::Graph);
        const std::string answerLine = LinearText(answerAt->runs);
        const std::optional<Answer> answer = ReadAnswer(answerLine, reading.unknown);
        ASSERT_TRUE(answer.has_value()) << "cannot read «" << answerLine << "»";
        CheckAnswer(reading, *answer);
        CheckStatedEquations(reading, typed.solution);
        CheckFields(reading, typed);
        if (reading.unknown != "x") {
            for (auto line = typed.solution.lines.begin(); line != answerAt.base(); ++line) {
                EXPECT_EQ(LinearText(line->runs).find('x'), std::string::npos);
            }
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
        quadratic += reading.degree == equation::Degree::Two;
        irrational += answer->m != 0;
        brief += reading.degree != equation::Degree::Two;
    }
    // The generator must reach what the checks are for.
    EXPECT_GT(quadratic, 500);
    EXPECT_GT(irrational, 150);
    EXPECT_GT(brief, 30);
}

// The notation a teacher accepts on every written line after the pupil's equation (the heading
// and, where shown, «Понято как: …», which restate what was written), with the default parts
// and with every part on; and, by default, each root worked out in one line: no line but one
// begins with «x₁ = », «x₂ = » or «x = ».
TEST(TypedEquationProperty, EveryLineInSchoolNotationAndEachRootWorkedOutOnce) {
    Generator generator(20261213);
    WriteupOptions all = WriteupOptions::All();
    for (int i = 0; i < 1000; ++i) {
        const std::string text = generator.Equation();
        SCOPED_TRACE(text);
        const auto read = equation::ReadEquation(text);
        const std::string& letter = std::get<equation::Reading>(read).unknown;
        for (const bool everyPart : {false, true}) {
            const WriteupOptions options = everyPart ? all : WriteupOptions{};
            const auto composed = ComposeTypedEquation(text, options);
            ASSERT_TRUE(std::holds_alternative<TypedSolution>(composed));
            const std::vector<Line>& lines = std::get<TypedSolution>(composed).solution.lines;
            for (std::size_t n = 1; n < lines.size(); ++n) {
                const std::string line = LinearText(lines[n].runs);
                // How the text was read is a remark beside the page, never a line of it.
                EXPECT_FALSE(line.starts_with(texts::kUnderstoodAs)) << line;
                const auto fault = morvela::testing::RuledOutForm(line, !everyPart);
                EXPECT_FALSE(fault.has_value()) << *fault << "\nline: " << line;
            }
            if (everyPart) {
                continue;
            }
            for (const std::string& name :
                 {letter + "\u2081 = ", letter + "\u2082 = ", letter + " = "}) {
                const auto count =
                    std::count_if(lines.begin() + 1, lines.end(), [&](const Line& l) {
                        return l.role != LineRole::Answer && LinearText(l.runs).starts_with(name);
                    });
                EXPECT_LE(count, 1) << "«" << name << "» worked out " << count << " times";
            }
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// The checker above finds what it is for, and passes the model solution's own lines.
TEST(TypedEquationProperty, NotationCheckerFindsWhatATeacherCrossesOut) {
    for (const char* bad :
         {"D = (-3)² − 8", "x = (3 − 1)/4 =  .5", "D = 9 + (−8)" /* double sign */, "3 − −2",
          "x = 1.677722E+07", "4 * 2", "x^2", "x = ±√1", "x² + 1x = 0", "x = 6/1", "x = 1/3/2",
          "x₁ ≈ 1,333", "x = ±√16 = ±4"}) {
        EXPECT_TRUE(morvela::testing::RuledOutForm(bad, true).has_value()) << bad;
    }
    for (const char* good :
         {"D = b² − 4ac = (−3)² − 4 · 2 · 1 = 9 − 8 = 1",
          "x₁ = (−2 − √52)/(2 · 3) = (−2 − 2√13)/6 = (−1 − √13)/3 ≈ −1,54", "x = 11/12", "x = 1/12",
          "10x² + x − 21 = 0", "x ≈ 1,23 · 10⁸", "(1/3)/2", "0,1x + 1 = 0"}) {
        EXPECT_FALSE(morvela::testing::RuledOutForm(good, true).has_value()) << good;
    }
    EXPECT_FALSE(morvela::testing::RuledOutForm("a + b + c = 2 + (−3) + 1 = 0").has_value());
    EXPECT_FALSE(morvela::testing::RuledOutForm("При x = −2: 3 − (−2) · (−2) = −1").has_value());
}

}  // namespace
}  // namespace morvela::writeup
