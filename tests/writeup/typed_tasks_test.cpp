// Several tasks typed as one text: where the text is cut into tasks, the page of one task being
// exactly the page of that equation, the pages of several one after another under their numbers,
// and a task that does not read named by its number with its place marked in the whole text.
#include "solver/writeup/typed_tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/plain_text.h"

namespace morvela::writeup {
namespace {

TypedSolution Page(std::string_view text, const WriteupOptions& options = {}) {
    auto typed = ComposeTypedEquation(text, options);
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        ADD_FAILURE() << "«" << text << "» was not read: " << error->message;
        return {};
    }
    return std::get<TypedSolution>(std::move(typed));
}

equation::ReadError Refusal(std::string_view text) {
    auto typed = ComposeTypedEquation(text);
    EXPECT_TRUE(std::holds_alternative<equation::ReadError>(typed)) << text;
    return std::get<equation::ReadError>(std::move(typed));
}

struct SplitCase {
    std::string text;
    std::vector<std::string> tasks;
    std::vector<std::size_t> offsets;
};

TEST(TypedTasks, SplitAtSemicolonsAndLineEndsOutsideBrackets) {
    const SplitCase cases[] = {
        {"x^2 - 1 = 0; x^2 - 9 = 0", {"x^2 - 1 = 0", "x^2 - 9 = 0"}, {0, 13}},
        {"x = 1\n2x = 4\r\n\n  3x = 9  \n", {"x = 1", "2x = 4", "3x = 9"}, {0, 6, 17}},
        // Inside brackets of any kind a «;» belongs to its task.
        {"(x; 1) = 0; [x; 2] = 0; {x; 3}", {"(x; 1) = 0", "[x; 2] = 0", "{x; 3}"}, {0, 12, 24}},
        {"((x;\n1)) = 0;y", {"((x;\n1)) = 0", "y"}, {0, 13}},
        // A bracket left open keeps the rest together; one closed too often does not stop the
        // splitting.
        {"(x - 1; x = 2\n3 = x", {"(x - 1; x = 2\n3 = x"}, {0}},
        {"x) = 1; x = 2", {"x) = 1", "x = 2"}, {0, 8}},
        {" ;; \n ;\t", {}, {}},
        {"", {}, {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> texts;
        std::vector<std::size_t> offsets;
        for (const TaskText& task : SplitTasks(c.text)) {
            texts.emplace_back(task.text);
            offsets.push_back(task.offset);
            EXPECT_EQ(std::string_view(c.text).substr(task.offset, task.text.size()), task.text);
        }
        EXPECT_EQ(texts, c.tasks);
        EXPECT_EQ(offsets, c.offsets);
    }
}

// One task is its equation's page, unchanged, with the coefficients for the main window; blanks
// and separators around it change nothing.
TEST(TypedTasks, OneTaskIsTheEquationsOwnPage) {
    const struct {
        const char* text;
        const char* alone;
    } cases[] = {
        {"(x - 1)(x + 3) = 12", "(x - 1)(x + 3) = 12"},
        {"  x^2 - 5x + 6 > 0  ", "  x^2 - 5x + 6 > 0  "},
        {"x^4 - 5x^2 + 4 = 0;", "x^4 - 5x^2 + 4 = 0"},
        {";\n 3x^2 = 12 ;\n", "3x^2 = 12"},
    };
    WriteupOptions options = WriteupOptions::All();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedSolution expected = Page(c.alone, options);
        auto typed = ComposeTypedTasks(c.text, options);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
        const TypedSolution& page = std::get<TypedSolution>(typed);
        EXPECT_EQ(page.solution.lines, expected.solution.lines);
        EXPECT_EQ(page.fieldTexts, expected.fieldTexts);
    }
    EXPECT_TRUE(Page("3x^2 = 12").fieldTexts.has_value());
}

// Several tasks: each page whole, in order, under «№ N»; no coefficients for the main window.
TEST(TypedTasks, SeveralTasksFollowOneAnotherUnderTheirNumbers) {
    const std::vector<std::string> tasks{"x^2 - 1 = 0", "(x + 2)(x - 3) < 0", "2x = 4",
                                         "1/x + 1/(x - 1) = 5/6"};
    std::vector<Line> expected;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        expected.push_back(HeadingLine("№ " + std::to_string(i + 1)));
        for (const Line& line : Page(tasks[i]).solution.lines) {
            expected.push_back(line);
        }
    }
    for (const std::string& text :
         {tasks[0] + "; " + tasks[1] + "\n" + tasks[2] + ";" + tasks[3],
          tasks[0] + "\r\n\r\n" + tasks[1] + "\r\n" + tasks[2] + "\r\n" + tasks[3] + "\r\n"}) {
        SCOPED_TRACE(text);
        auto typed = ComposeTypedTasks(text);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
        const TypedSolution& page = std::get<TypedSolution>(typed);
        EXPECT_EQ(page.solution.lines, expected);
        EXPECT_FALSE(page.fieldTexts.has_value());
    }
    // The options reach every task.
    WriteupOptions options;
    options.vietaCheck = true;
    options.graph = false;
    auto checked = ComposeTypedTasks("x^2 - 5x + 6 = 0; x^2 - 7x + 12 = 0", options);
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(checked));
    const std::string text = RenderPlainText(std::get<TypedSolution>(checked).solution);
    const std::string heading = "Проверка по теореме Виета:";
    const std::size_t first = text.find(heading);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(heading, first + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("График"), std::string::npos) << text;
}

