// Texts the reader refuses: one row per kind of fault, each with its whole sentence and the
// piece of the text it points at.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

// `text` and `message` are `std::string` because some rows are built at run time with `Repeated`;
// a `string_view` into those temporaries would dangle. `kind` and `piece` only ever point at
// literals.
struct ErrorCase {
    std::string_view kind;  // for the test's name
    std::string text;
    std::string message;
    std::string_view piece;  // the text at ReadError::where
};

// Prints the kind and not the text, so a failing row is named by its fault. Its text may be
// thousands of characters long, or hold control bytes and bytes that are not valid UTF-8.
void PrintTo(const ErrorCase& row, std::ostream* out) {
    *out << row.kind;
}

// The fixture is empty; the single instantiation below supplies every row and names each test
// after its kind.
class Errors : public ::testing::TestWithParam<ErrorCase> {};

// A row passes only when the text is refused, with exactly the expected sentence, and `where`
// marks exactly the expected bytes.
TEST_P(Errors, NameTheFaultAndWhereItIs) {
    const ErrorCase& row = GetParam();
    // Called without options, so square roots are not cancelled; that is why each radical row
    // expects the sentence that says equations with a root are not solved at all.
    const std::variant<Reading, ReadError> result = ReadEquation(row.text);
    ASSERT_TRUE(std::holds_alternative<ReadError>(result)) << row.text << " was read";
    const ReadError& error = std::get<ReadError>(result);
    EXPECT_EQ(error.message, row.message) << row.text;
    // Checked first, because `substr` throws `std::out_of_range` when the offset passes the size,
    // and it silently shortens a length that runs past the end; either would hide a wrong span.
    ASSERT_LE(error.where.end(), row.text.size());
    // The piece is compared byte for byte. For the "empty" row both the text and the piece are
    // empty, and for "not UTF-8" the piece is the single byte 0xC3.
    EXPECT_EQ(std::string_view(row.text).substr(error.where.offset, error.where.length), row.piece)
        << row.text;
}

