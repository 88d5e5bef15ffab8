// «morvela --check» end to end: the built program run on a pupil's solutions, its standard
// output read whole (the marks, the reasons under the first wrong line, the verdicts, the «№ N»
// of several solutions), its standard error and its status.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "exit_status.h"
#include "program_run.h"

namespace morvela::app {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

TEST(CheckCommand, EachLineWithItsMarkAndTheVerdicts) {
    const std::string input =
        "x² = 5x\nРешение:\nx = 5\nОтвет: x = 5\n\n\n"
        "x² − 5x + 6 = 0\nD = 25 − 24 = 1\nx₁ = 2, x₂ = 3\nОтвет: 2; 3\n";
    const ProgramRun run = RunProgram({"--check", "-"}, {.input = input});
    EXPECT_EQ(run.status, kMistakeFound);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "№ 1\n"
              "  x² = 5x\n"
              "· Решение:\n"
              "✗ x = 5\n"
              "    Потерян корень x = 0.\n"
              "    Делить обе части на x нельзя, x может быть равен нулю.\n"
              "✓ Ответ: x = 5\n"
              "Ошибка в строке 3; дальнейшие шаги выполнены верно с учётом ошибки.\n"
              "\n"
              "№ 2\n"
              "  x² − 5x + 6 = 0\n"
              "✓ D = 25 − 24 = 1\n"
              "✓ x₁ = 2, x₂ = 3\n"
              "✓ Ответ: 2; 3\n"
              "Решение верное.\n");
}

TEST(CheckCommand, ARightSolutionFromAFile) {
    const testing::TemporaryFolder folder;
    const std::string path = folder.path() + "/solution.txt";
    std::ofstream(path) << "Решите уравнение x^2 - 9 = 0\nx² = 9\nx = ±3\nОтвет: x = ±3\n";
    const ProgramRun run = RunProgram({"--check", path});
    EXPECT_EQ(run.status, kEverythingSolved) << run.err;
    EXPECT_EQ(run.out,
              "  Решите уравнение x^2 - 9 = 0\n✓ x² = 9\n✓ x = ±3\n✓ Ответ: x = ±3\n"
              "Решение верное.\n");
}

// What cannot be checked: each with its message, the rest still checked.
TEST(CheckCommand, WhatCannotBeChecked) {
    const ProgramRun missing = RunProgram({"--check", "/nonexistent/solution.txt"});
    EXPECT_EQ(missing.status, kNotChecked);
    EXPECT_EQ(missing.err, "morvela: файл «/nonexistent/solution.txt» не удалось открыть.\n");
    EXPECT_EQ(missing.out, "");

    const ProgramRun second =
        RunProgram({"--check", "-"}, {.input = "x = 1\nx = 1\n\nДано:\nx = 2\n"});
    EXPECT_EQ(second.status, kNotChecked);
    EXPECT_TRUE(second.err.starts_with("morvela: решение № 2: Условие не прочитано. "))
        << second.err;
    EXPECT_EQ(second.out,
              "№ 1\n  x = 1\n✓ x = 1\nВсе проверенные строки верны, но ответ не записан.\n\n№ 2\n");

    const ProgramRun alone = RunProgram({"--check", "-", "--solve", "x = 1"});
    EXPECT_EQ(alone.status, kUsageError);
    EXPECT_TRUE(
        alone.err.starts_with("morvela: параметр --check указывают без других параметров: он "
                              "проверяет готовое решение.\n"))
        << alone.err;
}

}  // namespace
}  // namespace morvela::app
