// The command line end to end: the built program is run as a user runs it, with no display in its
// environment (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), its standard input given and its
// standard output, standard error and exit status checked. Which command lines start the window
// is checked on the reading of the command line itself, since the window would not return.
#include "command_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/writeup/html_text.h"
#include "solver/writeup/plain_text.h"
#include "solver/writeup/typed_equation.h"

extern char** environ;

namespace morvela::app {
namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The environment of a terminal without a display: only what the sanitizers need is carried.
std::vector<std::string> NoDisplayEnvironment(std::string_view locale) {
    std::vector<std::string> env{"PATH=/usr/bin:/bin", "HOME=/tmp", "LANG=" + std::string(locale),
                                 "LC_ALL=" + std::string(locale)};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) {
            env.push_back(std::string(name) + "=" + value);
        }
    }
    return env;
}

// Runs the program with `arguments`, `input` on its standard input, its output into files.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& input = "",
                      std::string_view locale = "C.UTF-8", const char* outPath = nullptr) {
    char folder[] = "/tmp/morvela-cli-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    const std::string dir = folder;
    const std::string in = dir + "/in", out = outPath ? outPath : dir + "/out", err = dir + "/err";
    std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{MORVELA_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> args;
    for (std::string& a : argv) {
        args.push_back(a.data());
    }
    args.push_back(nullptr);
    std::vector<std::string> env = NoDisplayEnvironment(locale);
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = outPath ? "" : Slurp(out);
    run.err = Slurp(err);
    for (const std::string& file : {in, outPath ? std::string() : out, err}) {
        if (!file.empty()) {
            unlink(file.c_str());
        }
    }
    rmdir(dir.c_str());
    return run;
}

// What the library writes for a text, with the options of the command line (no graph).
writeup::WorkedSolution Solution(std::string_view text) {
    writeup::WriteupOptions options;
    options.graph = false;
    auto typed = writeup::ComposeTypedEquation(text, options);
    EXPECT_TRUE(std::holds_alternative<writeup::TypedSolution>(typed)) << text;
    return std::get<writeup::TypedSolution>(typed).solution;
}

std::string ReadError(std::string_view text) {
    auto typed = writeup::ComposeTypedEquation(text);
    EXPECT_TRUE(std::holds_alternative<equation::ReadError>(typed)) << text;
    return std::get<equation::ReadError>(typed).message;
}

std::string LastLine(const std::string& text) {
    const std::size_t end = text.size() - (text.ends_with('\n') ? 1 : 0);
    const std::size_t start = text.rfind('\n', end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
}

TEST(CommandLine, SolvesOneEquationAsPlainText) {
    const ProgramRun run = RunProgram({"--solve", "(x - 1)(x + 3) = 12"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, writeup::RenderPlainText(Solution("(x - 1)(x + 3) = 12")));
    EXPECT_TRUE(run.out.starts_with("(x - 1)(x + 3) = 12\nРаскроем скобки: "));
    EXPECT_EQ(LastLine(run.out), "Ответ: x₁ = -5; x₂ = 3");
}

TEST(CommandLine, SolvesOneEquationAsHtml) {
    const ProgramRun run = RunProgram({"--html", "--solve=2x² − 6x − 3,5 = 0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, writeup::RenderHtml(Solution("2x² − 6x − 3,5 = 0")));
    EXPECT_TRUE(run.out.starts_with("<!DOCTYPE html>"));
}

// The pupil's text reaches the reader as typed whatever the terminal's locale says.
TEST(CommandLine, CyrillicArgumentsSurviveAPlainLocale) {
    const ProgramRun run = RunProgram({"--solve", "х2 – 10 = 3x"}, "", "C");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, writeup::RenderPlainText(Solution("х2 – 10 = 3x")));
    EXPECT_TRUE(run.out.starts_with("х2 – 10 = 3x\nПонято как: x² - 10 = 3x\n")) << run.out;
}

TEST(CommandLine, AnEquationThatDoesNotReadIsReportedWithStatus1) {
    for (const char* text : {"1 1/3 = x", "x⁵ = x + 1", ""}) {
        SCOPED_TRACE(text);
        const ProgramRun run = RunProgram({"--solve", text});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "morvela: " + ReadError(text) + "\n");
    }
}

// An answer key: blank lines skipped, a bad line reported on standard error with its number and
// passed over, each solution under «№ N» with N its line, an empty line between solutions;
// Windows line ends read as well.
TEST(CommandLine, SolvesOneEquationPerLineOfStandardInput) {
    const std::string input = "x² − 9x = −18\r\n\n  \n1 1/3 = x\n2x = 4\nt^2 = 2\n";
    const ProgramRun run = RunProgram({"--solve", "-"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "morvela: строка 4: " + ReadError("1 1/3 = x") + "\n");
    const std::string expected = "№ 1\n" + writeup::RenderPlainText(Solution("x² − 9x = −18")) +
                                 "\n№ 5\n" + writeup::RenderPlainText(Solution("2x = 4")) +
                                 "\n№ 6\n" + writeup::RenderPlainText(Solution("t^2 = 2"));
    EXPECT_EQ(run.out, expected);
}

TEST(CommandLine, ABatchThatReadsWhollyExitsWith0) {
    const ProgramRun run = RunProgram({"--solve", "-"}, "x^2 = 4\n3x^2 - 2x - 4 = 0");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "№ 1\n" + writeup::RenderPlainText(Solution("x^2 = 4")) + "\n№ 2\n" +
                           writeup::RenderPlainText(Solution("3x^2 - 2x - 4 = 0")));

    const ProgramRun empty = RunProgram({"--solve", "-"}, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

// The answer key in HTML is one document, the solutions' lines one after another.
TEST(CommandLine, ABatchInHtmlIsOneDocument) {
    const ProgramRun run = RunProgram({"--solve", "-", "--html"}, "x^2 = 4\nx = = 1\n2x = 4\n");
    EXPECT_EQ(run.status, 1);
    const std::string heading = "text-decoration:underline;\">№ ";
    const std::string expected = writeup::HtmlDocumentStart("Решения уравнений") +
                                 "<div style=\"margin:0.3em 0;white-space:pre-wrap;" + heading +
                                 "1</div>\n" + writeup::HtmlLines(Solution("x^2 = 4").lines) +
                                 "<div style=\"margin:0.3em 0;white-space:pre-wrap;" + heading +
                                 "3</div>\n" + writeup::HtmlLines(Solution("2x = 4").lines) +
                                 std::string(writeup::HtmlDocumentEnd());
    EXPECT_EQ(run.out, expected);
}

TEST(CommandLine, HelpAndVersion) {
    for (const char* option : {"--help", "-h", "-hv"}) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunProgram({option});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with("Использование:\n")) << run.out;
        for (const OptionRow& row : kOptions) {
            EXPECT_NE(run.out.find("--" + std::string(row.longName)), std::string::npos);
            EXPECT_NE(run.out.find(row.description.substr(0, 20)), std::string::npos);
        }
        EXPECT_NE(run.out.find("Код завершения:"), std::string::npos);
        EXPECT_EQ(run.out.find("Usage"), std::string::npos);
    }
    for (const char* option : {"--version", "-v"}) {
        const ProgramRun run = RunProgram({option});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, std::string("Morvela ") + MORVELA_VERSION + "\n");
    }
}

struct UsageCase {
    std::vector<std::string> arguments;
    const char* message;
};

TEST(CommandLine, UsageErrorsExitWith2) {
    const UsageCase cases[] = {
        {{"--html"}, "параметр --html действует только вместе с --solve."},
        {{"--solve"}, "после «--solve» не хватает значения."},
        {{"--html=1", "--solve", "x = 1"}, "параметру «--html» значение не нужно."},
        {{"--solve", "x = 1", "x = 2"},
         "лишний аргумент «x = 2»: уравнение пишут сразу после --solve, в кавычках."},
        {{"--solve", "x = 1", "--pdf"}, "после «--pdf» не хватает значения."},
        {{"--png", "a.png"}, "параметр --png действует только вместе с --solve."},
        {{"--solve", "-", "--pdf", "a.pdf"},
         "страницу в файл можно записать только для одного уравнения, не для «--solve -»."},
        {{"--solve", "x = 1", "--html", "--pdf", "a.pdf"},
         "--html и --pdf или --png вместе не указывают: страница записывается в файл."},
        {{"-platform", "offscreen", "--solve", "x = 1", "--pdf", "a.pdf"},
         "неизвестный параметр «-p»."},
        {{"--solve", "x = 1", "--solve", "x = 2"},
         "параметр --solve можно указать только один раз."},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "morvela: " + std::string(c.message) + "\nСправка: morvela --help\n");
    }
}

TEST(CommandLine, OutputThatCannotBeWrittenExitsWith3) {
    const ProgramRun run = RunProgram({"--solve", "x^2 = 4"}, "", "C.UTF-8", "/dev/full");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "morvela: решение не удалось записать.\n");
}

struct ModeCase {
    std::vector<std::string> arguments;
    Mode mode;
};

// Without an option of the table the window starts and Qt gets every argument; a plain argument
// alone is reserved and does not solve anything.
TEST(CommandLine, WhichCommandLinesStartTheWindow) {
    const ModeCase cases[] = {
        {{}, Mode::Window},
        {{"-platform", "offscreen"}, Mode::Window},
        {{"-style=fusion", "-reverse"}, Mode::Window},
        {{"x^2 = 4"}, Mode::Window},
        {{"--", "--solve"}, Mode::Window},
        {{"-platform", "offscreen", "--solve", "x = 1"}, Mode::UsageError},
        {{"--solve=x = 1"}, Mode::Solve},
        {{"--version", "--solve", "x = 1"}, Mode::Version},
        {{"-vh"}, Mode::Help},
    };
    for (const ModeCase& c : cases) {
        std::vector<std::string> argv{"morvela"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> args;
        for (std::string& a : argv) {
            args.push_back(a.data());
        }
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Command command = ReadCommandLine(static_cast<int>(args.size()), args.data());
        EXPECT_EQ(command.mode, c.mode) << command.error;
    }
}

}  // namespace
}  // namespace morvela::app
