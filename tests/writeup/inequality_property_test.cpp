// Generated inequalities (support/generated_inequalities.h) through the whole write-up, checked
// against the inequality as written rather than against the write-up's own arithmetic:
//  - the answer line reads back as a set in one of the school's forms, its pieces ascending and
//    apart; at each end, the end belongs to the set exactly when the inequality as written holds
//    there (in Q(√m) for an irrational end, no value where a divisor is 0); between the ends,
//    beyond them and at points on a grid, the same;
//  - no written line after the pupil's has a form a teacher crosses out
//  (support/school_notation.h),
//    by default and with every part on; the number line's hollow points are bracketed numbers,
//    not terms of a sum;
//  - the same for one linear factor raised to a power, which an even power answers the short way,
//    and for a polynomial above the second degree with its brackets opened, its sides split.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "equation/reading.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/inequality.h"
#include "solver/writeup/inequality/square_sign.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "support/generated_inequalities.h"
#include "support/interval_answer.h"
#include "support/school_notation.h"

namespace morvela::writeup {
namespace {

using morvela::testing::AnswerEnd;
using morvela::testing::AnswerPiece;
using morvela::testing::IntervalAnswer;
using morvela::testing::SignOf;
using morvela::testing::Surd;

// Whether the inequality as written holds at x: none where it has no value.
template <class Value, class FromNumber>
std::optional<bool> Holds(const equation::Equation& e, const Value& x, const FromNumber& number) {
    int sign = 0;
    try {
        const Value difference =
            equation::Evaluate(e.left, x, number) - equation::Evaluate(e.right, x, number);
        if constexpr (std::is_same_v<Value, Surd>) {
            sign = SignOf(difference);
        } else {
            sign = difference.sign();
        }
    } catch (const std::exception&) {  // a divisor is 0 there
        return std::nullopt;
    }
    switch (e.relation) {
        case equation::Relation::Less:
            return sign < 0;
        case equation::Relation::Greater:
            return sign > 0;
        case equation::Relation::LessOrEqual:
            return sign <= 0;
        case equation::Relation::GreaterOrEqual:
            return sign >= 0;
        case equation::Relation::Equal:
            break;
    }
    return sign == 0;
}

std::optional<bool> HoldsAt(const equation::Equation& e, const BigRational& x) {
    return Holds(e, x, [](const BigRational& v) { return v; });
}

std::optional<bool> HoldsAt(const equation::Equation& e, const Surd& x) {
    return Holds(e, x, [&](const BigRational& v) { return Surd{v, 0, x.m}; });
}

// Surd's == leaves out the radicand, which the ends of one answer need not share.
bool SameValue(const Surd& x, const Surd& y) {
    return x.r == y.r && x.s == y.s && (x.s == 0 || x.m == y.m);
}

long double Approx(const AnswerEnd& end) {
    return morvela::testing::ValueOf(end.value);
}

// The pieces ascending and apart: two pieces meet only at a point neither holds, and the forms
// are the school's: a lone point is «x = 3», not «x ∈ {3}».
void CheckWellFormed(const IntervalAnswer& answer) {
    const auto& pieces = answer.pieces;
    if (answer.form == IntervalAnswer::Form::Set) {
        ASSERT_FALSE(pieces.empty());
        EXPECT_FALSE(pieces.size() == 1 && pieces[0].point) << "a lone point written as a set";
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const AnswerPiece& p = pieces[i];
        if (p.from && p.to && !p.point) {
            EXPECT_LT(Approx(*p.from), Approx(*p.to));
        }
        if (i == 0) {
            continue;
        }
        const AnswerPiece& before = pieces[i - 1];
        ASSERT_TRUE(before.to && p.from) << "an infinite end inside the answer";
        const long double gap = Approx(*p.from) - Approx(*before.to);
        EXPECT_GE(gap, 0) << "pieces out of order or overlapping";
        if (SameValue(before.to->value, p.from->value)) {
            EXPECT_FALSE(before.to->included || p.from->included) << "pieces that should be one";
        }
    }
}

// Rational points between the ends and beyond them, and on a grid.
std::vector<BigRational> TestPoints(const IntervalAnswer& answer) {
    std::vector<long double> ends;
    for (const AnswerPiece& p : answer.pieces) {
        for (const auto& end : {p.from, p.to}) {
            if (end) {
                ends.push_back(Approx(*end));
            }
        }
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::vector<BigRational> points;
    const auto rational = [](long double v) {
        return BigRational(BigInt(static_cast<long long>(std::llround(v * 4096))), BigInt(4096));
    };
    if (!ends.empty()) {
        points.push_back(rational(ends.front() - 1));
        points.push_back(rational(ends.back() + 1));
    }
    for (std::size_t i = 1; i < ends.size(); ++i) {
        points.push_back(rational((ends[i - 1] + ends[i]) / 2));
    }
    for (int n = -60; n <= 60; ++n) {
        points.emplace_back(n, 5);
    }
    return points;
}

void CheckAnswer(const equation::Reading& reading, const IntervalAnswer& answer) {
    CheckWellFormed(answer);
    for (const AnswerPiece& piece : answer.pieces) {
        for (const auto& end : {piece.from, piece.to}) {
            if (!end) {
                continue;
            }
            const std::optional<bool> holds = HoldsAt(reading.equation, end->value);
            EXPECT_EQ(holds.value_or(false), end->included)
                << "at the end " << end->value.r << " + " << end->value.s << "√" << end->value.m;
        }
    }
    for (const BigRational& t : TestPoints(answer)) {
        EXPECT_EQ(HoldsAt(reading.equation, t).value_or(false), Contains(answer, t))
            << "at x = " << t;
    }
}

struct Reached {
    int intervals = 0;
    int fractions = 0;
    int parabola = 0;
    int irrational = 0;
    int lonePoints = 0;
    int none = 0;
    int everything = 0;
};

void Count(const equation::Reading& reading, const IntervalAnswer& answer, Reached& reached) {
    reached.intervals += SolvedByIntervals(reading);
    reached.fractions += reading.degree == equation::Degree::Fraction;
    reached.parabola += !SolvedByIntervals(reading) && reading.degree == equation::Degree::Two;
    reached.none += answer.form == IntervalAnswer::Form::None;
    for (const AnswerPiece& p : answer.pieces) {
        reached.lonePoints += p.point;
        reached.everything += !p.from && !p.to;
        reached.irrational += (p.from && p.from->value.s != 0) || (p.to && p.to->value.s != 0);
    }
}

const Line& AnswerOf(const std::vector<Line>& lines) {
    return *std::find_if(lines.rbegin(), lines.rend(),
                         [](const Line& line) { return line.role == LineRole::Answer; });
}

TEST(InequalityProperty, TheAnswerIsWhereTheInequalityAsWrittenHolds) {
    morvela::testing::InequalityGenerator generator(20250302);
    Reached reached;
    for (int i = 0; i < 1500; ++i) {
        const std::string text = i % 2 == 0 ? generator.Factored() : generator.FromEquation();
        SCOPED_TRACE(text);
        const equation::Reading reading = equation::testing::MustRead(text);
        ASSERT_FALSE(::testing::Test::HasFailure());
        const auto composed = ComposeTypedEquation(text);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(composed));
        const TypedSolution& typed = std::get<TypedSolution>(composed);
        EXPECT_FALSE(typed.fieldTexts.has_value());
        const std::string line = LinearText(AnswerOf(typed.solution.lines).runs);
        const auto answer = morvela::testing::ReadIntervalAnswer(line, reading.unknown);
        ASSERT_TRUE(answer.has_value()) << "cannot read «" << line << "»";
        CheckAnswer(reading, *answer);
        if (::testing::Test::HasFailure()) {
            return;
        }
        Count(reading, *answer, reached);
    }
    // The generator must reach what the checks are for.
    EXPECT_GT(reached.intervals, 600);
    EXPECT_GT(reached.fractions, 150);
    EXPECT_GT(reached.parabola, 400);
    EXPECT_GT(reached.irrational, 100);
    EXPECT_GT(reached.lonePoints, 10);
    EXPECT_GT(reached.none, 20);
    EXPECT_GT(reached.everything, 20);
}

// «+ (−3) − [2] +»: its hollow points are numbers in brackets, not terms added or taken.
bool IsNumberLine(std::string_view line) {
    if (!line.starts_with("+") && !line.starts_with("\u2212")) {
        return false;
    }
    while (!line.empty()) {
        if (line.starts_with("\u2212") || line.starts_with("\u221A")) {
            line.remove_prefix(3);
        } else if (std::string_view("0123456789 +()[]/,").find(line.front()) !=
                   std::string_view::npos) {
            line.remove_prefix(1);
        } else {
            return false;
        }
    }
    return true;
}

// Every line after the heading in school notation, a number line in its own; how the text was
// read is a remark beside the page, never a line of it.
void ExpectSchoolNotation(const std::vector<Line>& lines) {
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string written = LinearText(lines[n].runs);
        EXPECT_FALSE(written.starts_with(texts::kUnderstoodAs)) << written;
        const auto fault = morvela::testing::RuledOutForm(written, !IsNumberLine(written));
        EXPECT_FALSE(fault.has_value()) << *fault << "\nline: " << written;
    }
}

// A page's answer read back and checked against the inequality as written, and every line of
// the page in school notation.
void CheckPage(const equation::Reading& reading, const std::vector<Line>& lines) {
    const std::string line = LinearText(AnswerOf(lines).runs);
    const auto answer = morvela::testing::ReadIntervalAnswer(line, reading.unknown);
    ASSERT_TRUE(answer.has_value()) << "cannot read «" << line << "»";
    CheckAnswer(reading, *answer);
    ExpectSchoolNotation(lines);
}

// A power of one linear factor: the even ones with nothing in front are answered the short way,
// the rest by the parabola or the intervals; every answer is checked against the inequality as
// written, every line against the school's notation.
TEST(InequalityProperty, APowerOfALinearFactorIsAnsweredWhereItHolds) {
    morvela::testing::InequalityGenerator generator(20261214);
    int shortWay = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string text = generator.Power();
        SCOPED_TRACE(text);
        const equation::Reading reading = equation::testing::MustRead(text);
        ASSERT_FALSE(::testing::Test::HasFailure());
        shortWay += SolvedBySquareSign(reading);
        const auto composed = ComposeTypedEquation(text);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(composed));
        const std::vector<Line>& lines = std::get<TypedSolution>(composed).solution.lines;
        CheckPage(reading, lines);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // The generator must reach the short way as well as the others.
    EXPECT_GT(shortWay, 250);
    EXPECT_LT(shortWay, 550);
}

