// The tree as later steps use it: a value substituted for the unknown, printed the way a
// substitution check writes it, and evaluated.
#include "solver/equation/expression.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "reading.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

using testing::MustRead;
using testing::Q;

struct SubstitutionCase {
    std::string_view text;
    std::string_view value;
    bool decimal;
    std::string_view printed;  // both sides with the value in place of the unknown
    std::string_view left;     // their values
    std::string_view right;
};

void PrintTo(const SubstitutionCase& row, std::ostream* out) {
    *out << row.text;
}

class Substitution : public ::testing::TestWithParam<SubstitutionCase> {};

TEST_P(Substitution, PrintsAndEvaluatesAsASchoolCheck) {
    const SubstitutionCase& row = GetParam();
    const Reading reading = MustRead(row.text);
    const Node value = ValueNode(Q(row.value), row.decimal);
    const Equation substituted{Substitute(reading.equation.left, value),
                               Substitute(reading.equation.right, value)};
    EXPECT_EQ(EquationText(substituted), row.printed);
    EXPECT_EQ(Evaluate(substituted.left, BigRational(0)), Q(row.left));
    EXPECT_EQ(Evaluate(substituted.right, BigRational(0)), Q(row.right));
    // And the same as evaluating the pupil's tree at the value.
    EXPECT_EQ(Evaluate(reading.equation.left, Q(row.value)), Q(row.left));
}

INSTANTIATE_TEST_SUITE_P(
    Values, Substitution,
    ::testing::Values(
        SubstitutionCase{"(x − 1)(x + 3) = 12", "3", false, "(3 - 1)(3 + 3) = 12", "12", "12"},
        SubstitutionCase{"(x − 1)(x + 3) = 12", "-5", false, "(-5 - 1)(-5 + 3) = 12", "12", "12"},
        SubstitutionCase{"x(x − 1) = 2", "-1", false, "-1(-1 - 1) = 2", "2", "2"},
        SubstitutionCase{"x² − 9x = −18", "-3", false, "(-3)² - 9 · (-3) = -18", "36", "-18"},
        SubstitutionCase{"15x = 4x² − 9", "-1/2", false, "15 · (-1/2) = 4 · (-1/2)² - 9", "-15/2",
                         "-8"},
        SubstitutionCase{"x/2 + 1/3 = x²", "2/3", false, "2/3/2 + 1/3 = (2/3)²", "2/3", "4/9"},
        SubstitutionCase{"2x² − 6x − 3,5 = 0", "7/2", true, "2 · 3,5² - 6 · 3,5 - 3,5 = 0", "0",
                         "0"},
        SubstitutionCase{"3 - x = 8", "-5", false, "3 - (-5) = 8", "8", "8"}));

}  // namespace
}  // namespace morvela::equation
