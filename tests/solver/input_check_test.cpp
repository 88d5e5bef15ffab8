/*
 * Checks CheckInput, which returns the messages for three field texts, whether solving may go on,
 * and which empty fields to fill with zero. The zero-a warning comes first and only warns. Next
 * comes a single not-numeric message when any field holds a character such as a comma, plus,
 * space, letter or control character. Otherwise the bad-value message follows for the first field,
 * in a, b, c order, whose text is not one valid number.
 */
#include "solver/input_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/texts.h"

namespace morvela {
namespace {

// The expected messages in order, and whether the check lets the solve go on.
struct CheckCase {
    std::array<const char*, 3> texts;
    std::vector<std::string_view> messages;
    bool passed;
};

// Guillemets around each text keep empty or space-padded fields visible in a failure.
void ExpectCheck(const CheckCase& c) {
    CheckResult r = CheckInput({c.texts[0], c.texts[1], c.texts[2]});
    std::string label =
        std::string("«") + c.texts[0] + "» «" + c.texts[1] + "» «" + c.texts[2] + "»";
    EXPECT_EQ(r.messages, c.messages) << label;
    EXPECT_EQ(r.passed, c.passed) << label;
}

TEST(CheckInput, MessagesAndVerdictInOrder) {
    // Here passed is false whenever a not-numeric or bad-value message appears, but the zero-a
    // warning alone leaves it true. Negative zero in any spelling (-0, -00, -0.0, -.0) is a bad
    // value, as are a lone minus and a minus at the end.
    const CheckCase cases[] = {
        {{"2", "3", "-5"}, {}, true},
        {{"0", "2", "3"}, {texts::kMsgZeroA}, true},
        {{"0", "abc", "3"}, {texts::kMsgZeroA, texts::kMsgNotNumeric}, false},
        {{"", "abc", "3"}, {texts::kMsgZeroA, texts::kMsgNotNumeric}, false},
        {{"2", "0", "0"}, {}, true},
        {{"-0", "1", "1"}, {texts::kMsgBadA}, false},
        {{"1", "-00", "1"}, {texts::kMsgBadB}, false},
        {{"1", "1", "-0.0"}, {texts::kMsgBadC}, false},
        {{"0-", "1", "1"}, {texts::kMsgBadA}, false},
        {{"-.0", "1", "1"}, {texts::kMsgBadA}, false},
        {{"-0.5", "-10", "-105"}, {}, true},
        {{"-", "1", "1"}, {texts::kMsgBadA}, false},
        {{"1", "1", "-"}, {texts::kMsgBadC}, false},
        {{"1,5", "1", "1"}, {texts::kMsgNotNumeric}, false},
        {{"1", "+5", "1"}, {texts::kMsgNotNumeric}, false},
        {{"1", "1", " 5"}, {texts::kMsgNotNumeric}, false},
        {{"1e3", "1", "1"}, {texts::kMsgNotNumeric}, false},
        {{"1", "\xD1\x8F", "1"}, {texts::kMsgNotNumeric}, false},   // a Cyrillic letter
        {{"1", "2\xC2\xB2", "1"}, {texts::kMsgNotNumeric}, false},  // a superscript two is no digit
        // The character test of all three fields comes before any value test.
        {{"-0", "x", "1"}, {texts::kMsgNotNumeric}, false},
        // Every minus-and-zero test comes before any lone-minus test.
        {{"-", "-0", "1"}, {texts::kMsgBadB}, false},
        {{"-0", "-0", "1"}, {texts::kMsgBadA}, false},
        {{"-", "-", "1"}, {texts::kMsgBadA}, false},
    };
    for (const CheckCase& c : cases) {
        ExpectCheck(c);
    }
}

// Empty fields are flagged in fillWithZero and checked as the zero they will hold, so all-empty
// input warns about a and still passes. The flags are set even when another field fails.
TEST(CheckInput, EmptyFieldsAreFilledWithZeroBeforeAnyMessage) {
    CheckResult r = CheckInput({"", "", ""});
    EXPECT_EQ(r.fillWithZero, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(r.messages, std::vector<std::string_view>{texts::kMsgZeroA});
    EXPECT_TRUE(r.passed);

    r = CheckInput({"1", "", "x"});
    EXPECT_EQ(r.fillWithZero, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(r.messages, std::vector<std::string_view>{texts::kMsgNotNumeric});
}

TEST(CheckInput, ZeroWarningForEveryPlainlyWrittenZero) {
    // Any spelling whose value is zero counts, including a fraction with a zero numerator.
    for (const char* zero : {"0", "00", "0.0", ".0", "0.", "0/5"}) {
        CheckResult r = CheckInput({zero, "1", "1"});
        EXPECT_EQ(r.messages, std::vector<std::string_view>{texts::kMsgZeroA}) << zero;
        EXPECT_TRUE(r.passed) << zero;
    }
    // A zero with a minus or a zero denominator is a bad value, not a zero.
    for (const char* bad : {"-0", "0/0", "-0/5"}) {
        CheckResult r = CheckInput({bad, "1", "1"});
        EXPECT_EQ(r.messages, std::vector<std::string_view>{texts::kMsgBadA}) << bad;
        EXPECT_FALSE(r.passed) << bad;
    }
}

// Each text goes in field b with a = c = 1, so a bad value yields the b message alone. Accepted
// forms include one slash with a non-zero unsigned denominator, a leading or trailing point,
// leading zeros and one leading minus.
TEST(CheckInput, TextsThatAreNotOneNumberAreBadValues) {
    // Thirty-nine nines exceed the largest float, about 3.4E+38, while the thirty-eight nines
    // below stay within it.
    const std::string huge(39, '9');
    // This value, 1E-51, lies below the smallest positive float, about 1.4E-45, so it is rejected
    // rather than read as zero.
    const std::string tiny = "0." + std::string(50, '0') + "1";
    struct Case {
        std::string text;
        std::string_view messageInB;
    };
    // The case 1 / 1E-51 is 1E+51, again past float range.
    const Case cases[] = {
        {"1/2", {}},
        {"-3/4", {}},
        {"5.", {}},
        {".5", {}},
        {"007", {}},
        {"-.5", {}},
        {std::string(38, '9'), {}},
        {"1.2.3", texts::kMsgBadB},
        {"5-3", texts::kMsgBadB},
        {"5-", texts::kMsgBadB},
        {"--5", texts::kMsgBadB},
        {".", texts::kMsgBadB},
        {"-.", texts::kMsgBadB},
        {"1/", texts::kMsgBadB},
        {"/2", texts::kMsgBadB},
        {"1/2/3", texts::kMsgBadB},
        {"1/0", texts::kMsgBadB},
        {"1/-2", texts::kMsgBadB},
        {"0/0", texts::kMsgBadB},
        {huge, texts::kMsgBadB},
        {tiny, texts::kMsgBadB},
        {"1/" + tiny, texts::kMsgBadB},
        // Beyond the range of a double on both sides of the bar.
        {std::string(400, '9') + "/" + std::string(400, '9'), texts::kMsgBadB},
        {"." + std::string(400, '0') + "1/." + std::string(400, '0') + "1", texts::kMsgBadB},
    };
    for (const Case& c : cases) {
        CheckResult r = CheckInput({"1", c.text, "1"});
        std::vector<std::string_view> expected;
        // An empty messageInB marks a valid text, which must produce no messages and pass.
        if (!c.messageInB.empty()) {
            expected.push_back(c.messageInB);
        }
        EXPECT_EQ(r.messages, expected) << "«" << c.text << "»";
        EXPECT_EQ(r.passed, c.messageInB.empty()) << "«" << c.text << "»";
    }
}

// Only the first bad field in a, b, c order is named, even when later ones are bad too. The zero-a
// warning still comes before it.
TEST(CheckInput, BadValuesAreReportedForTheFirstFieldInOrder) {
    EXPECT_EQ(CheckInput({"1/0", "1.2.3", "5"}).messages,
              std::vector<std::string_view>{texts::kMsgBadA});
    EXPECT_EQ(CheckInput({"2", "3", "5-"}).messages,
              std::vector<std::string_view>{texts::kMsgBadC});
    EXPECT_EQ(CheckInput({"0", "3", "1/0"}).messages,
              (std::vector<std::string_view>{texts::kMsgZeroA, texts::kMsgBadC}));
}

TEST(CheckInput, NulAndControlCharactersAreForbidden) {
    // The length argument keeps the NUL inside the string, whereas a plain C string would end at
    // it.
    const std::string withNul(
        "1\0"
        "2",
        3);
    EXPECT_EQ(CheckInput({"1", withNul, "1"}).messages,
              std::vector<std::string_view>{texts::kMsgNotNumeric});
    // Like the leading space earlier, a trailing tab is rejected, not trimmed.
    EXPECT_EQ(CheckInput({"1\t", "1", "1"}).messages,
              std::vector<std::string_view>{texts::kMsgNotNumeric});
}

}  // namespace
}  // namespace morvela
