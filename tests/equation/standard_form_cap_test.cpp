// The round trip of «Понято как» at the reader's caps: the standard form of a text the reader
// accepts must itself be accepted, though it can be longer than the text (a signed term put in
// brackets, blanks around signs) and its brackets deeper. A text whose standard form would pass
// the length or the nesting cap is refused with its own message; every other text's standard form
// reads back to itself.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "reading.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// «x²  - -0,5 - -0,5 … = 0»: 7 characters a term as typed, 9 in the standard form
// («x² - (-0,5) - …»), so the standard form passes 1000 characters at 111 terms, while the text
// stays within the cap up to 141.
std::string Terms(std::size_t count) {
    return "x² " + Repeated(" - -0,5", count) + " = 0";
}

TEST(StandardFormCap, EveryAcceptedTextReadsBackAtTheLengthCap) {
    for (std::size_t count = 100; count <= 141; ++count) {
        const std::string text = Terms(count);
        SCOPED_TRACE(count);
        ASSERT_LE(text.size() - 1, kMaxChars);  // «²» is two bytes, one character
        const std::variant<Reading, ReadError> result = ReadEquation(text);
        const std::size_t standardLength = 2 + 9 * count + 4;
        if (standardLength > kMaxChars) {
            ASSERT_TRUE(std::holds_alternative<ReadError>(result));
            const ReadError& error = std::get<ReadError>(result);
            EXPECT_EQ(error.message,
                      "Строка «x² - -0,5 - -0,5 - -0,5…» слишком длинная: в "
                      "записи «Понято как» в ней было бы " +
                          std::to_string(standardLength) + " знаков, а можно не больше 1000.");
            EXPECT_EQ(error.where.offset, 0u);
            EXPECT_EQ(error.where.length, text.size());
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Reading>(result)) << std::get<ReadError>(result).message;
        const Reading& reading = std::get<Reading>(result);
        const Reading again = MustRead(reading.understood);
        EXPECT_EQ(again.understood, reading.understood);
        EXPECT_EQ(again.c, reading.c);
    }
}

// The last text accepted is the one whose standard form has exactly 1000 characters.
TEST(StandardFormCap, TheCapIsOnTheStandardFormsCharacters) {
    EXPECT_TRUE(std::holds_alternative<Reading>(ReadEquation(Terms(110))));  // 996 characters
    const std::string exact = "x² " + Repeated(" - -0,5", 110) + " = 00000";
    EXPECT_EQ(MustRead(exact).understood.size() - 1, kMaxChars);
    EXPECT_TRUE(std::holds_alternative<ReadError>(ReadEquation(exact + "0")));
}

// A signed number in the innermost of 32 brackets gets a 33rd in the standard form.
TEST(StandardFormCap, EveryAcceptedTextReadsBackAtTheNestingCap) {
    const auto nested = [](int depth) {
        return Repeated("(", depth) + "x - -1" + Repeated(")", depth) + " = 0";
    };
    const Reading within = MustRead(nested(kMaxNesting - 1));
    EXPECT_EQ(MustRead(within.understood).understood, within.understood);

    const std::string text = nested(kMaxNesting);
    const std::variant<Reading, ReadError> deep = ReadEquation(text);
    ASSERT_TRUE(std::holds_alternative<ReadError>(deep));
    EXPECT_EQ(std::get<ReadError>(deep).message,
              "В строке «" + Repeated("(", 24) +
                  "…» слишком много скобок: в записи «Понято как» больше 32 скобок были бы "
                  "вложены друг в друга.");
}

}  // namespace
}  // namespace morvela::equation
