// The command line end to end: the built program is run as a user runs it, with no display in its
// environment (program_run.h), its standard input given and its standard output, standard error
// and exit status checked. Which command lines start the window is checked on the reading of the
// command line itself, since the window would not return.
#include "command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "exit_status.h"
#include "program_run.h"
#include "solver/texts.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "support/refusal.h"

namespace morvela::app {
namespace {

using testing::ProgramRun;
using testing::RunOptions;
using testing::RunProgram;

// What the library writes for a text, with the options of the command line (no graph).
writeup::WorkedSolution Solution(std::string_view text) {
    writeup::WriteupOptions options;
    options.graph = false;
    auto typed = writeup::ComposeTypedEquation(text, options);
    EXPECT_TRUE(std::holds_alternative<writeup::TypedSolution>(typed)) << text;
    return std::get<writeup::TypedSolution>(typed).solution;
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
    EXPECT_TRUE(run.out.starts_with("(x − 1)(x + 3) = 12\nРаскроем скобки: "));
    EXPECT_EQ(LastLine(run.out), "Ответ: x₁ = −5; x₂ = 3");
}

TEST(CommandLine, SolvesOneEquationAsHtml) {
    const ProgramRun run = RunProgram({"--html", "--solve=2x² − 6x − 3,5 = 0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, writeup::RenderHtml(Solution("2x² − 6x − 3,5 = 0")));
    EXPECT_TRUE(run.out.starts_with("<!DOCTYPE html>"));
}

// The model solution alone by default; --parts adds the sections named, «all» every one, in the
// order the write-up has them, for the text, a batch and the pages alike.
TEST(CommandLine, PartsAddTheirSections) {
    const std::string text = "x^2 - 6x + 5 = 0";
    const auto composed = [&](writeup::WriteupOptions options) {
        options.graph = false;
        return writeup::RenderPlainText(
            std::get<writeup::TypedSolution>(writeup::ComposeTypedEquation(text, options))
                .solution);
    };
    writeup::WriteupOptions two;
    two.vietaCheck = true;
    two.substitutionCheck = true;
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"--solve", text}, composed({})},
        {{"--solve", text, "--parts", "substitution,vieta-check"}, composed(two)},
        {{"--solve", text, "--parts=vieta-check", "--parts", "substitution"}, composed(two)},
        {{"--solve", text, "--parts", "all"}, composed(writeup::WriteupOptions::All())},
        {{"--solve", "-", "--parts", "all"}, "№ 1\n" + composed(writeup::WriteupOptions::All())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ProgramRun run = RunProgram(c.arguments, {.input = text + "\n"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
    // Every section of the write-up is there with «all».
    const std::string all = composed(writeup::WriteupOptions::All());
    for (std::string_view heading :
         {morvela::texts::kSecondWayHeading, morvela::texts::kVietaGuessHeading,
          morvela::texts::kShortcutsHeading, morvela::texts::kCompletingSquareHeading,
          morvela::texts::kVietaHeading, morvela::texts::kSubstitutionHeading}) {
        EXPECT_NE(all.find(heading), std::string::npos) << heading;
    }
}

// The pupil's text reaches the reader as typed whatever the terminal's locale says.
TEST(CommandLine, CyrillicArgumentsSurviveAPlainLocale) {
    const ProgramRun run = RunProgram({"--solve", "х2 – 10 = 3x"}, {.locale = "C"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, writeup::RenderPlainText(Solution("х2 – 10 = 3x")));
    // The page starts with the equation as read; how it was read is a remark beside it.
    EXPECT_TRUE(run.out.starts_with("x² − 10 = 3x\n")) << run.out;
    EXPECT_EQ(run.err, "morvela: Понято как: x² − 10 = 3x\n");
}

// As the value of --solve, whatever it starts with; for the window, plain or after «--» (without
// a display the window then reports it cannot open, which shows the arguments were taken).
TEST(CommandLine, AnEquationBeginningWithAMinus) {
    const std::string solution = writeup::RenderPlainText(Solution("-x^2 + 4 = 0"));
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--solve", "-x^2 + 4 = 0"}, {"--solve=-x^2 + 4 = 0"}}) {
        SCOPED_TRACE(arguments.front());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, solution);
    }
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-x^2 + 4 = 0"}, {"--", "-x^2 + 4 = 0"}, {"--", "-x=5"}}) {
        SCOPED_TRACE(arguments.back());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, kNoDisplay) << run.err;
        EXPECT_TRUE(run.err.starts_with("morvela: окно не открылось")) << run.err;
    }
}

// Several tasks in the one argument: each solution under its number, as the notebook's page has
// them; a task that does not read named by its number.
TEST(CommandLine, SeveralTasksInOneArgument) {
    const ProgramRun run = RunProgram({"--solve", "x^2 - 1 = 0; (x - 2)(x + 5) > 0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "№ 1\n" + writeup::RenderPlainText(Solution("x^2 - 1 = 0")) + "№ 2\n" +
                           writeup::RenderPlainText(Solution("(x - 2)(x + 5) > 0")));
    const ProgramRun html = RunProgram({"--solve", "x = 1; 2x = 4", "--html"});
    EXPECT_EQ(html.status, 0) << html.err;
    EXPECT_NE(html.out.find("№ 2"), std::string::npos);

    const ProgramRun refused = RunProgram({"--solve", "x = 1; x⁵ = x + 1"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "morvela: Задание № 2: " + morvela::testing::RefusalOf("x⁵ = x + 1") + "\n");
}

// A system in the one argument, on one line of a batch, as a PNG: one task, not two; a third
// equation refused with status 1.
TEST(CommandLine, ASystemIsOneTask) {
    const ProgramRun run = RunProgram({"--solve", "x + y = 5; xy = 6"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, writeup::RenderPlainText(Solution("x + y = 5; xy = 6")));
    EXPECT_TRUE(run.out.starts_with("⎧ x + y = 5\n⎩ xy = 6\n")) << run.out;
    EXPECT_NE(run.out.find("Ответ: (2; 3), (3; 2)\n"), std::string::npos) << run.out;
    const ProgramRun batch =
        RunProgram({"--solve", "-"}, {.input = "x + y = 5; xy = 6\nx^2 = 4\n"});
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, "№ 1\n" + writeup::RenderPlainText(Solution("x + y = 5; xy = 6")) +
                             "\n№ 2\n" + writeup::RenderPlainText(Solution("x^2 = 4")));
    const ProgramRun png = RunProgram({"--solve", "x^2 + y^2 = 25; x - y = 1", "--png", "-"});
    EXPECT_EQ(png.status, 0) << png.err;
    EXPECT_TRUE(png.out.starts_with("\x89PNG"));
    const ProgramRun three = RunProgram({"--solve", "x + y = 1; xy = 2; x = 3"});
    EXPECT_EQ(three.status, 1);
    EXPECT_EQ(three.err,
              "morvela: " + morvela::testing::RefusalOf("x + y = 1; xy = 2; x = 3") + "\n");
}

TEST(CommandLine, AnEquationThatDoesNotReadIsReportedWithStatus1) {
    for (const char* text : {"1 1/3 = x", "x⁵ = x + 1", ""}) {
        SCOPED_TRACE(text);
        const ProgramRun run = RunProgram({"--solve", text});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "morvela: " + morvela::testing::RefusalOf(text) + "\n");
    }
}

// An answer key: blank lines skipped, a bad line reported on standard error with its number and
// passed over, each solution under «№ N» with N its line, an empty line between solutions;
// Windows line ends read as well.
TEST(CommandLine, SolvesOneEquationPerLineOfStandardInput) {
    const std::string input = "x² − 9x = −18\r\n\n  \n1 1/3 = x\n2x = 4\nt^2 = 2\n";
    const ProgramRun run = RunProgram({"--solve", "-"}, {.input = input});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "morvela: строка 4: " + morvela::testing::RefusalOf("1 1/3 = x") + "\n");
    const std::string expected = "№ 1\n" + writeup::RenderPlainText(Solution("x² − 9x = −18")) +
                                 "\n№ 5\n" + writeup::RenderPlainText(Solution("2x = 4")) +
                                 "\n№ 6\n" + writeup::RenderPlainText(Solution("t^2 = 2"));
    EXPECT_EQ(run.out, expected);
}

TEST(CommandLine, ABatchThatReadsWhollyExitsWith0) {
    const ProgramRun run = RunProgram({"--solve", "-"}, {.input = "x^2 = 4\n3x^2 - 2x - 4 = 0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "№ 1\n" + writeup::RenderPlainText(Solution("x^2 = 4")) + "\n№ 2\n" +
                           writeup::RenderPlainText(Solution("3x^2 - 2x - 4 = 0")));

    const ProgramRun empty = RunProgram({"--solve", "-"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

// The answer key in HTML is one document, the solutions' lines one after another.
TEST(CommandLine, ABatchInHtmlIsOneDocument) {
    const ProgramRun run =
        RunProgram({"--solve", "-", "--html"}, {.input = "x^2 = 4\nx = = 1\n2x = 4\n"});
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

// The manual page's synopsis and its options list every option of the table, as the help does.
TEST(CommandLine, ManualListsEveryOption) {
    const std::string manual = testing::ReadFile(MORVELA_MANUAL);
    const auto section = [&](const std::string& heading) {
        const std::size_t start = manual.find(".SH " + heading + "\n");
        EXPECT_NE(start, std::string::npos) << heading;
        return manual.substr(start, manual.find("\n.SH ", start + 1) - start);
    };
    const auto names = [](const std::string& text, std::string_view name) {
        std::string written = "\\-\\-";
        for (const char c : name) {
            written += c == '-' ? std::string("\\-") : std::string(1, c);
        }
        for (std::size_t at = text.find(written); at != std::string::npos;
             at = text.find(written, at + 1)) {
            const char after = at + written.size() < text.size() ? text[at + written.size()] : ' ';
            if (!std::isalpha(static_cast<unsigned char>(after)) && after != '\\') {
                return true;
            }
        }
        return false;
    };
    const std::string synopsis = section("SYNOPSIS");
    const std::string options = section("OPTIONS");
    for (const OptionRow& row : kOptions) {
        EXPECT_TRUE(names(synopsis, row.longName)) << row.longName;
        EXPECT_TRUE(names(options, row.longName)) << row.longName;
    }
}

struct UsageCase {
    std::vector<std::string> arguments;
    std::string message;
    std::string hint = {};  // the line before «Справка: …», if any
};

TEST(CommandLine, UsageErrorsExitWith2) {
    const UsageCase cases[] = {
        {{"--bogus"}, "неизвестный параметр «--bogus»."},
        {{"--solv", "x^2 = 1"},
         "неизвестный параметр «--solv»; может быть, имелся в виду «--solve»?"},
        {{"-solve", "x^2 = 1"},
         "неизвестный параметр «-solve»; может быть, имелся в виду «--solve»?"},
        {{"--HTML", "--solve", "x^2 = 1"},
         "неизвестный параметр «--HTML»; может быть, имелся в виду «--html»?"},
        // Shaped as an option: refused, with the way to give such an equation.
        {{"-x=5"},
         "неизвестный параметр «-x».",
         "Уравнение, которое начинается с минуса, пишут после «--»: morvela -- \"-x=5\"\n"},
        {{"--html"}, "параметр --html действует только вместе с --solve."},
        {{"--solve"}, "после «--solve» не хватает значения."},
        {{"-platform"}, "после «-platform» не хватает значения."},
        {{"--html=1", "--solve", "x = 1"}, "параметру «--html» значение не нужно."},
        {{"--solve", "x = 1", "x = 2"},
         "лишний аргумент «x = 2»: уравнение пишут сразу после --solve, в кавычках."},
        {{"x^2", "=", "4"}, "лишний аргумент «=»: уравнение пишут в кавычках, одним аргументом."},
        {{"--solve", "x = 1", "--pdf"}, "после «--pdf» не хватает значения."},
        {{"--png", "a.png"}, "параметр --png действует только вместе с --solve."},
        {{"--solve", "-", "--png", "a.png"},
         "рисунки PNG и SVG записывают только для одного задания; несколько заданий и «--solve -» "
         "записывают в PDF (--pdf)."},
        {{"--solve", "x = 1; x = 2", "--pdf", "a.pdf", "--png", "a.png"},
         "рисунки PNG и SVG записывают только для одного задания; несколько заданий и «--solve -» "
         "записывают в PDF (--pdf)."},
        {{"--solve", "x^2 = 1; x^2 = 4", "--svg", "a.svg"},
         "рисунки PNG и SVG записывают только для одного задания; несколько заданий и «--solve -» "
         "записывают в PDF (--pdf)."},
        {{"--svg", "a.svg"}, "параметр --svg действует только вместе с --solve."},
        {{"--solve", "x^2 = 1", "--svg", "-", "--pdf", "-"},
         "в стандартный вывод («-») можно записать только один файл."},
        {{"--solve", "x^2 = 1", "--svg", "a.svg", "--png", "./a.svg"},
         "файл «./a.svg» указан дважды: каждую страницу записывают в свой файл."},
        {{"--solve", "x = 1", "--html", "--svg", "a.svg"},
         "--html и --pdf, --png или --svg вместе не указывают: страница записывается в файл."},
        {{"--notebook", "--solve", "x = 1"},
         "параметр --solve с --notebook не действует: --notebook открывает окно программы."},
        {{"--check", "a.txt", "--notebook"},
         "параметр --check с --notebook не действует: --notebook открывает окно программы."},
        {{"--notebook=1"}, "параметру «--notebook» значение не нужно."},
        {{"--notebook", "x = 1", "x = 2"},
         "лишний аргумент «x = 2»: уравнение пишут в кавычках, одним аргументом."},
        {{"--solve", "x = 1", "--html", "--pdf", "a.pdf"},
         "--html и --pdf, --png или --svg вместе не указывают: страница записывается в файл."},
        {{"-platform", "offscreen", "--solve", "x = 1", "--pdf", "a.pdf"},
         "параметр «-platform» — для окна программы, а с --solve он не действует."},
        {{"--solve", "x = 1", "--solve", "x = 2"},
         "параметр --solve можно указать только один раз."},
        {{"--solve", "x = 1", "--pdf", "-", "--png", "-"},
         "в стандартный вывод («-») можно записать только один файл."},
        {{"--solve", "x = 1", "--png", "a.pdf", "--pdf", "./a.pdf"},
         "файл «./a.pdf» указан дважды: каждую страницу записывают в свой файл."},
        {{"--solve", "x = 1", "--pdf", "a.pdf", "--pdf", "a.pdf"},
         "файл «a.pdf» указан дважды: каждую страницу записывают в свой файл."},
        {{"--solve", "x^2 = 1", "--parts", "vieta-check,graph"},
         "неизвестная часть решения «graph» в --parts; части: second-formula, vieta-guess, "
         "shortcuts, completing-square, vieta-check, substitution, complex, discriminant, "
         "intervals, graphical, all."},
        {{"--solve", "x^2 = 1", "--parts", ""},
         "неизвестная часть решения «» в --parts; части: second-formula, vieta-guess, shortcuts, "
         "completing-square, vieta-check, substitution, complex, discriminant, intervals, "
         "graphical, all."},
        {{"--parts", "all"}, "параметр --parts действует только вместе с --solve."},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "morvela: " + c.message + "\n" + c.hint + "Справка: morvela --help\n");
    }
}

// A typo never opens the window, and never aborts: with no display and with one (Qt's offscreen
// platform stands for a display here; were the window opened, it would not return and the run
// would be killed).
TEST(CommandLine, UnknownOptionsNeverStartTheWindow) {
    for (const char* display : {"", "QT_QPA_PLATFORM=offscreen"}) {
        for (const char* option : {"--bogus", "--solv", "-reverse=1", "--version=2"}) {
            SCOPED_TRACE(std::string(display) + " " + option);
            RunOptions options{.timeoutSeconds = 60};
            if (*display != '\0') {
                options.environment.emplace_back(display);
            }
            const ProgramRun run = RunProgram({option, "x^2 = 1"}, options);
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.err.starts_with("morvela: ")) << run.err;
        }
    }
}

struct ModeCase {
    std::vector<std::string> arguments;
    Mode mode;
    std::vector<std::string> window = {};  // what Qt gets after the program's name
    std::string equation = {};
    bool notebook = false;
};

// Without an option of the table the window starts, and Qt gets its own options and the equation,
// if any; an equation that begins with a minus is a plain argument unless it looks like an option.
TEST(CommandLine, WhichCommandLinesStartTheWindow) {
    const ModeCase cases[] = {
        {{}, Mode::Window},
        {{"-platform", "offscreen"}, Mode::Window, {"-platform", "offscreen"}},
        {{"-style=fusion", "-reverse"}, Mode::Window, {"-style=fusion", "-reverse"}},
        {{"--platform", "offscreen", "x^2 = 4"},
         Mode::Window,
         {"--platform", "offscreen", "x^2 = 4"}},
        {{"x^2 = 4"}, Mode::Window, {"x^2 = 4"}},
        {{"-x^2 + 4 = 0"}, Mode::Window, {"-x^2 + 4 = 0"}},
        {{"--", "-x^2 + 4 = 0"}, Mode::Window, {"-x^2 + 4 = 0"}},
        {{"--", "--solve"}, Mode::Window, {"--solve"}},
        {{"-x=5"}, Mode::UsageError},
        {{"-platform", "offscreen", "--solve", "x = 1"}, Mode::UsageError},
        {{"--solve=x = 1"}, Mode::Solve, {}, "x = 1"},
        {{"--solve", "-x^2 + 4 = 0"}, Mode::Solve, {}, "-x^2 + 4 = 0"},
        {{"--solve=-x^2+4=0"}, Mode::Solve, {}, "-x^2+4=0"},
        {{"--solve", "--help"}, Mode::Solve, {}, "--help"},
        {{"--solve", "\xff\xfe"}, Mode::Solve, {}, "\xff\xfe"},
        {{"--version", "--solve", "x = 1"}, Mode::Version},
        {{"-vh"}, Mode::Help},
        // The notebook window too, empty or on the equation.
        {{"--notebook"}, Mode::Window, {}, {}, true},
        {{"--notebook", "x^4 = 16"}, Mode::Window, {"x^4 = 16"}, {}, true},
        {{"-platform", "offscreen", "--notebook", "--", "-x = 5"},
         Mode::Window,
         {"-platform", "offscreen", "-x = 5"},
         {},
         true},
        {{"--notebook", "--notebook"}, Mode::Window, {}, {}, true},
        {{"--notebook", "--pdf", "a.pdf"}, Mode::UsageError},
        {{"--help", "--notebook"}, Mode::Help},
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
        EXPECT_EQ(command.windowArguments, c.window);
        EXPECT_EQ(command.equation, c.equation);
        EXPECT_EQ(command.notebook, c.notebook);
    }
}

}  // namespace
}  // namespace morvela::app
