// The sign between the sides: every form of «=», «<», «>», «≤» and «≥» is read into the tree and
// printed in its school form, and an inequality is read as its equation would be.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "lexer.h"
#include "parser.h"
#include "read_failure.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

// One form of the sign between the sides: the text typed there, the Relation the parser must give
// it, and the school sign EquationText prints back.
struct RelationCase {
    std::string_view sign;     // as typed
    Relation relation;         // as read
    std::string_view printed;  // as EquationText writes it
};

// Several spellings fall on one relation. The Unicode slanted forms, both orders of the
// two-character ASCII pairs and the TeX commands all print as ≤ or ≥. Both the parse test and the
// reading test build their texts from this table, so a new row is checked by both.
constexpr RelationCase kRelations[] = {
    {"=", Relation::Equal, "="},
    {"<", Relation::Less, "<"},
    {">", Relation::Greater, ">"},
    {"≤", Relation::LessOrEqual, "≤"},
    {"⩽", Relation::LessOrEqual, "≤"},
    {"<=", Relation::LessOrEqual, "≤"},
    {"=<", Relation::LessOrEqual, "≤"},
    {"\\le", Relation::LessOrEqual, "≤"},
    {"\\leq", Relation::LessOrEqual, "≤"},
    {"\\leqslant", Relation::LessOrEqual, "≤"},
    {"≥", Relation::GreaterOrEqual, "≥"},
    {"⩾", Relation::GreaterOrEqual, "≥"},
    {">=", Relation::GreaterOrEqual, "≥"},
    {"=>", Relation::GreaterOrEqual, "≥"},
    {"\\ge", Relation::GreaterOrEqual, "≥"},
    {"\\geq", Relation::GreaterOrEqual, "≥"},
    {"\\geqslant", Relation::GreaterOrEqual, "≥"},
};

// Parsed, as the reader parses before it refuses.
Parsed ParsedText(const std::string& text) {
    // Lex and Parse refuse by throwing ReadFailure. Catching it here turns the refusal into a test
    // failure with the reader's message, and the loop goes on to the next row.
    try {
        return Parse(text, Lex(text));
    } catch (const ReadFailure& failure) {
        ADD_FAILURE() << text << ": " << failure.error.message;
        // A default Parsed, so the caller's checks run on an empty result.
        return {};
    }
}

TEST(Relation, EveryFormIsReadIntoTheTreeAndPrinted) {
    for (const RelationCase& row : kRelations) {
        // Every row puts its sign between the same two sides, so only the relation and the sign's
        // span differ from row to row.
        const std::string text = "x^2 - 1 " + std::string(row.sign) + " 3x";
        SCOPED_TRACE(text);
        const Parsed parsed = ParsedText(text);
        EXPECT_EQ(parsed.equation.relation, row.relation);
        EXPECT_TRUE(parsed.equation.equalsWritten);
        // relationSign is a span into the typed text. Cutting it out gives the sign as typed, such
        // as the nine characters of «\leqslant», not the printed «≤».
        EXPECT_EQ(text.substr(parsed.relationSign.offset, parsed.relationSign.length), row.sign);
        EXPECT_EQ(EquationText(parsed.equation), "x² - 1 " + std::string(row.printed) + " 3x");
    }
}

TEST(Relation, WithoutASignTheEquationIsEqualToZero) {
    // Without a sign, equalsWritten is false, the relation is Equal and the printer adds «= 0», so
    // the right side is 0.
    const Parsed parsed = ParsedText("x^2 - 1");
    EXPECT_EQ(parsed.equation.relation, Relation::Equal);
    EXPECT_FALSE(parsed.equation.equalsWritten);
    EXPECT_EQ(EquationText(parsed.equation), "x² - 1 = 0");
}

TEST(Relation, AnInequalityIsReadAsItsEquationWouldBe) {
    // The reading with «=» is the reference that every sign's reading must match.
    const std::variant<Reading, ReadError> equation = ReadEquation("x^2 - 1 = 3x");
    ASSERT_TRUE(std::holds_alternative<Reading>(equation));
    const Reading& expected = std::get<Reading>(equation);
    for (const RelationCase& row : kRelations) {
        const std::string text = "x^2 - 1 " + std::string(row.sign) + " 3x";
        SCOPED_TRACE(text);
        const std::variant<Reading, ReadError> result = ReadEquation(text);
        // gtest evaluates the streamed message only when the assertion fails, so
        // std::get<ReadError> runs only when result holds an error.
        ASSERT_TRUE(std::holds_alternative<Reading>(result)) << std::get<ReadError>(result).message;
        const Reading& reading = std::get<Reading>(result);
        EXPECT_EQ(reading.equation.relation, row.relation);
        // Whatever the sign, left minus right is x² − 3x − 1, a quadratic.
        EXPECT_EQ(reading.degree, Degree::Two);
        EXPECT_EQ(reading.a, expected.a);
        EXPECT_EQ(reading.b, expected.b);
        EXPECT_EQ(reading.c, expected.c);
        EXPECT_EQ(MonomialsText(reading.left.terms), MonomialsText(expected.left.terms));
        EXPECT_EQ(MonomialsText(reading.right.terms), MonomialsText(expected.right.terms));
        EXPECT_FALSE(reading.factored.has_value());  // the right side is not 0
    }
}

}  // namespace
}  // namespace morvela::equation