struct RefusedCase {
    std::string text;
    std::string task;    // the task that does not read, as the reader gets it
    std::string prefix;  // before the reader's own message
};

// The first task that does not read is refused with its number, its piece marked in the whole
// text; one task alone is refused as the reader refuses it.
// How a text was read is a remark to the user, never a line of the page: each page starts with
// the equation in school notation, and the remark names the task it is about.
TEST(TypedTasks, UnderstoodIsARemarkBesideThePage) {
    const struct {
        const char* text;
        std::vector<std::string> remarks;
    } cases[] = {
        {"x2 - 4 = 0", {"Понято как: x² − 4 = 0"}},
        {"\\frac{x^2}{2} = 8", {"Понято как: x²/2 = 8"}},
        {"x^2 - 4 = 0", {}},
        {"x^2(x + 3) = 0", {}},
        {"x^2 = 1; 3x2 = 12; x^2 = 9",
         {"№ 2: понято как: 3x² = 12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto typed = ComposeTypedTasks(c.text);
        ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
        const TypedSolution& page = std::get<TypedSolution>(typed);
        std::vector<std::string> remarks;
        for (const TypedSolution::Understood& understood : page.understood) {
            remarks.push_back(UnderstoodText(understood));
        }
        EXPECT_EQ(remarks, c.remarks);
        for (const Line& line : page.solution.lines) {
            EXPECT_EQ(LinearText(line.runs).find("онято как"), std::string::npos);
            EXPECT_EQ(LinearText(line.runs).find("x2"), std::string::npos);
        }
    }
    EXPECT_EQ(LinearText(Page("x2 - 4 = 0").solution.lines.front().runs), "x² − 4 = 0");
}

TEST(TypedTasks, ATaskThatDoesNotReadIsNamedByItsNumber) {
    const RefusedCase cases[] = {
        {"x^2 = 1; x^^2 = 1; y = ", "x^^2 = 1", "Задание № 2: "},
        {"x^2 = 1\n  x^2 + 3 = 0 = 1\n", "x^2 + 3 = 0 = 1", "Задание № 2: "},
        {"x = 1; 2x = 4; (x - 1 = 0", "(x - 1 = 0", "Задание № 3: "},
        {"x⁵ = x + 1; x = 2", "x⁵ = x + 1", "Задание № 1: "},
        {" ; x^2 + = 1 ;", "x^2 + = 1", ""},
        {"x = = 1", "x = = 1", ""},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.text);
        const equation::ReadError alone = Refusal(c.task);
        auto typed = ComposeTypedTasks(c.text);
        ASSERT_TRUE(std::holds_alternative<equation::ReadError>(typed));
        const equation::ReadError& error = std::get<equation::ReadError>(typed);
        EXPECT_EQ(error.message, c.prefix + alone.message);
        EXPECT_EQ(error.limit, alone.limit);
        const std::size_t start = c.text.find(c.task);
        EXPECT_EQ(error.where.offset, start + alone.where.offset);
        EXPECT_EQ(error.where.length, alone.where.length);
    }
    // Nothing but separators: the reader's word on an empty line.
    auto empty = ComposeTypedTasks(" ; \n");
    ASSERT_TRUE(std::holds_alternative<equation::ReadError>(empty));
    EXPECT_EQ(std::get<equation::ReadError>(empty).message, Refusal("").message);
}

TEST(TypedTasks, TooManyTasksAreRefusedAtTheFirstOneOver) {
    std::string text;
    for (std::size_t i = 0; i < kMaxTasks; ++i) {
        text += "x = " + std::to_string(i) + ";";
    }
    auto most = ComposeTypedTasks(text);
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(most));
    EXPECT_EQ(std::get<TypedSolution>(most).solution.lines.front(), HeadingLine("№ 1"));
    const std::size_t over = text.size();
    text += "x = 100; x = 101";
    auto refused = ComposeTypedTasks(text);
    ASSERT_TRUE(std::holds_alternative<equation::ReadError>(refused));
    const equation::ReadError& error = std::get<equation::ReadError>(refused);
    EXPECT_EQ(error.message,
              "Слишком много заданий: на одной странице их может быть не больше 100.");
    EXPECT_EQ(error.where.offset, over);
    EXPECT_EQ(text.substr(error.where.offset, error.where.length), "x = 100");
}

}  // namespace
}  // namespace morvela::writeup

