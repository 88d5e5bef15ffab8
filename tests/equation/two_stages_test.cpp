// The reader's two stages: the caps of a text (its characters, its nesting, its standard form)
// belong to the first, so an equation the program builds is read from its tree whatever the
// length of its standard form; and every refusal at a bound names the bound it met.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "reading.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;

TEST(TwoStages, ABuiltEquationHasNoTextCaps) {
    // N·x + N·x + … = N with a 300-digit N: a standard form of some 3,000 characters, which as a
    // text would be refused for its length.
    const std::string n(300, '7');
    const Reading term = MustRead(n + "x = " + n);
    Equation built;
    built.left = term.equation.left;
    for (int i = 0; i < 9; ++i) {
        Node sum;
        sum.kind = NodeKind::Add;
        sum.operands = {built.left, term.equation.left};
        built.left = std::move(sum);
    }
    built.right = term.equation.right;
    ASSERT_GT(EquationText(built, "x").size(), kMaxChars);
    const auto read = ReadBuilt(built, "x");
    ASSERT_TRUE(std::holds_alternative<Reading>(read)) << std::get<ReadError>(read).message;
    const Reading& reading = std::get<Reading>(read);
    EXPECT_EQ(reading.degree, Degree::One);
    EXPECT_EQ(reading.b, -10 * reading.c);  // 10N·x − N = 0
    EXPECT_FALSE(reading.showUnderstood);
    // As a text, the same equation is refused for its length.
    const auto asText = ReadEquation(EquationText(built, "x"));
    ASSERT_TRUE(std::holds_alternative<ReadError>(asText));
    EXPECT_EQ(std::get<ReadError>(asText).limit, ReadLimit::Length);
}

TEST(TwoStages, EachRefusalAtABoundNamesIt) {
    const struct {
        std::string text;
        ReadLimit limit;
    } cases[] = {
        {std::string(1001, '1') + "x = 0", ReadLimit::Length},
        {std::string(40, '(') + "x" + std::string(40, ')') + " = 0", ReadLimit::Nesting},
        {"(x^9)^2 = 1", ReadLimit::Degree},
        {"(x^2 + 1)^9 = 0", ReadLimit::Degree},
        {"x = 2x + )", ReadLimit::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto read = ReadEquation(c.text);
        ASSERT_TRUE(std::holds_alternative<ReadError>(read));
        EXPECT_EQ(std::get<ReadError>(read).limit, c.limit) << std::get<ReadError>(read).message;
    }
    // A number past the bound of its length: a 300-digit number to the 9th power.
    const auto big = ReadEquation("(" + std::string(300, '9') + ")^9 · x = 1");
    ASSERT_TRUE(std::holds_alternative<ReadError>(big));
    EXPECT_EQ(std::get<ReadError>(big).limit, ReadLimit::Digits);
}

}  // namespace
}  // namespace morvela::equation
