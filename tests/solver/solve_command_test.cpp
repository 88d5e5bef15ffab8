#include "solver/solve_command.h"

#include <gtest/gtest.h>

namespace morvela {
namespace {

TEST(SolveCommand, FailedCheckOrZeroALeavesTheSheetAndD) {
    SolverState state;
    ASSERT_TRUE(SolveCommand(state, {"2", "3", "-5"}).sheet.has_value());
    ASSERT_EQ(state.D, 49);

    for (auto texts : {std::array<std::string_view, 3>{"2", "x", "-5"},
                       std::array<std::string_view, 3>{"0", "3", "-5"},
                       std::array<std::string_view, 3>{"00", "3", "-5"},
                       std::array<std::string_view, 3>{"1", "1/0", "-5"}}) {
        SolveOutcome outcome = SolveCommand(state, texts);
        EXPECT_FALSE(outcome.sheet.has_value()) << texts[0] << " " << texts[1];
        EXPECT_EQ(state.D, 49);
    }
    EXPECT_EQ(state.InputValid, 0);
}

TEST(SolveCommand, ZeroAIsWarnedThenNothingIsSolved) {
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, {"", "", ""});
    EXPECT_EQ(outcome.fillWithZero, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(outcome.messages, std::vector<std::string_view>{kMsgZeroA});
    EXPECT_FALSE(outcome.sheet.has_value());
    EXPECT_EQ(state.InputValid, 1);
    EXPECT_EQ(state.A, 0);
}

TEST(SolveCommand, EmptyFieldsReadAsTheZeroWrittenIntoThem) {
    SolverState state;
    ApplyFieldText(state, Field::B, "7");  // a stale value the field no longer shows
    SolveOutcome outcome = SolveCommand(state, {"2", "", "-8"});
    EXPECT_EQ(outcome.fillWithZero, (std::array<bool, 3>{false, true, false}));
    ASSERT_TRUE(outcome.sheet.has_value());
    EXPECT_EQ((*outcome.sheet)[Slot::Label8].caption, "2x² - 8 = 0");
    EXPECT_EQ(state.B, 0);
}

TEST(SolveCommand, IncompleteCasesKeepTheLastDiscriminantAndDisableFactoring) {
    SolverState state;
    SolveCommand(state, {"1", "-3", "2"});
    for (auto texts : {std::array<std::string_view, 3>{"2", "0", "-8"},
                       std::array<std::string_view, 3>{"2", "3", "0"},
                       std::array<std::string_view, 3>{"2", "0", "0"}}) {
        SolveOutcome outcome = SolveCommand(state, texts);
        ASSERT_TRUE(outcome.sheet.has_value());
        EXPECT_FALSE(outcome.sheet->factorEnabled);
        EXPECT_EQ(state.D, 1);
    }
}

TEST(SolveCommand, EachSheetReplacesTheWholeEarlierOne) {
    // Solving any case after any other leaves only the new case's slots: compare each second
    // solve with the same case solved from a fresh start.
    const std::array<std::string_view, 3> inputs[] = {
        {"2", "3", "-5"}, {"1", "1", "-1"}, {"1", "-4", "4"}, {"1", "2", "5"},
        {"2", "0", "-8"}, {"2", "0", "8"},  {"2", "3", "0"},  {"3", "0", "0"},
    };
    for (const auto& first : inputs) {
        for (const auto& second : inputs) {
            SolverState state;
            SolveCommand(state, first);
            SolveOutcome after = SolveCommand(state, second);
            SolverState fresh;
            SolveOutcome alone = SolveCommand(fresh, second);
            EXPECT_EQ(after.sheet, alone.sheet) << first[0] << first[1] << first[2] << " then "
                                                << second[0] << second[1] << second[2];
        }
    }
}

}  // namespace
}  // namespace morvela