namespace morvela::writeup {
namespace {

// A switch stays usable for a page of several tasks when its part applies to one of them, and
// is refused, with the first task's reason, when it applies to none.
TEST(TypedTasks, APartFitsThePageWhenItFitsOneTask) {
    const auto fitOf = [](std::string_view text) {
        auto composed = ComposeTypedTasks(text, {.partsFit = true});
        EXPECT_TRUE(std::holds_alternative<TypedSolution>(composed)) << text;
        return std::get<TypedSolution>(composed).fit;
    };
    const PartsFit odd = fitOf("x^2 - 5x + 6 = 0");
    EXPECT_FALSE(odd.Applies(&WriteupOptions::secondFormula));
    const PartsFit even = fitOf("x^2 - 6x + 8 = 0");
    EXPECT_TRUE(even.Applies(&WriteupOptions::secondFormula));
    EXPECT_TRUE(
        fitOf("x^2 - 5x + 6 = 0; x^2 - 6x + 8 = 0").Applies(&WriteupOptions::secondFormula));
    const PartsFit both = fitOf("x^2 - 5x + 6 = 0; x^2 - 7x + 6 = 0");
    EXPECT_FALSE(both.Applies(&WriteupOptions::secondFormula));
    EXPECT_EQ(both.WhyNot(&WriteupOptions::secondFormula),
              odd.WhyNot(&WriteupOptions::secondFormula));
    const PartsFit fractions = fitOf("1/x = 2; 1/(x - 1) = 3");
    EXPECT_FALSE(fractions.Applies(&WriteupOptions::graph));
    EXPECT_TRUE(fitOf("1/x = 2; x^2 = 4").Applies(&WriteupOptions::graph));
}

}  // namespace
}  // namespace morvela::writeup