// Joins `times` copies of `piece`; a `times` of zero or less gives an empty string. It builds
// texts too long to write out, such as 33 nested brackets, one more than the 32 the message names.
std::string Repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// The lambda passed as the fourth argument turns each row's `kind` into its test name.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Errors,
    ::testing::Values(
        ErrorCase{"empty", "", "Уравнение не записано: строка пустая.", ""},
        ErrorCase{"blanks only", " \u00A0\t", "Уравнение не записано: строка пустая.", " \u00A0\t"},
        ErrorCase{"two equals", "x = 1 = 2",
                  "Знак «=» в уравнении должен быть один, а здесь их больше: «= 1 =».", "="},
        ErrorCase{"unknown letter", "2a + 1 = 0",
                  "Непонятное обозначение «a» после «2»: неизвестное пишут буквой x (или одной "
                  "из букв t, y, z, u, v, w).",
                  "a"},
        ErrorCase{"a word, though its first letter could be the unknown", "tan x = 1",
                  "Непонятное обозначение «tan» в начале строки: неизвестное пишут буквой x "
                  "(или одной из букв t, y, z, u, v, w).",
                  "tan"},
        ErrorCase{"Cyrillic letter", "2х + а = 1",
                  "Непонятное обозначение «а» после «2х +»: неизвестное пишут буквой x (или "
                  "одной из букв t, y, z, u, v, w).",
                  "а"},
        ErrorCase{"two unknowns", "x² + y = 1",
                  "В уравнении две разные буквы, «x» и «y», а неизвестное должно быть одно.", "y"},
        ErrorCase{"two unknowns, one the Cyrillic у", "2х + у = 1",
                  "В уравнении две разные буквы, «х» и «у», а неизвестное должно быть одно.", "у"},
        ErrorCase{"TeX command outside the subset", "\\sin x = 1",
                  "Непонятная команда «\\sin» в начале строки.", "\\sin"},
        // A radical in any of its notations, quoted with what stands under it.
        ErrorCase{"radical sign", "x² − 4x + √(2 − x) = √(2 − x) + 5",
                  "Корень «√(2 − x)» после «x² − 4x +»: уравнения со знаком корня программа не "
                  "решает.",
                  "√(2 − x)"},
        ErrorCase{"radical word", "x^2 - 4x + SQRT (2 - x) = 5",
                  "Корень «SQRT (2 - x)» после «x^2 - 4x +»: уравнения со знаком корня программа "
                  "не решает.",
                  "SQRT (2 - x)"},
        ErrorCase{"radical in TeX", "\\sqrt{x} = 2",
                  "Корень «\\sqrt{x}» в начале строки: уравнения со знаком корня программа не "
                  "решает.",
                  "\\sqrt{x}"},
        ErrorCase{"radical of a number", "x² = √2",
                  "Корень «√2» после «x² =»: уравнения со знаком корня программа не решает.", "√2"},
        ErrorCase{"radical with nested brackets", "√((x + 1)(x − 2)) = x",
                  "Корень «√((x + 1)(x − 2))» в начале строки: уравнения со знаком корня "
                  "программа не решает.",
                  "√((x + 1)(x − 2))"},
        ErrorCase{"TeX command in the middle", "x^2 + \\pi = 0",
                  "Непонятная команда «\\pi» после «x^2 +».", "\\pi"},
        ErrorCase{"TeX brace as a command", "\\{x\\} = 1",
                  "Непонятная команда «\\{» в начале строки.", "\\{"},
        ErrorCase{"backslash at the end", "x = 1 \\", "Непонятная команда «\\» после «x = 1».",
                  "\\"},
        ErrorCase{"TeX wrapper not around the whole", "\\displaystyle x = 1",
                  "Непонятная команда «\\displaystyle» в начале строки.", "\\displaystyle"},
        ErrorCase{"fraction without braces", "\\frac12 x = 1",
                  "После «\\frac» числитель и знаменатель пишут в фигурных скобках: "
                  "«\\frac{a}{b}».",
                  "\\frac12"},
        ErrorCase{"fraction over zero for every x", "\\dfrac{1}{x - x} = 2",
                  "Деление на ноль в «\\dfrac{1}{x - x}».", "\\dfrac{1}{x - x}"},
        ErrorCase{"mismatched braces", "{x + 1) = 0",
                  "Скобки в «{x + 1)» не парные: открыта «{», а закрыта «)».", "{x + 1)"},
        ErrorCase{"two signs of a relation", "x < 1 = 2",
                  "Знак «=» или знак неравенства должен быть один, а здесь их больше: «< 1 =».",
                  "="},
        ErrorCase{"unknown symbol", "2x + $ = 1", "Непонятный знак «$» после «2x +».", "$"},
        ErrorCase{"invisible symbol", "x\x01 = 1", "Непонятный знак «U+0001» после «x».", "\x01"},
        ErrorCase{"not UTF-8", "x + \xC3( = 1",
                  "Непонятный байт после «x +»: текст записан не в кодировке UTF-8.", "\xC3"},
        ErrorCase{"unclosed bracket", "(x + 1 = 2", "Скобка в «(x + 1» не закрыта.", "("},
        ErrorCase{"bracket opened last", "x + ( = 2", "Скобка в «x + (» не закрыта.", "("},
        ErrorCase{"extra closing bracket", "x + 1) = 2",
                  "Закрывающая скобка «)» после «x + 1» лишняя: открывающей для неё нет.", ")"},
        ErrorCase{"closing bracket first", "]x = 2",
                  "Закрывающая скобка «]» в начале строки лишняя: открывающей для неё нет.", "]"},
        ErrorCase{"mismatched brackets", "(x + 1] = 2",
                  "Скобки в «(x + 1]» не парные: открыта «(», а закрыта «]».", "(x + 1]"},
        ErrorCase{"empty brackets", "2() = 1", "В скобках «()» ничего не написано.", "()"},
        ErrorCase{"brackets too deep", Repeated("(", 33) + "x" + Repeated(")", 33) + " = 1",
                  "В «" + Repeated("(", 33) + "» больше 32 скобок, вложенных друг в друга.", "("},
        ErrorCase{"missing term", "2x + = 1", "После «2x +» не хватает слагаемого.", "+"},
        // A long piece keeps its start and end, or only its end when it leads up to the fault.
        ErrorCase{"missing term after a long side", "x" + Repeated(" + 1", 22) + " + = 1",
                  "После «…1 + 1 + 1 + 1 + 1 + 1 +» не хватает слагаемого.", "+"},
        ErrorCase{"long unclosed bracket", "(x" + Repeated(" + 1", 22) + " = 1",
                  "Скобка в «(x + 1 + 1 + 1 + 1 + 1 +…1 + 1 + 1 + 1» не закрыта.", "("},
        ErrorCase{"missing term in brackets", "3(x -) = 1", "После «(x -» не хватает слагаемого.",
                  "-"},
        ErrorCase{"left side empty", "= 5", "Перед знаком «=» ничего не написано: «= 5».", "="},
        ErrorCase{"right side empty", "x² =", "После знака «=» ничего не написано: «x² =».", "="},
        ErrorCase{"left side of an inequality empty", "<= 5",
                  "Перед знаком «<=» ничего не написано: «<= 5».", "<="},
        ErrorCase{"right side of an inequality empty", "x² \\ge",
                  "После знака «\\ge» ничего не написано: «x² \\ge».", "\\ge"},
        ErrorCase{"missing factor", "3 *", "После «3 *» не хватает множителя.", "*"},
        ErrorCase{"missing divisor", "x / = 1", "После «x /» не хватает делителя.", "/"},
        ErrorCase{"missing operand first", "· 3 = x", "Перед «·» не хватает числа или x.", "·"},
        ErrorCase{"too many signs", "x - - - 3 = 0",
                  "Слишком много знаков подряд в «- - -»: перед числом или x может стоять только "
                  "один.",
                  "-"},
        ErrorCase{"two numbers", "1 1/3 = x", "Между «1» и «1» нет знака действия.", "1"},
        ErrorCase{"number after the unknown with a blank", "x 2 = 4",
                  "Между «x» и «2» нет знака действия.", "2"},
        ErrorCase{"digit other than 2 after the unknown", "x3 = 1",
                  "Между «x» и «3» нет знака действия.", "3"},
        ErrorCase{"number after brackets", "(x + 1)2 = 0",
                  "Между «(x + 1)» и «2» нет знака действия.", "2"},
        ErrorCase{"misplaced comma", "x = 3,",
                  "Запятая или точка в «3,» должна стоять между цифрами "
                  "одного числа.",
                  "3,"},
        ErrorCase{"two decimal points", "2.5.3 = x",
                  "Запятая или точка в «2.5.3» должна стоять между цифрами одного числа.", "2.5.3"},
        ErrorCase{"division by zero", "x/0 = 1", "Деление на ноль в «x/0».", "x/0"},
        ErrorCase{"division by a zero expression", "1/(2 − 2) = x",
                  "Деление на ноль в «1/(2 − 2)».", "1/(2 − 2)"},
        ErrorCase{"denominator zero for every x", "3/(x - x) = x", "Деление на ноль в «3/(x - x)».",
                  "3/(x - x)"},
        ErrorCase{"nested denominator zero for every x", "1/(1/x - 1/x) = 2",
                  "Деление на ноль в «1/(1/x - 1/x)».", "1/(1/x - 1/x)"},
        ErrorCase{"division by zero beside a fraction", "1/x + 1/0 = 2", "Деление на ноль в «1/0».",
                  "1/0"},
        ErrorCase{"common denominator past the bound", "1/x^9 + 1/(x + 1)^9 = 1",
                  "При раскрытии скобок в «1/x^9 + 1/(x + 1)^9» получается степень выше 16.",
                  "1/x^9 + 1/(x + 1)^9"},
        ErrorCase{"negative exponent", "x^-1 = 2",
                  "Показатель степени в «x^-1» должен быть целым числом от 1 до 9.", "x^-1"},
        ErrorCase{"fractional exponent", "x^1.5 = 2",
                  "Показатель степени в «x^1.5» должен быть целым числом от 1 до 9.", "x^1.5"},
        ErrorCase{"the unknown as exponent", "x^x = 2",
                  "Показатель степени в «x^x» должен быть целым числом от 1 до 9.", "x^x"},
        ErrorCase{"large exponent", "x^100 = 2",
                  "Показатель степени в «x^100» должен быть целым числом от 1 до 9.", "x^100"},
        ErrorCase{"zero exponent", "x**0 = 2",
                  "Показатель степени в «x**0» должен быть целым числом от 1 до 9.", "x**0"},
        ErrorCase{"superscript minus", "x⁻¹ = 2",
                  "Показатель степени в «x⁻¹» должен быть целым числом от 1 до 9.", "x⁻¹"},
        ErrorCase{"missing exponent", "x^ = 2", "После «x^» не хватает показателя степени.", "^"},
        ErrorCase{"negative exponent in brackets", "x^(-1) = 2",
                  "Показатель степени в «x^(-1)» должен быть целым числом от 1 до 9.", "x^(-1)"},
        ErrorCase{"large exponent in braces", "x^{10} = 2",
                  "Показатель степени в «x^{10}» должен быть целым числом от 1 до 9.", "x^{10}"},
        ErrorCase{"exponent bracket closed by another", "x^(2] = 2",
                  "Показатель степени в «x^(2]» должен быть целым числом от 1 до 9.", "x^(2]"},
        ErrorCase{"exponent bracket not closed", "x^(2 = 2",
                  "Показатель степени в «x^(2» должен быть целым числом от 1 до 9.", "x^(2"},
        ErrorCase{"power of a power", "x^2^2 = 1",
                  "Две степени подряд в «x^2^2»: степень степени записывают со скобками.", "^"},
        ErrorCase{"degree past the bound while expanding", "((x + 1)^9)^2 = 0",
                  "При раскрытии скобок в «((x + 1)^9)^2» получается степень выше 16.",
                  "((x + 1)^9)^2"},
        ErrorCase{"number past the bound", "((9^9)^9)^9 · ((9^9)^9)^9 · ((9^9)^9)^9 = x",
                  "При вычислении «((9^9)^9)^9 · ((9^9)^9)^9 · ((9^9)^9)^9» получается число "
                  "длиннее 2000 цифр.",
                  "((9^9)^9)^9 · ((9^9)^9)^9 · ((9^9)^9)^9"},
        ErrorCase{"too much work on long fractions", "x² = (x/((7^9)^9)^3 + 1/((3^9)^9)^3)^8",
                  "Числа в «(x/((7^9)^9)^3 + 1/((3^9)^9)^3)^8» слишком длинные: вычисления с ними "
                  "заняли бы слишком много времени.",
                  "(x/((7^9)^9)^3 + 1/((3^9)^9)^3)^8"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) {
        // googletest accepts only letters, digits and underscores in a parameterised test name, so
        // every other byte becomes '_'.
        std::string name;
        for (char c : info.param.kind) {
            // The cast to `unsigned char` is needed because `std::isalnum` is undefined for
            // negative values, which the UTF-8 bytes of Cyrillic letters are as plain `char`. "not
            // UTF-8" becomes "not_UTF_8", and a two-byte Cyrillic у becomes two underscores.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A megabyte pasted by mistake is refused from its first characters, with the part past the
// limit as the piece.
TEST(TooLong, RefusedBeforeAnyOtherWork) {
    // "x² + " is 5 characters but 6 bytes, because ² takes two bytes in UTF-8. Adding 2²⁰ ones
    // makes a text far past the limit.
    const std::string text = "x² + " + std::string(1 << 20, '1');
    const std::variant<Reading, ReadError> result = ReadEquation(text);
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    const ReadError& error = std::get<ReadError>(result);
    // The quote keeps only the start of the line and ends with "…", so the message stays short
    // however much was pasted.
    EXPECT_EQ(error.message,
              "Строка «x² + 1111111111111111111…» слишком длинная: в уравнении может быть не "
              "больше 1000 знаков.");
    // The piece starts at the 1001st character, the first one past the limit. That is 5 characters
    // of "x² + " plus 995 ones, at byte offset 6 + 995 = 1001, since ² adds a byte.
    EXPECT_EQ(error.where.offset, std::string("x² + ").size() + 995);
    // The piece runs from there to the very end of the text, covering all of the overflow.
    EXPECT_EQ(error.where.end(), text.size());
}

// The limit counts characters, not bytes: a Cyrillic х and 999 blanks (1001 bytes) are within
// it, one blank more is not.
TEST(TooLong, CountsCharacters) {
    // The Cyrillic х takes two bytes, so with the 999 blanks the text is 1000 characters but 1001
    // bytes.
    std::string within = "х";
    for (int i = 1; i < 1000; ++i) {
        within += " ";
    }
    ASSERT_EQ(within.size(), 1001u);
    // Exactly 1000 characters are accepted, even with no "=" and nothing but blanks after the
    // letter; a limit counted in bytes would have refused it.
    EXPECT_TRUE(std::holds_alternative<Reading>(ReadEquation(within)));
    // One more blank makes 1001 characters. Only the limit's wording is checked here; the quote
    // and span are pinned by the test above.
    const std::variant<Reading, ReadError> over = ReadEquation(within + " ");
    ASSERT_TRUE(std::holds_alternative<ReadError>(over));
    EXPECT_NE(std::get<ReadError>(over).message.find("1000 знаков"), std::string::npos);
}

}  // namespace
}  // namespace morvela::equation
