#include <gtest/gtest.h>

#include "sheet_expectation.h"
#include "solver/solve_command.h"

namespace morvela {
namespace {

using testing::SheetShows;
using testing::ShownSlots;

struct SheetCase {
    std::array<const char*, 3> texts;
    ShownSlots shown;
};

const char* const kIncomplete = "Неполное квадратное уравнение.";

ShownSlots RadicalCase(const char* eq, const char* moved, const char* num, const char* den,
                       const char* value, const char* radicand, const char* roots) {
    return {{Slot::Label8, eq},        {Slot::Label19, kIncomplete},
            {Slot::Label20, moved},    {Slot::Label12, "x²="},
            {Slot::Label10, num},      {Slot::Line6, ""},
            {Slot::Label11, den},      {Slot::Label13, value},
            {Slot::Label16, "x ="},    {Slot::Line8, ""},
            {Slot::Line9, ""},         {Slot::Line10, ""},
            {Slot::Label22, radicand}, {Slot::Label17, roots}};
}

ShownSlots FactoredCase(const char* eq, const char* factored, const char* linear, const char* moved,
                        const char* num, const char* den, const char* value) {
    return {{Slot::Label8, eq},     {Slot::Label19, kIncomplete}, {Slot::Label20, factored},
            {Slot::Label12, "x ="}, {Slot::Label23, "0"},         {Slot::Label24, linear},
            {Slot::Label25, moved}, {Slot::Label26, "x ="},       {Slot::Label27, num},
            {Slot::Line11, ""},     {Slot::Label28, den},         {Slot::Label29, value}};
}

ShownSlots DoubleZeroCase(const char* eq, const char* den) {
    return {{Slot::Label8, eq},
            {Slot::Label19, kIncomplete},
            {Slot::Label7, "Уравнение имеет один корень."},
            {Slot::Label12, "x ="},
            {Slot::Label10, "0"},
            {Slot::Line6, ""},
            {Slot::Label11, den},
            {Slot::Label13, "= 0"}};
}

TEST(IncompleteEquations, WorkedSheets) {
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
         {{Slot::Label8, "2x² + 8 = 0"},
          {Slot::Label19, kIncomplete},
          {Slot::Label20, "2x² = -8"},
          {Slot::Label12, "x²="},
          {Slot::Label10, "-8"},
          {Slot::Line6, ""},
          {Slot::Label11, "2"},
          {Slot::Label13, "= -4"},
          {Slot::Label21, "Уравнение не имеет корней."}}},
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
    for (const SheetCase& c : cases) {
        SolverState state;
        SolveOutcome outcome = SolveCommand(state, {c.texts[0], c.texts[1], c.texts[2]});
        ASSERT_TRUE(outcome.sheet.has_value());
        EXPECT_TRUE(SheetShows(*outcome.sheet, c.shown, false))
            << c.texts[0] << ", " << c.texts[1] << ", " << c.texts[2];
    }
}

TEST(IncompleteEquations, QuotientsBeyondSinglePrecisionShowTheirDigits) {
    // -c/a is 4.6E-84 and its root 2.1E-42: single precision would print 0 for both.
    SolverState state;
    SolveOutcome outcome =
        SolveCommand(state, {"340000000000000000000000000000000000000", "0",
                             "-0.0000000000000000000000000000000000000000000014"});
    ASSERT_TRUE(outcome.sheet.has_value());
    const SolutionSheet& sheet = *outcome.sheet;
    EXPECT_EQ(sheet[Slot::Label22].caption.find(" 4.12"), 0u) << sheet[Slot::Label22].caption;
    EXPECT_NE(sheet[Slot::Label17].caption.find("E-42"), std::string::npos)
        << sheet[Slot::Label17].caption;

    // A tiny negative quotient is still negative: no roots, not ±0.
    outcome = SolveCommand(state, {"340000000000000000000000000000000000000", "0",
                                   "0.0000000000000000000000000000000000000000000014"});
    ASSERT_TRUE(outcome.sheet.has_value());
    EXPECT_TRUE((*outcome.sheet)[Slot::Label21].visible);
    EXPECT_FALSE((*outcome.sheet)[Slot::Label17].visible);
}

}  // namespace
}  // namespace morvela