// Above the second degree with the brackets opened: factored by the equations' methods, then the
// intervals, whose signs must be the polynomial's. A polynomial the methods do not factor is
// refused in a sentence, never answered wrong.
TEST(InequalityProperty, AnExpandedPolynomialIsAnsweredWhereItHolds) {
    morvela::testing::InequalityGenerator generator(20261215);
    int answered = 0;
    int evenZeros = 0;
    for (int i = 0; i < 500; ++i) {
        const std::string text = generator.Expanded();
        SCOPED_TRACE(text);
        const equation::Reading reading = equation::testing::MustRead(text);
        ASSERT_FALSE(::testing::Test::HasFailure());
        ASSERT_EQ(reading.degree, equation::Degree::Higher);
        const auto composed = ComposeTypedEquation(text, WriteupOptions::All());
        if (const auto* refused = std::get_if<equation::ReadError>(&composed)) {
            EXPECT_TRUE(refused->message.find("не разложить") != std::string::npos)
                << refused->message;
            continue;
        }
        const std::vector<Line>& lines = std::get<TypedSolution>(composed).solution.lines;
        CheckPage(reading, lines);
        for (const Line& written : lines) {
            evenZeros += LinearText(written.runs).find("чётной кратности") != std::string::npos;
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
        ++answered;
    }
    // The generator must reach what the checks are for: mostly answered, zeros of even
    // multiplicity among them.
    EXPECT_GT(answered, 350);
    EXPECT_GT(evenZeros, 30);
}

// A fraction compared with anything but 0: moved to one side, brought to one fraction over the
// pupil's own denominators, then the intervals; every answer exact against the inequality as
// written, which also keeps out a zero of a denominator that cancelled.
TEST(InequalityProperty, AFractionWithARightSideIsAnsweredWhereItHolds) {
    morvela::testing::InequalityGenerator generator(20261216);
    int brought = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string text = generator.FractionWithRightSide();
        SCOPED_TRACE(text);
        const equation::Reading reading = equation::testing::MustRead(text);
        ASSERT_FALSE(::testing::Test::HasFailure());
        const auto composed = ComposeTypedEquation(text);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(composed))
            << std::get<equation::ReadError>(composed).message;
        const std::vector<Line>& lines = std::get<TypedSolution>(composed).solution.lines;
        CheckPage(reading, lines);
        for (const Line& written : lines) {
            brought += LinearText(written.runs).starts_with(texts::kToCommonDenominator);
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_GT(brought, 300);
}

TEST(InequalityProperty, EveryLineInSchoolNotation) {
    morvela::testing::InequalityGenerator generator(20250303);
    for (int i = 0; i < 800; ++i) {
        const std::string text = i % 2 == 0 ? generator.Factored() : generator.FromEquation();
        SCOPED_TRACE(text);
        for (const bool everyPart : {false, true}) {
            const auto composed =
                ComposeTypedEquation(text, everyPart ? WriteupOptions::All() : WriteupOptions{});
            ASSERT_TRUE(std::holds_alternative<TypedSolution>(composed));
            ExpectSchoolNotation(std::get<TypedSolution>(composed).solution.lines);
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace morvela::writeup
