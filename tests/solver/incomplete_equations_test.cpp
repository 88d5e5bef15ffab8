/*
 * Checks the sheets SolveCommand builds for incomplete quadratics, where b, c or both are zero.
 * Three builders list the slots each kind shows: RadicalCase for b = 0, FactoredCase for c = 0 and
 * DoubleZeroCase for b = c = 0. Every kind carries the incomplete remark. WorkedSheets compares
 * whole sheets with factoring expected off, and the last test covers quotients outside
 * single-precision range.
 */
#include <gtest/gtest.h>

#include "sheet_expectation.h"
#include "solver/solve_command.h"

namespace morvela {
namespace {

using testing::SheetShows;
using testing::ShownSlots;

// No factor flag is stored, because every sheet here expects factoring disabled.
struct SheetCase {
    std::array<const char*, 3> texts;
    ShownSlots shown;
};

const char* const kIncomplete = "Неполное квадратное уравнение.";

// For b = 0 and -c/a > 0: c is moved across, x² is shown as num / den = value, and then x = ± the
// square root of the radicand. The three radical slots are lines, matched only for visibility.
ShownSlots RadicalCase(const char* eq, const char* moved, const char* num, const char* den,
                       const char* value, const char* radicand, const char* roots) {
    return {{Slot::Equation, eq},          {Slot::IncompleteRemark, kIncomplete},
            {Slot::Rearranged, moved},     {Slot::FirstLeft, "x²="},
            {Slot::FirstNumerator, num},   {Slot::FirstBar, ""},
            {Slot::FirstDenominator, den}, {Slot::FirstValue, value},
            {Slot::SecondLeft, "x ="},     {Slot::RadicalBar, ""},
            {Slot::RadicalRise, ""},       {Slot::RadicalTick, ""},
            {Slot::Radicand, radicand},    {Slot::SecondValue, roots}};
}

// For c = 0: x is taken out, x = 0 is the first root, and the linear factor is solved for the
// second root. For example, 2x + 3 = 0 gives 2x = -3 and x = -3 / 2 = -1.5.
ShownSlots FactoredCase(const char* eq, const char* factored, const char* linear, const char* moved,
                        const char* num, const char* den, const char* value) {
    return {{Slot::Equation, eq},           {Slot::IncompleteRemark, kIncomplete},
            {Slot::Rearranged, factored},   {Slot::FirstLeft, "x ="},
            {Slot::ZeroRoot, "0"},          {Slot::LinearEquation, linear},
            {Slot::LinearMoved, moved},     {Slot::LinearLeft, "x ="},
            {Slot::LinearNumerator, num},   {Slot::LinearBar, ""},
            {Slot::LinearDenominator, den}, {Slot::LinearValue, value}};
}

// For b = c = 0, the single root is x = 0 / a.
ShownSlots DoubleZeroCase(const char* eq, const char* den) {
    return {{Slot::Equation, eq},
            {Slot::IncompleteRemark, kIncomplete},
            {Slot::Verdict, "Уравнение имеет один корень."},
            {Slot::FirstLeft, "x ="},
            {Slot::FirstNumerator, "0"},
            {Slot::FirstBar, ""},
            {Slot::FirstDenominator, den},
            {Slot::FirstValue, "= 0"}};
}

TEST(IncompleteEquations, WorkedSheets) {
    // When b = 1 the restated equation writes 1x, unlike the complete sheets. The stored float of
    // c = -1.1 shows in full, while the quotient and root use seven digits. For 2x² + 8 the
    // quotient -4 is negative, so the sheet stops at the no-roots remark.
    const SheetCase cases[] = {
        {{"2", "0", "-8"},
         RadicalCase("2x² - 8 = 0", "2x² = 8", "8", "2", "=  4", " 4", "= +/-  2")},
        {{"-1", "0", "4"},
         RadicalCase("-x² + 4 = 0", "-x² = -4", "-4", "-1", "=  4", " 4", "= +/-  2")},
        {{"1", "0", "-2"},
         RadicalCase("x² - 2 = 0", "x² = 2", "2", "1", "=  2", " 2", "= +/-  1.414214")},
        {{"0.5", "0", "-2"},
         RadicalCase("0.5x² - 2 = 0", "0.5x² = 2", "2", "0.5", "=  4", " 4", "= +/-  2")},
        {{"1", "0", "-1.1"},
         RadicalCase("x² - 1.10000002384186 = 0", "x² = 1.10000002384186", "1.10000002384186", "1",
                     "=  1.1", " 1.1", "= +/-  1.048809")},
        {{"3", "0", "-5"},
         RadicalCase("3x² - 5 = 0", "3x² = 5", "5", "3", "=  1.666667", " 1.666667",
                     "= +/-  1.290994")},
        {{"2", "0", "8"},
         {{Slot::Equation, "2x² + 8 = 0"},
          {Slot::IncompleteRemark, kIncomplete},
          {Slot::Rearranged, "2x² = -8"},
          {Slot::FirstLeft, "x²="},
          {Slot::FirstNumerator, "-8"},
          {Slot::FirstBar, ""},
          {Slot::FirstDenominator, "2"},
          {Slot::FirstValue, "= -4"},
          {Slot::NoRootsRemark, "Уравнение не имеет корней."}}},
        {{"2", "3", "0"},
         FactoredCase("2x² + 3x = 0", "x ( 2x + 3 ) = 0", "2x + 3 = 0", "2x = -3", "-3", "2",
                      "= -1.5")},
        {{"1", "-5", "0"},
         FactoredCase("x² - 5x = 0", "x ( x - 5 ) = 0", "x - 5 = 0", "x = 5", "5", "1", "=  5")},
        {{"-1", "1", "0"},
         FactoredCase("-x² + 1x = 0", "x ( -x + 1 ) = 0", "-x + 1 = 0", "-x = -1", "-1", "-1",
                      "=  1")},
        {{"3", "2", "0"},
         FactoredCase("3x² + 2x = 0", "x ( 3x + 2 ) = 0", "3x + 2 = 0", "3x = -2", "-2", "3",
                      "= -.6666667")},
        {{"2", "1", "0"},
         FactoredCase("2x² + 1x = 0", "x ( 2x + 1 ) = 0", "2x + 1 = 0", "2x = -1", "-1", "2",
                      "= -.5")},
        {{"3", "0", "0"}, DoubleZeroCase("3x² = 0", "3")},
        {{"-1", "0", "0"}, DoubleZeroCase("-x² = 0", "-1")},
    };
    // A fresh state per case keeps earlier slots out of each sheet.
    for (const SheetCase& c : cases) {
        SolverState state;
        SolveOutcome outcome = SolveCommand(state, {c.texts[0], c.texts[1], c.texts[2]});
        // ASSERT_TRUE ends the whole test before outcome.solved is dereferenced when a case was
        // not solved.
        ASSERT_TRUE(outcome.solved.has_value());
        EXPECT_TRUE(SheetShows(outcome.solved->sheet, c.shown, false))
            << c.texts[0] << ", " << c.texts[1] << ", " << c.texts[2];
    }
}

TEST(IncompleteEquations, QuotientsBeyondSinglePrecisionShowTheirDigits) {
    // -c/a is 4.6E-84 and its root 2.1E-42: single precision would print 0 for both.
    SolverState state;
    // Here a is near the top of float range and c is near its smallest subnormal.
    SolveOutcome outcome =
        SolveCommand(state, {"340000000000000000000000000000000000000", "0",
                             "-0.0000000000000000000000000000000000000000000014"});
    ASSERT_TRUE(outcome.solved.has_value());
    const SolutionSheet& sheet = outcome.solved->sheet;
    // Comparing find with 0 demands that the caption begin with the sign space and these digits,
    // not merely contain them.
    EXPECT_EQ(sheet[Slot::Radicand].caption.find(" 4.12"), 0u) << sheet[Slot::Radicand].caption;
    // Only the exponent of the root is checked.
    EXPECT_NE(sheet[Slot::SecondValue].caption.find("E-42"), std::string::npos)
        << sheet[Slot::SecondValue].caption;

    // A tiny negative quotient is still negative: no roots, not ±0.
    outcome = SolveCommand(state, {"340000000000000000000000000000000000000", "0",
                                   "0.0000000000000000000000000000000000000000000014"});
    // Flipping the sign of c makes -c/a a tiny negative number, which must be treated like 2x² +
    // 8.
    ASSERT_TRUE(outcome.solved.has_value());
    EXPECT_TRUE(outcome.solved->sheet[Slot::NoRootsRemark].visible);
    EXPECT_FALSE(outcome.solved->sheet[Slot::SecondValue].visible);
}

}  // namespace
}  // namespace morvela
