/*
 * Checks SolveCommand, which checks three field texts and updates the SolverState's InputValid and
 * coefficients. It returns messages, fill-with-zero flags and, when it solves, a SolvedEquation
 * with its sheet, kind, verdict, roots and texts. The tests cover when nothing is solved, how
 * empty fields become zeros, that incomplete kinds disable factoring, and that each sheet carries
 * no leftovers from the last.
 */
#include "solver/solve_command.h"

#include <gtest/gtest.h>

#include "solver/texts.h"

namespace morvela {
namespace {

using Texts = std::array<std::string_view, 3>;

TEST(SolveCommand, FailedCheckOrZeroAGivesNothingToShow) {
    SolverState state;
    ASSERT_TRUE(SolveCommand(state, {"2", "3", "-5"}).solved.has_value());
    ASSERT_TRUE(state.InputValid);

    // Rejected texts and a zero a, written 0 or 00, all return no solved equation.
    for (Texts texts : {Texts{"2", "x", "-5"}, Texts{"0", "3", "-5"}, Texts{"00", "3", "-5"},
                        Texts{"1", "1/0", "-5"}}) {
        SolveOutcome outcome = SolveCommand(state, texts);
        EXPECT_FALSE(outcome.solved.has_value()) << texts[0] << " " << texts[1];
    }
    // The last triple, with 1/0, fails the check and clears InputValid, whereas a zero a alone
    // leaves it true.
    EXPECT_FALSE(state.InputValid);
}

// All-empty input is filled with zeros, warns about a and passes the check, storing A = 0, but
// nothing is solved.
TEST(SolveCommand, ZeroAIsWarnedThenNothingIsSolved) {
    SolverState state;
    SolveOutcome outcome = SolveCommand(state, {"", "", ""});
    EXPECT_EQ(outcome.fillWithZero, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(outcome.messages, std::vector<std::string_view>{texts::kMsgZeroA});
    EXPECT_FALSE(outcome.solved.has_value());
    EXPECT_TRUE(state.InputValid);
    EXPECT_EQ(state.A, 0);
}

TEST(SolveCommand, EmptyFieldsReadAsTheZeroWrittenIntoThem) {
    SolverState state;
    ApplyFieldText(state, Field::B, "7");  // a stale value the field no longer shows
    // Empty b reads as the 0 written into the field, not the stale 7, which would have made this a
    // complete equation.
    SolveOutcome outcome = SolveCommand(state, {"2", "", "-8"});
    EXPECT_EQ(outcome.fillWithZero, (std::array<bool, 3>{false, true, false}));
    ASSERT_TRUE(outcome.solved.has_value());
    EXPECT_EQ(outcome.solved->sheet[Slot::Equation].caption, "2x² - 8 = 0");
    // The returned texts are the filled ones, so the empty b comes back as 0.
    EXPECT_EQ(outcome.solved->texts, (std::array<std::string, 3>{"2", "0", "-8"}));
    EXPECT_EQ(state.B, 0);
}

// The complete solve first turns factoring on, and each incomplete kind must turn it off again.
TEST(SolveCommand, IncompleteCasesDisableFactoring) {
    SolverState state;
    SolveCommand(state, {"1", "-3", "2"});
    for (Texts texts : {Texts{"2", "0", "-8"}, Texts{"2", "3", "0"}, Texts{"2", "0", "0"}}) {
        SolveOutcome outcome = SolveCommand(state, texts);
        ASSERT_TRUE(outcome.solved.has_value());
        EXPECT_FALSE(outcome.solved->sheet.factorEnabled);
    }
}

// What the solve decided, as the write-up reads it: the kind, the coefficients and texts, the
// verdict and the roots in ascending order (the values the sheet keeps).
TEST(SolveCommand, ReturnsWhatItDecided) {
    // The verdict is 1 for two roots, 0 for one and -1 for none, for every kind.
    struct Case {
        Texts texts;
        EquationKind kind;
        int verdict;
        std::vector<double> roots;
    };
    // Inexact roots equal the float of the true value, so returned roots are single-precision
    // values widened to double. They ascend whatever the sign of a: -2x² + 3x gives 0, then 1.5.
    const Case cases[] = {
        {{"2", "3", "-5"}, EquationKind::Complete, 1, {-2.5, 1}},
        {{"-1", "1", "6"}, EquationKind::Complete, 1, {-2, 3}},
        {{"1", "-4", "4"}, EquationKind::Complete, 0, {2}},
        {{"1", "2", "5"}, EquationKind::Complete, -1, {}},
        {{"1", "1", "-1"},
         EquationKind::Complete,
         1,
         {static_cast<float>(-1.6180339887498949), static_cast<float>(0.6180339887498949)}},
        {{"2", "0", "-8"}, EquationKind::BZero, 1, {-2, 2}},
        {{"2", "0", "8"}, EquationKind::BZero, -1, {}},
        {{"1", "0", "-2"},
         EquationKind::BZero,
         1,
         {-static_cast<float>(1.4142135623730951), static_cast<float>(1.4142135623730951)}},
        {{"2", "3", "0"}, EquationKind::CZero, 1, {-1.5, 0}},
        {{"-2", "3", "0"}, EquationKind::CZero, 1, {0, 1.5}},
        {{"3", "0", "0"}, EquationKind::BCZero, 0, {0}},
    };
    for (const Case& c : cases) {
        SolverState state;
        SolveOutcome outcome = SolveCommand(state, c.texts);
        ASSERT_TRUE(outcome.solved.has_value()) << c.texts[0] << " " << c.texts[1];
        const SolvedEquation& solved = *outcome.solved;
        const std::string where = std::string(c.texts[0]) + ", " + std::string(c.texts[1]) + ", " +
                                  std::string(c.texts[2]);
        EXPECT_EQ(solved.kind, c.kind) << where;
        EXPECT_EQ(solved.verdict, c.verdict) << where;
        EXPECT_EQ(solved.roots, c.roots) << where;
        // The returned coefficients match what the state holds after the solve.
        EXPECT_EQ(solved.a, state.A) << where;
        EXPECT_EQ(solved.b, state.B) << where;
        EXPECT_EQ(solved.c, state.C) << where;
        EXPECT_EQ(solved.texts[1], c.texts[1]) << where;
    }
}

TEST(SolveCommand, EachSheetReplacesTheWholeEarlierOne) {
    // Solving any case after any other leaves only the new case's slots: compare each second
    // solve with the same case solved from a fresh start.
    const Texts inputs[] = {
        {"2", "3", "-5"}, {"1", "1", "-1"}, {"1", "-4", "4"}, {"1", "2", "5"},
        {"2", "0", "-8"}, {"2", "0", "8"},  {"2", "3", "0"},  {"3", "0", "0"},
    };
    // Every ordered pair of the eight inputs is tried, a case after itself included, which makes
    // 64 pairs.
    for (const auto& first : inputs) {
        for (const auto& second : inputs) {
            SolverState state;
            SolveCommand(state, first);
            SolveOutcome after = SolveCommand(state, second);
            SolverState fresh;
            SolveOutcome alone = SolveCommand(fresh, second);
            // Every input here solves, so both outcomes must hold a sheet before they are
            // compared.
            ASSERT_TRUE(after.solved && alone.solved);
            EXPECT_EQ(after.solved->sheet, alone.solved->sheet)
                << first[0] << first[1] << first[2] << " then " << second[0] << second[1]
                << second[2];
        }
    }
}

}  // namespace
}  // namespace morvela
