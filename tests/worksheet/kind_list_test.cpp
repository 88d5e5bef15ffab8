// The kinds' list as the teacher writes it: «full:3,incomplete:2,fractional», read into kinds and
// counts in order and written back the same way, and each fault named with the piece at fault.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "solver/worksheet/worksheet.h"

namespace morvela::worksheet {
namespace {

// A piece without a count reads as 1, and a count of 1 is written back without one: "vieta:1"
// becomes "vieta".
TEST(KindList, ReadsKindsAndCountsInOrder) {
    struct Case {
        std::string list;
        std::vector<KindCount> kinds;
        std::string written;
    };
    // Each case gives the teacher's text, the kinds and counts read from it, and the text written
    // back.
    const Case cases[] = {
        {"full:3,incomplete:2,fractional,inequality:2",
         {{Kind::Full, 3}, {Kind::Incomplete, 2}, {Kind::Fractional, 1}, {Kind::Inequality, 2}},
         "full:3,incomplete:2,fractional,inequality:2"},
        {"intervals", {{Kind::Intervals, 1}}, "intervals"},
        {"vieta:1, product:29", {{Kind::Vieta, 1}, {Kind::Product, 29}}, "vieta,product:29"},
    };
    // A successful read holds the vector; a failure holds the message string instead.
    for (const Case& c : cases) {
        const auto read = ReadKindList(c.list);
        ASSERT_TRUE(std::holds_alternative<std::vector<KindCount>>(read)) << c.list;
        EXPECT_EQ(std::get<std::vector<KindCount>>(read), c.kinds) << c.list;
        // The written text drops the spaces after commas and the ":1" counts.
        EXPECT_EQ(KindListText(c.kinds), c.written);
    }
}

TEST(KindList, EveryKindOfTheTableReadsByItsName) {
    // Every row of the kinds table reads back as its own kind.
    for (const KindRow& row : kKinds) {
        const auto read = ReadKindList(std::string(row.name) + ":2");
        ASSERT_TRUE(std::holds_alternative<std::vector<KindCount>>(read)) << row.name;
        EXPECT_EQ(std::get<std::vector<KindCount>>(read).front().kind, row.kind);
    }
}

// Each failure is a message string naming the piece at fault.
TEST(KindList, FaultsNameThePieceAtFault) {
    struct Case {
        std::string list;
        std::string message;
    };
    // An unknown name lists all kinds in table order; counts must be 1 to 30, the sum at most 30
    // (20 + 11 = 31 fails), and a repeated kind fails even without a count.
    const Case cases[] = {
        {"full,quadratic:2",
         "неизвестный вид заданий «quadratic»; виды: full, incomplete, vieta, "
         "brackets, biquadratic, substitution, product, fractional, "
         "inequality, intervals."},
        {"full:0", "число заданий «0» у вида «full» — от 1 до 30."},
        {"full:31", "число заданий «31» у вида «full» — от 1 до 30."},
        {"full:x", "число заданий «x» у вида «full» — от 1 до 30."},
        {"full:", "число заданий «» у вида «full» — от 1 до 30."},
        {"full:2,vieta,full", "вид заданий «full» указан дважды."},
        {"full:20,vieta:11", "в варианте больше 30 заданий."},
        {"", "не указан ни один вид заданий."},
        {",",
         "неизвестный вид заданий «»; виды: full, incomplete, vieta, brackets, biquadratic, "
         "substitution, product, fractional, inequality, intervals."},
    };
    // Every case must fail, and its message must match exactly.
    for (const Case& c : cases) {
        const auto read = ReadKindList(c.list);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.list;
        EXPECT_EQ(std::get<std::string>(read), c.message) << c.list;
    }
}

}  // namespace
}  // namespace morvela::worksheet
