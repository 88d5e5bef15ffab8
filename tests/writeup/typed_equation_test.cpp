#include "solver/writeup/typed_equation.h"

#include <gtest/gtest.h>

#include "solver/writeup/plain_text.h"

namespace morvela::writeup {
namespace {

struct TypedCase {
    const char* text;
    const char* firstLine;
    const char* answer;
    std::optional<std::array<std::string, 3>> fields;
};

// Whatever the pupil typed, the first line is the equation as read and the last the answer; a
// quadratic one is brought to whole coefficients with a positive a, as the fields would hold it.
const TypedCase kCases[] = {
    {"(x − 1)(x + 3) = 12", "(x - 1)(x + 3) = 12", "Ответ: x₁ = -5; x₂ = 3",
     std::array<std::string, 3>{"1", "2", "-15"}},
    {"15x = 4x² − 9", "15x = 4x² - 9", "Ответ: x₁ = (15 - 3√41)/8; x₂ = (15 + 3√41)/8",
     std::array<std::string, 3>{"4", "-15", "-9"}},
    {"2x² − 6x − 3,5 = 0", "2x² - 6x - 3,5 = 0", "Ответ: x₁ = -0,5; x₂ = 3,5",
     std::array<std::string, 3>{"4", "-12", "-7"}},
    {"x/2 + 1/3 = 0", "x/2 + 1/3 = 0", "Ответ: x = -2/3", std::nullopt},
    {"2x = 4", "2x = 4", "Ответ: x = 2", std::nullopt},
    {"x + 1 = x + 1", "x + 1 = x + 1", "Ответ: x — любое число", std::nullopt},
    {"x = x + 1", "x = x + 1", "Ответ: корней нет", std::nullopt},
};

TEST(ComposeTypedEquation, EquationFirstAnswerLastFieldsForQuadratics) {
    for (const TypedCase& c : kCases) {
        auto typed = ComposeTypedEquation(c.text);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed)) << c.text;
        const TypedSolution& solution = std::get<TypedSolution>(typed);
        const auto& lines = solution.solution.lines;
        ASSERT_GE(lines.size(), 2u) << c.text;
        EXPECT_EQ(lines.front().role, LineRole::Equation) << c.text;
        EXPECT_EQ(LinearText(lines.front().runs), c.firstLine) << c.text;
        EXPECT_EQ(lines.back().role, LineRole::Answer) << c.text;
        EXPECT_EQ(LinearText(lines.back().runs), c.answer) << c.text;
        EXPECT_EQ(solution.fieldTexts, c.fields) << c.text;
    }
}

TEST(ComposeTypedEquation, ReaderErrorsComeBackUnchanged) {
    auto typed = ComposeTypedEquation("1/x = 2");
    ASSERT_TRUE(std::holds_alternative<equation::ReadError>(typed));
    auto direct = equation::ReadEquation("1/x = 2");
    EXPECT_EQ(std::get<equation::ReadError>(typed).message,
              std::get<equation::ReadError>(direct).message);
}

}  // namespace
}  // namespace morvela::writeup
