// The check a generated task passes before it is kept: its text is the page's first line in school
// notation, which reads back to the same page, solved by its kind's method; the key is the
// write-up's own answer.
#include "solver/worksheet/verify.h"

#include <gtest/gtest.h>

#include <string>

#include "solver/writeup/render/plain_text.h"

namespace morvela::worksheet {
namespace {

TEST(Verify, KeepsTheKindsTaskWithTheWriteupsAnswer) {
    struct Case {
        Kind kind;
        std::string proposed;
        std::string text;
        std::string key;
    };
    const Case cases[] = {
        {Kind::Full, "2x² + 3x − 5 = 0", "2x² + 3x − 5 = 0", "x₁ = −5/2; x₂ = 1"},
        {Kind::Vieta, "x^2 - 5x + 6 = 0", "x² − 5x + 6 = 0", "x₁ = 2; x₂ = 3"},
        {Kind::Biquadratic, "x⁴ − 5x² + 4 = 0", "x⁴ − 5x² + 4 = 0",
         "x₁ = −1; x₂ = 1; x₃ = −2; x₄ = 2"},
        // The domain removes the root 2.
        {Kind::Fractional, "x²/(x − 2) = (x + 2)/(x − 2)", "x²/(x − 2) = (x + 2)/(x − 2)",
         "x = −1"},
        {Kind::Inequality, "x² − 5x + 6 < 0", "x² − 5x + 6 < 0", "x ∈ (2; 3)"},
        {Kind::Intervals, "((x − 1)(x + 3))/(x + 4) ≥ 0", "(x − 1)(x + 3)/(x + 4) ≥ 0",
         "x ∈ (−4; −3] ∪ [1; +∞)"},
    };
    for (const Case& c : cases) {
        const auto verified = SolveAsKind(c.kind, c.proposed);
        ASSERT_TRUE(verified) << c.proposed;
        EXPECT_EQ(verified->text, c.text);
        EXPECT_EQ(writeup::LinearText(verified->key), c.key) << c.text;
        EXPECT_EQ(AnswerBody(verified->solution), c.key);
    }
}

TEST(Verify, RefusesATaskOfAnotherMethodOrNotInSchoolNotation) {
    struct Case {
        Kind kind;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {Kind::Biquadratic, "x² − 5x + 6 = 0", "no substitution"},
        {Kind::Full, "x² − 9 = 0", "an incomplete equation, no discriminant"},
        {Kind::Incomplete, "x² − 5x + 6 = 0", "solved by the discriminant"},
        {Kind::Vieta, "2x² + 3x − 5 = 0", "not reduced: Vieta's guess does not apply"},
        {Kind::Full, "x2 − 5x + 6 = 0", "read as more than it says"},
        {Kind::Inequality, "(x − 1)(x + 3) ≥ 0", "a product goes by intervals"},
        {Kind::Fractional, "x² − 5x + 6 = 0", "no domain"},
        {Kind::Full, "x² − 5x + = 0", "does not read"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SolveAsKind(c.kind, c.text)) << c.text << ": " << c.why;
    }
}

}  // namespace
}  // namespace morvela::worksheet
