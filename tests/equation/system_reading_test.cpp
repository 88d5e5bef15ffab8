// Reading a system of two equations: the forms a pupil types or pastes, each read to the same
// polynomials; the refusals, each a sentence pointing at its piece; and the texts that stay the
// one-equation reader's (a single equation, a homework list in one letter per task).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/equation/system.h"

namespace morvela::equation {
namespace {

// x + y − 5 and xy − 6.
const Bivariate& SumFive() {
    static const Bivariate p = Bivariate::Unknown(0) + Bivariate::Unknown(1) - Bivariate(5);
    return p;
}
const Bivariate& ProductSix() {
    static const Bivariate p = Bivariate::Unknown(0) * Bivariate::Unknown(1) - Bivariate(6);
    return p;
}

SystemReading ReadOrFail(std::string_view text) {
    auto read = ReadSystem(text);
    if (!read) {
        ADD_FAILURE() << "«" << text << "» was not taken for a system";
        return {};
    }
    if (auto* error = std::get_if<ReadError>(&*read)) {
        ADD_FAILURE() << "«" << text << "» was refused: " << error->message;
        return {};
    }
    return std::get<SystemReading>(*read);
}

TEST(SystemReading, EveryFormOfTheSameSystemReadsTheSame) {
    const std::string_view forms[] = {
        "x + y = 5; xy = 6",
        "x + y = 5, xy = 6",
        "x + y = 5\nxy = 6",
        "x+y=5;\r\n x*y=6",
        "{x + y = 5; xy = 6}",
        "{ x + y = 5\n  xy = 6",
        "\\begin{cases} x + y = 5 \\\\ xy = 6 \\end{cases}",
        "$\\begin{cases} x + y &= 5 \\\\ x \\cdot y &= 6 \\end{cases}$",
        "\\left\\{ \\begin{array}{l} x + y = 5 \\\\ xy = 6 \\end{array} \\right.",
        "y + x = 5; yx = 6",       // the order of the letters is x, y whatever the text's
        "х + у = 5; ху = 6",       // Cyrillic х and у
        "x + y - 5 = 0; 6 = x y",  // both sides, numbers on the left
    };
    for (std::string_view text : forms) {
        SCOPED_TRACE(text);
        const SystemReading reading = ReadOrFail(text);
        EXPECT_EQ(reading.letters[0], "x");
        EXPECT_EQ(reading.letters[1], "y");
        EXPECT_EQ(reading.equations[0].difference.Degree(), 1);
        const Bivariate& first = reading.equations[0].difference;
        const Bivariate& second = reading.equations[1].difference;
        EXPECT_TRUE(first == SumFive() || first == -SumFive());
        EXPECT_TRUE(second == ProductSix() || second == -ProductSix());
    }
}

TEST(SystemReading, LettersDecimalCommaBracketsAndFractions) {
    // Other letters in the order of the alphabet; u first though written second.
    const SystemReading uv = ReadOrFail("v - u = 1; u^2 + v^2 = 13");
    EXPECT_EQ(uv.letters[0], "u");
    EXPECT_EQ(uv.letters[1], "v");
    EXPECT_EQ(uv.equations[0].difference.At(1, 0), -1);  // −u
    // A comma between digits is a decimal comma; one after a blank separates.
    const SystemReading decimal = ReadOrFail("x + y = 2,5, x - y = 0,5");
    EXPECT_EQ(decimal.equations[0].difference.At(0, 0), BigRational(-5, 2));
    EXPECT_EQ(decimal.equations[1].difference.At(0, 0), BigRational(-1, 2));
    // Brackets opened, squares of sums, division by a number, the implied «x2».
    const SystemReading squares = ReadOrFail("(x - 1)^2 + (y + 2)² = 25; (x + y)/2 = x2");
    const Bivariate& circle = squares.equations[0].difference;
    EXPECT_EQ(circle.At(2, 0), 1);
    EXPECT_EQ(circle.At(1, 0), -2);
    EXPECT_EQ(circle.At(0, 1), 4);
    EXPECT_EQ(circle.At(0, 0), -20);
    const Bivariate& half = squares.equations[1].difference;
    EXPECT_EQ(half.At(1, 0), BigRational(1, 2));
    EXPECT_EQ(half.At(2, 0), -1);
    // A term that cancels leaves the degree the collected equation has.
    EXPECT_EQ(ReadOrFail("x^2 + y - x^2 = 1; xy = 2").equations[0].difference.Degree(), 1);
    // A product equal to zero may be of a higher degree when each factor is not.
    EXPECT_EQ(ReadOrFail("(x - 1)^2(y + 1) = 0; x + y = 3").equations[0].difference.Degree(), 3);
    EXPECT_EQ(ReadOrFail("x + y = 3; 0 = x(x - y)(x + y)").equations[1].difference.Degree(), 3);
}

// An unknown below a fraction bar: the equation collected over the common denominator, which
// keeps each factor once whatever its sign or number («x − y» and «2y − 2x»), at its highest
// power, after cancelling a factor that divides its fraction's numerator.
TEST(SystemReading, FractionsAreCollectedOverTheirCommonDenominator) {
    const Bivariate x = Bivariate::Unknown(0);
    const Bivariate y = Bivariate::Unknown(1);
    const Bivariate one(BigRational(1));
    struct Case {
        std::string_view text;
        Bivariate difference;  // of the first equation, up to a number
        std::vector<Bivariate> factors;
        std::vector<int> powers;
    };
    const Case cases[] = {
        // 6y + 6x = 5xy
        {"1/x + 1/y = 5/6; x + y = 5", y + x - x * y * BigRational(5, 6), {x, y}, {1, 1}},
        {"y = 6/x; x + y = 5", x * y - Bivariate(6), {x}, {1}},
        {"x/y + y/x = 5/2; x + y = 3", x * x + y * y - x * y * BigRational(5, 2), {y, x}, {1, 1}},
        {"(x + y)/(x - y) = 3; x^2 + y^2 = 20", x + y - (x - y) * BigRational(3), {x - y}, {1}},
        {"3/(2y - 2x) = 1/(x - y) + y; x + y = 1",
         Bivariate(BigRational(-3, 2)) - one - y * (x - y),
         {x - y},
         {1}},
        {"1/x^2 = y/x; x + y = 1", one - x * y, {x}, {2}},
        {"1/(2x(x - y)) = 1; x = 2y", one * BigRational(1, 2) - x * (x - y), {x, x - y}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SystemReading reading = ReadOrFail(c.text);
        const SystemEquation& first = reading.equations[0];
        const auto& [powers, coefficient] = *c.difference.Terms().begin();
        const BigRational ratio = first.difference.At(powers.first, powers.second) / coefficient;
        EXPECT_EQ(first.difference, c.difference * ratio);
        ASSERT_EQ(first.denominator.size(), c.factors.size());
        for (std::size_t i = 0; i < c.factors.size(); ++i) {
            EXPECT_EQ(first.denominator[i].factor, c.factors[i]);
            EXPECT_EQ(first.denominator[i].power, c.powers[i]);
        }
        EXPECT_TRUE(reading.equations[1].denominator.empty());
    }
    // A factor that divides its numerator is cancelled, as often as it does, and still excluded.
    const SystemEquation whole = ReadOrFail("(x^2 - y^2)/(y - x) = 4; xy = 3").equations[0];
    EXPECT_EQ(whole.difference, -(x + y + Bivariate(4)));  // −x − y − 4
    EXPECT_TRUE(whole.denominator.empty());
    EXPECT_EQ(whole.excluded, std::vector<Bivariate>{x - y});
    const SystemEquation once = ReadOrFail("(x^2 - 1)/(x - 1)^2 = y; x + y = 3").equations[0];
    EXPECT_EQ(once.difference, x + one - y * (x - one));
    ASSERT_EQ(once.denominator.size(), 1U);
    EXPECT_EQ(once.denominator[0].power, 1);
    EXPECT_EQ(once.excluded, std::vector<Bivariate>{x - one});
    // x² + y² is no multiple of x + y: nothing cancelled.
    EXPECT_EQ(ReadOrFail("(x^2 + y^2)/(x + y) = 1; xy = 1").equations[0].denominator.size(), 1U);
}

TEST(SystemReading, RefusalsNameTheirPiece) {
    struct Refused {
        std::string text;
        std::string message;
        std::string_view piece;
    };
    const Refused cases[] = {
        {"x + y + z = 1; x = y",
         "В системе три разные буквы, «x», «y» и «z», а неизвестных должно быть два.", "z"},
        {"x + y = 1; xy = 2; x = 3",
         "В системе больше двух уравнений, а программа решает системы из двух уравнений с двумя "
         "неизвестными.",
         "x = 3"},
        {"x + y < 3; x = y",
         "В «x + y < 3» знак неравенства, а система должна состоять из уравнений.", "<"},
        {"x^3 + y = 1; x = y",
         "Уравнение «x^3 + y = 1» выше второй степени: такие системы в школе этими способами не "
         "решают.",
         "x^3 + y = 1"},
        {"(x^3 - y)(x - 1) = 0; x + y = 1",
         "Уравнение «(x^3 - y)(x - 1) = 0» выше второй степени: такие системы в школе этими "
         "способами не решают.",
         "(x^3 - y)(x - 1) = 0"},
        {"x²y = 4; x + y = 3",
         "Уравнение «x²y = 4» выше второй степени: такие системы в школе этими способами не "
         "решают.",
         "x²y = 4"},
        {"1/(1/x + y) = 2; x + y = 3",
         "В знаменателе «1/x + y» стоит дробь с неизвестным: такие системы программа не решает.",
         "1/x + y"},
        // Whole once multiplied by x²(y − 1), but of the fourth degree.
        {"y/(y - 1) = x/x^2 + y; x + y = 3",
         "Уравнение «y/(y - 1) = x/x^2 + y» выше второй степени: такие системы в школе этими "
         "способами не решают.",
         "y/(y - 1) = x/x^2 + y"},
        {"1/(x - x) = y; x + y = 3", "Деление на ноль в «1/(x - x)».", "1/(x - x)"},
        // A common denominator of the ninth degree, which every numerator would be multiplied by.
        {"1/(x + y + 1)^5 + 1/(x - y)^4 = 1; x + y = 1",
         "При раскрытии скобок в «1/(x + y + 1)^5 + 1/(x - y)^4» получается степень выше 8.",
         "1/(x + y + 1)^5 + 1/(x - y)^4"},
        {"x + y = 1; x - x = 2",
         "В уравнении «x - x = 2» нет неизвестных, а в системе оба уравнения должны их содержать.",
         "x - x = 2"},
        {"x + y = 1; 2x = (3", "Скобка в «(3» не закрыта.", "("},
        {"x + y = 5; √x = y",
         "Корень «√x» в начале строки: уравнения со знаком корня программа не решает.", "√x"},
        {"{x^2 = 4; x = 2}", "В системе только одна буква, «x», а неизвестных должно быть два.",
         "x^2 = 4"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = ReadSystem(c.text);
        ASSERT_TRUE(read.has_value());
        ASSERT_TRUE(std::holds_alternative<ReadError>(*read));
        const ReadError& error = std::get<ReadError>(*read);
        EXPECT_EQ(error.message, c.message);
        ASSERT_LE(error.where.end(), c.text.size());
        EXPECT_EQ(std::string_view(c.text).substr(error.where.offset, error.where.length), c.piece);
    }
}

TEST(SystemReading, OneEquationAndHomeworkListsStayTheOneEquationReaders) {
    for (std::string_view text : {"x + y = 5", "x^2 - 1 = 0; x^2 - 4 = 0", "x^2 = 1; y^2 = 4",
                                  "x^2 - 2,5x + 1 = 0", "", "; ;",
                                  // TeX's thin space «\,» is no comma between equations.
                                  "\\(x^2\\,+\\ 6 \\times x \\le 0\\)", "x^2\\,+\\,y = 0"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadSystem(text).has_value());
    }
    // The refusal of two letters in one equation is as it was.
    const auto single = ReadEquation("x + y = 5");
    ASSERT_TRUE(std::holds_alternative<ReadError>(single));
    EXPECT_EQ(std::get<ReadError>(single).message,
              "В уравнении две разные буквы, «x» и «y», а неизвестное должно быть одно.");
}

}  // namespace
}  // namespace morvela::equation
