// Square roots in a typed equation: read only when asked for, and only where the same root stands
// as a term on both sides and cancels; the equation read is then the one without them, with the
// radicands kept for the domain. Every other root is refused in one sentence quoting it.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "equation/reading.h"
#include "solver/equation/expression.h"

namespace morvela::equation {
namespace {

using testing::Q;

Reading ReadWithRoots(std::string_view text) {
    auto result = ReadEquation(text, {.cancelRoots = true});
    if (const ReadError* error = std::get_if<ReadError>(&result)) {
        ADD_FAILURE() << "«" << text << "» was not read: " << error->message;
        return {};
    }
    return std::get<Reading>(std::move(result));
}

struct CancelCase {
    const char* text;
    const char* rest;                    // the equation without the roots
    std::vector<const char*> radicands;  // as written, each once
    int sign;                            // of the first root: how it cancels
    std::vector<std::string> value;      // the first radicand collected, from the free term up
};

TEST(CancelledRoots, TheSameRootOnBothSidesCancels) {
    const CancelCase cases[] = {
        {"x^2 - 4x + sqrt(2 - x) = sqrt(2 - x) + 5", "x² - 4x = 5", {"2 - x"}, 1, {"2", "-1"}},
        {"x² − √(x + 3) = 9 − √(x + 3)", "x² = 9", {"x + 3"}, -1, {"3", "1"}},
        // A coefficient, brackets or none around the same radicand, TeX.
        {"x^2 + 2√(x-5) = 2√(x - 5) + 36", "x² = 36", {"x - 5"}, 1, {"-5", "1"}},
        {"x^2 + √(x) = √x + 4", "x² = 4", {"x"}, 1, {"0", "1"}},
        {"x^2 + \\sqrt{x} = 4 + \\sqrt{x}", "x² = 4", {"x"}, 1, {"0", "1"}},
        // On one side only, and twice against a double: cancelled, but not as a pair.
        {"x^2 + √x - √x = 1", "x² = 1", {"x"}, 0, {"0", "1"}},
        {"x^2 + √x + √x = 2√x + 4", "x² = 4", {"x"}, 0, {"0", "1"}},
        // Two different roots, each cancelling; a root of a number.
        {"x^2 + √x + √(1 - x) = √(1 - x) + √x + 1", "x² = 1", {"x", "1 - x"}, 1, {"0", "1"}},
        {"x^2 + sqrt(2) = sqrt(2) + 4", "x² = 4", {"2"}, 1, {"2"}},
        // The only term on its side: the side is 0.
        {"√(x - 1) = x^2 - 4 + √(x - 1)", "0 = x² - 4", {"x - 1"}, 1, {"-1", "1"}},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Reading r = ReadWithRoots(c.text);
        ASSERT_TRUE(r.cancelledRoots.has_value());
        const CancelledRoots& cancelled = *r.cancelledRoots;
        EXPECT_EQ(EquationText(cancelled.rest, r.unknown), c.rest);
        std::vector<std::string> radicands;
        for (const CancelledRoot& root : cancelled.roots) {
            radicands.push_back(ExpressionText(root.radicand, r.unknown));
        }
        EXPECT_EQ(radicands, std::vector<std::string>(c.radicands.begin(), c.radicands.end()));
        EXPECT_EQ(cancelled.roots.front().sign, c.sign);
        std::vector<BigRational> value;
        for (const std::string& v : c.value) {
            value.push_back(Q(v));
        }
        EXPECT_EQ(cancelled.roots.front().value, algebra::Polynomial(value));
        // The reading is that of the equation without the roots; the equation stays as written.
        const Reading rest = std::get<Reading>(ReadBuilt(cancelled.rest, r.unknown));
        EXPECT_EQ(r.difference, rest.difference);
        EXPECT_EQ(r.degree, rest.degree);
        EXPECT_NE(EquationText(r.equation, r.unknown).find("√"), std::string::npos);
    }
}

struct RootRefusal {
    const char* text;
    const char* message;
    const char* quoted;  // the piece underlined
};

TEST(CancelledRoots, EveryOtherRootIsRefusedQuotingIt) {
    const RootRefusal cases[] = {
        {"√(x) = 2",
         "Корень «√(x)» в начале строки: уравнение со знаком корня программа решает, только когда "
         "такой же корень стоит слагаемым в другой части уравнения и они взаимно уничтожаются.",
         "√(x)"},
        // Different coefficients, a root in a product or a power, a root inside a root.
        {"x^2 + 2√x = √x + 4",
         "Корень «√x» после «x^2 + 2»: уравнение со знаком корня программа решает, только когда "
         "такой же корень стоит слагаемым в другой части уравнения и они взаимно уничтожаются.",
         "√x"},
        {"x^2 + x√x = x√x + 4",
         "Корень «√x» после «x^2 + x»: уравнение со знаком корня программа решает, только когда "
         "такой же корень стоит слагаемым в другой части уравнения и они взаимно уничтожаются.",
         "√x"},
        // A root times zero is no term that cancels (found by fuzzing: its standard form did not
        // read back).
        {"x = 2100 + -0.00√x + 1",
         "Корень «√x» после «x = 2100 + -0.00»: уравнение со знаком корня программа решает, только "
         "когда такой же корень стоит слагаемым в другой части уравнения и они взаимно "
         "уничтожаются.",
         "√x"},
        {"x^2 + √(√x) = √(√x) + 1",
         "Корень «√x» после «x^2 + √(»: уравнение со знаком корня программа решает, только когда "
         "такой же корень стоит слагаемым в другой части уравнения и они взаимно уничтожаются.",
         "√x"},
        {"x^2 + √(x-5) > √(x-5) + 4",
         "Корень «√(x-5)» после «x^2 +»: неравенства со знаком корня программа не решает.",
         "√(x-5)"},
        {"x^2 + sqrt(-2) = sqrt(-2) + 4",
         "Корень «sqrt(-2)» из отрицательного числа не имеет смысла.", "sqrt(-2)"},
        {"x^2 + √(1/x) = √(1/x) + 4",
         "Корень «√(1/x)» после «x^2 +»: под знаком корня программа решает только выражения без "
         "дробей с неизвестным в знаменателе.",
         "√(1/x)"},
        {"x^2 + √ = 4", "После знака корня «√» нет ни скобки, ни числа, ни буквы.", "√"},
    };
    for (const RootRefusal& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = ReadEquation(c.text, {.cancelRoots = true});
        ASSERT_TRUE(std::holds_alternative<ReadError>(result));
        const ReadError& error = std::get<ReadError>(result);
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(std::string_view(c.text).substr(error.where.offset, error.where.length),
                  c.quoted);
    }
}

TEST(CancelledRoots, WithoutAskingEveryRootIsRefused) {
    auto result = ReadEquation("x^2 + √x = √x + 4");
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    EXPECT_EQ(std::get<ReadError>(result).message,
              "Корень «√x» после «x^2 +»: уравнения со знаком корня программа не решает.");
}

// «sqrt» as written reads as √ without «Понято как»; the standard form reads back.
TEST(CancelledRoots, StandardFormReadsBack) {
    const Reading r = ReadWithRoots("x^2-4x+sqrt(2-x)=sqrt(2-x)+5");
    EXPECT_EQ(r.understood, "x² - 4x + √(2 - x) = √(2 - x) + 5");
    EXPECT_FALSE(r.showUnderstood);
    const Reading again = ReadWithRoots(r.understood);
    EXPECT_EQ(again.understood, r.understood);
    EXPECT_EQ(again.difference, r.difference);
}

}  // namespace
}  // namespace morvela::equation
