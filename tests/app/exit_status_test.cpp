// The exit statuses as the program returns them, run without a display: one case per status of
// the table that the help prints, each with its message on standard error; the status when
// several things go wrong; and the manual page, which must list the same statuses.
#include "exit_status.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "program_run.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "support/refusal.h"

namespace morvela::app {
namespace {

using testing::ProgramRun;
using testing::RunOptions;
using testing::RunProgram;

// Read, but past the exact arithmetic's cap: its write-up is one note.
// Numbers at the reader's own bounds: a thousand digits and more once the power is worked out.
const std::string kLarge = "(" + std::string(120, '9') + ")^9 x + x^2 = 0";
// What the school's methods do not solve: refused, like a text that does not read.
const std::string kNotReducible = "x^5 = x + 1";

struct StatusCase {
    const char* what;
    std::vector<std::string> arguments;
    RunOptions options;
    ExitStatus status;
    std::string err;  // standard error, whole; or its first line, when `firstLine`
    bool firstLine = false;
};

TEST(ExitStatus, EachStatusWithItsMessage) {
    const StatusCase cases[] = {
        {"solved", {"--solve", "x^2 = 4"}, {}, kEverythingSolved, ""},
        {"not read",
         {"--solve", kNotReducible},
         {},
         kSomeEquationNotRead,
         "morvela: " + morvela::testing::RefusalOf(kNotReducible) + "\n"},
        {"usage",
         {"--bogus"},
         {},
         kUsageError,
         "morvela: неизвестный параметр «--bogus».\nСправка: morvela --help\n"},
        {"output",
         {"--solve", "x^2 = 4"},
         {.outputPath = "/dev/full"},
         kOutputFailed,
         "morvela: решение не удалось записать.\n"},
        {"input",
         {"--solve", "-"},
         {.inputPath = "/"},
         kInputFailed,
         "morvela: стандартный ввод не удалось прочитать; решены только строки, прочитанные до "
         "ошибки.\n"},
        {"mistake found",
         {"--check", "-"},
         {.input = "x^2 = 4\nx = 2\nОтвет: x = 2\n"},
         kMistakeFound,
         ""},
        {"not checked",
         {"--check", "-"},
         {.input = "Решение:\nx = 2\n"},
         kNotChecked,
         "morvela: Условие не прочитано. Непонятное обозначение «Решение» в начале строки: "
         "неизвестное пишут буквой x (или одной из букв t, y, z, u, v, w).",
         true},
        {"no display",
         {"x^2 = 4"},
         {},
         kNoDisplay,
         "morvela: окно не открылось: не удалось подключиться к дисплею. Решение без окна: "
         "morvela --solve \"УРАВНЕНИЕ\".",
         true},
    };
    std::set<int> returned;
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = RunProgram(c.arguments, c.options);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.firstLine) {
            EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err);
        } else {
            EXPECT_EQ(run.err, c.err);
        }
        // Every line of standard error is the program's, Qt's included.
        std::size_t start = 0;
        for (std::size_t end; (end = run.err.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = run.err.substr(start, end - start);
            EXPECT_TRUE(line.starts_with("morvela: ") || line.starts_with("Справка: ")) << line;
        }
        returned.insert(run.status);
    }
    // The help's table and the code agree: each status the help names is returned above.
    std::set<int> listed;
    for (const ExitStatusRow& row : kExitStatuses) {
        listed.insert(row.status);
    }
    EXPECT_EQ(returned, listed);
}

// Every equation that reads is solved exactly, the largest numbers the reader takes included:
// the reader and the write-up share one cap.
TEST(ExitStatus, EveryEquationReadIsSolved) {
    const ProgramRun run = RunProgram({"--solve", kLarge});
    EXPECT_EQ(run.status, kEverythingSolved) << run.err;
    writeup::WriteupOptions options;
    options.graph = false;
    auto typed = writeup::ComposeTypedEquation(kLarge, options);
    ASSERT_TRUE(std::holds_alternative<writeup::TypedSolution>(typed));
    // «^9x» could be meant as a power of 9x: how it was read is said, and only that.
    const auto& understood = std::get<writeup::TypedSolution>(typed).understood;
    ASSERT_EQ(understood.size(), 1U);
    EXPECT_EQ(run.err, "morvela: " + writeup::UnderstoodText(understood.front()) + "\n");
    EXPECT_TRUE(std::get<writeup::TypedSolution>(typed).solution.exact);
    EXPECT_EQ(run.out, writeup::RenderPlainText(std::get<writeup::TypedSolution>(typed).solution));
    EXPECT_NE(run.out.find("Ответ: x₁ = "), std::string::npos);
}

// Several faults in one batch: the largest status, every message with its line.
TEST(ExitStatus, TheLargestOfSeveral) {
    const std::string input = kNotReducible + "\n" + kLarge + "\nx^2 = 4\n";
    const ProgramRun run = RunProgram({"--solve", "-"}, {.input = input});
    EXPECT_EQ(run.status, kSomeEquationNotRead);
    EXPECT_TRUE(run.err.starts_with("morvela: строка 1: " +
                                    morvela::testing::RefusalOf(kNotReducible) +
                                    "\nmorvela: строка 2: Понято как: "))
        << run.err;
    EXPECT_NE(run.out.find("№ 2\n"), std::string::npos);
    EXPECT_NE(run.out.find("№ 3\n"), std::string::npos);

    const ProgramRun lost = RunProgram(
        {"--solve", "-"}, {.input = kNotReducible + "\nx^2 = 4\n", .outputPath = "/dev/full"});
    EXPECT_EQ(lost.status, kOutputFailed);
    EXPECT_EQ(lost.err, "morvela: строка 1: " + morvela::testing::RefusalOf(kNotReducible) +
                            "\nmorvela: решение не удалось записать.\n");
}

// The manual page's EXIT STATUS lists the table's statuses, in its order, and no other.
TEST(ExitStatus, TheManualPageListsTheTable) {
    const std::string manual = testing::ReadFile(MORVELA_MANUAL);
    const std::size_t section = manual.find(".SH EXIT STATUS");
    ASSERT_NE(section, std::string::npos);
    const std::size_t next = manual.find(".SH ", section + 1);
    const std::string text = manual.substr(section, next - section);
    std::vector<int> listed;
    const std::regex status(R"(\n\.B (\d+)\n)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), status);
         it != std::sregex_iterator(); ++it) {
        listed.push_back(std::stoi((*it)[1]));
    }
    std::vector<int> table;
    for (const ExitStatusRow& row : kExitStatuses) {
        table.push_back(row.status);
    }
    EXPECT_EQ(listed, table);
}

}  // namespace
}  // namespace morvela::app
