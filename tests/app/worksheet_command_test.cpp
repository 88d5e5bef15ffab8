// The worksheet on the command line, end to end: the text form and its keys, which are the
// answers the program itself writes for each task; the same code, the same bytes; the solutions;
// the pages of the PDF read back with poppler's pdftotext; the usage errors; and the kinds listed
// by the help and the manual page from the one table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "program_run.h"
#include "solver/worksheet/kinds.h"

namespace morvela::app {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

// Splits on '\n' and drops the newline. A final newline adds no empty last line, but an empty line
// between two newlines is kept, and Block stops there: "a\n\nb\n" gives {"a", "", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The lines between `from` (exclusive) and the next empty line or `to`.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& from,
                               const std::string& to = "") {
    std::vector<std::string> block;
    // The block starts just after the first line equal to `from`.
    auto at = std::find(lines.begin(), lines.end(), from);
    EXPECT_NE(at, lines.end()) << from;
    // Besides stopping at an empty line, the loop also stops at `to`, which lets a block end at
    // the next heading when no empty line separates the two.
    for (++at; at != lines.end() && !at->empty() && *at != to; ++at) {
        block.push_back(*at);
    }
    return block;
}

// «3) x² − 1 = 0» without its number.
std::string Unnumbered(const std::string& line) {
    // Keeps everything after the first ") ", so "3) x² − 1 = 0" becomes "x² − 1 = 0".
    return line.substr(line.find(") ") + 2);
}

// Each variant's four tasks are solved again by separate runs, and each solution's last line must
// be that task's key. The whole run is then repeated with the same code and must give the same
// bytes.
TEST(WorksheetCommand, EveryKeyIsTheProgramsOwnAnswerAndTheCodeMakesTheSameSheet) {
    const std::vector<std::string> arguments{
        "--worksheet", "full:2,fractional,intervals", "--variants", "2", "--seed", "7"};
    const ProgramRun run = RunProgram(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Код листа: 7");
    // The substring starts at the '\n' before "Ответы", so its lines begin {"", "Ответы", ...}.
    // Block still finds the variant headings inside it.
    const std::vector<std::string> answers = Lines(run.out.substr(run.out.find("\nОтветы\n")));
    for (const std::string variant : {"Вариант 1", "Вариант 2"}) {
        const std::vector<std::string> tasks = Block(lines, variant);
        // Variant 1's keys end at the heading "Вариант 2". Variant 2's keys run to the first empty
        // line or to the end.
        const std::vector<std::string> keys =
            Block(answers, variant, variant == "Вариант 1" ? "Вариант 2" : "");
        // Four tasks come from "full:2,fractional,intervals": two of full and one each of the
        // other two kinds.
        ASSERT_EQ(tasks.size(), 4u) << variant;
        ASSERT_EQ(keys.size(), 4u) << variant;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            EXPECT_TRUE(tasks[i].starts_with(std::to_string(i + 1) + ") ")) << tasks[i];
            // The task is given without its number, exactly as the sheet printed it. The
            // solution's first line must echo it, and its last line must be "Ответ: " followed by
            // the key without its number.
            const ProgramRun solved = RunProgram({"--solve", Unnumbered(tasks[i])});
            ASSERT_EQ(solved.status, 0) << tasks[i];
            const std::vector<std::string> solution = Lines(solved.out);
            EXPECT_EQ(solution.front(), Unnumbered(tasks[i]));
            EXPECT_EQ("Ответ: " + Unnumbered(keys[i]), solution.back()) << tasks[i];
        }
    }
    // Same arguments, including --seed 7: the standard output must be byte for byte the same.
    EXPECT_EQ(RunProgram(arguments).out, run.out);
}

TEST(WorksheetCommand, WithoutACodeOneIsChosenAndMakesTheSheetAgain) {
    const ProgramRun run = RunProgram({"--worksheet", "vieta:3,inequality", "--variants", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::smatch code;
    const std::string first = Lines(run.out).front();
    // The chosen code is captured from the first line and passed back as --seed. The sheet it
    // makes must equal the first one.
    ASSERT_TRUE(std::regex_match(first, code, std::regex("Код листа: ([0-9]+)"))) << first;
    EXPECT_EQ(RunProgram(
                  {"--worksheet", "vieta:3,inequality", "--variants", "2", "--seed", code[1].str()})
                  .out,
              run.out);
}

TEST(WorksheetCommand, SolutionsFollowTheKeysAndHtmlIsOneDocument) {
    const ProgramRun run =
        RunProgram({"--worksheet", "biquadratic,product", "--seed", "3", "--solutions"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    const std::vector<std::string> tasks = Block(lines, "Вариант 1");
    ASSERT_EQ(tasks.size(), 2u);
    const std::size_t keys = run.out.find("\nОтветы\n");
    // The solutions part must begin with the heading "Решения", then "Вариант 1", then the first
    // task's line exactly as numbered in the sheet.
    const std::size_t solutions = run.out.find("\nРешения\nВариант 1\n" + tasks[0] + "\n");
    ASSERT_NE(keys, std::string::npos);
    ASSERT_NE(solutions, std::string::npos) << run.out;
    // The keys come before the solutions.
    EXPECT_LT(keys, solutions);
    EXPECT_NE(run.out.find("\n" + tasks[1] + "\n", solutions), std::string::npos);
    // Each solution ends with its answer, the key of its task.
    const std::vector<std::string> key = Block(Lines(run.out.substr(keys)), "Вариант 1");
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // The search starts at `solutions`, so the answer line is found in a solution, not in the
        // keys part.
        EXPECT_NE(run.out.find("\nОтвет: " + Unnumbered(key[i]) + "\n", solutions),
                  std::string::npos)
            << key[i];
    }
    // A biquadratic task's solution brings in the substitution x² = t, and that text must appear.
    EXPECT_NE(run.out.find("Пусть x² = t"), std::string::npos);

    const ProgramRun html =
        RunProgram({"--worksheet", "biquadratic,product", "--seed", "3", "--solutions", "--html"});
    ASSERT_EQ(html.status, 0) << html.err;
    // find and rfind give the same position only when "<html" occurs at most once.
    EXPECT_EQ(html.out.find("<html"), html.out.rfind("<html"));
    EXPECT_NE(html.out.find("Вариант 1"), std::string::npos);
    EXPECT_NE(html.out.find("Решения"), std::string::npos);
}

// The text of one page of a PDF, as poppler's pdftotext reads it.
std::string PageText(const std::string& pdf, int page) {
    // With -f and -l set to the same number, pdftotext extracts one page. "-" sends its text to
    // standard output, which is read here through the pipe.
    const std::string command = "pdftotext -layout -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " '" + pdf + "' -";
    std::string text;
    // If pdftotext gives nothing, the text is empty and the page checks below fail rather than
    // pass.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            text.append(buffer, read);
        }
        pclose(pipe);
    }
    return text;
}

// Three variants take pages 1 to 3. Page 4 holds the keys and page 5 begins the solutions.
TEST(WorksheetCommand, PdfHasAPagePerVariantThenTheKeysThenTheSolutions) {
    const testing::TemporaryFolder folder;
    const std::string pdf = folder.path() + "/test.pdf";
    const ProgramRun run = RunProgram({"--worksheet", "full,inequality", "--variants", "3",
                                       "--seed", "5", "--solutions", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    ASSERT_TRUE(testing::ReadFile(pdf).starts_with("%PDF-"));
    // The same kinds, variant count and code without --solutions or --pdf make the same tasks in
    // the text form, whose keys are compared with the PDF's.
    const ProgramRun text =
        RunProgram({"--worksheet", "full,inequality", "--variants", "3", "--seed", "5"});
    const std::vector<std::string> lines = Lines(text.out);
    for (int variant = 1; variant <= 3; ++variant) {
        const std::string page = PageText(pdf, variant);
        const std::string heading = "Вариант " + std::to_string(variant);
        EXPECT_NE(page.find("Фамилия, имя"), std::string::npos) << variant;
        EXPECT_NE(page.find(heading), std::string::npos) << page;
        EXPECT_NE(page.find("Код листа: 5"), std::string::npos) << page;
        for (int other = 1; other <= 3; ++other) {
            if (other != variant) {
                EXPECT_EQ(page.find("Вариант " + std::to_string(other)), std::string::npos);
            }
        }
        // A variant page carries no "Ответ", so the answers appear only from the keys page on.
        EXPECT_EQ(page.find("Ответ"), std::string::npos) << page;
    }
    const std::string keys = PageText(pdf, 4);
    EXPECT_NE(keys.find("Ответы"), std::string::npos) << keys;
    EXPECT_EQ(keys.find("Решения"), std::string::npos) << keys;
    // The keys' lines are the text form's (the roots of an equation, which pdftotext gives back
    // as written; it drops the sign ∪ of an interval's answer).
    const std::string answers = text.out.substr(text.out.find("Ответы"));
    const std::vector<std::string> key = Block(Lines(answers), "Вариант 3");
    // "full,inequality" gives two tasks per variant. Only key[0], the full equation's roots, is
    // looked for on the page.
    ASSERT_EQ(key.size(), 2u);
    EXPECT_NE(keys.find(Unnumbered(key[0])), std::string::npos) << key[0] << "\n" << keys;
    // The solutions start on the page after the keys, page 5.
    EXPECT_NE(PageText(pdf, 5).find("Решения"), std::string::npos);

    // The picture: all of it on one sheet, to standard output.
    const ProgramRun png = RunProgram({"--worksheet", "full", "--seed", "5", "--png", "-"});
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_TRUE(png.out.starts_with("\x89PNG\r\n\x1a\n"));
}

TEST(WorksheetCommand, UsageErrorsExitWith2) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The last case asks for 30 vieta tasks in each of 100 variants: 30 × 100 = 3000, the number
    // its message names.
    const Case cases[] = {
        {{"--worksheet", "full,square"},
         "неизвестный вид заданий «square»; виды: full, incomplete, vieta, brackets, "
         "biquadratic, substitution, product, fractional, inequality, intervals."},
        {{"--worksheet", "full:0"}, "число заданий «0» у вида «full» — от 1 до 30."},
        {{"--worksheet", "full", "--variants", "0"}, "число вариантов «0» — от 1 до 100."},
        {{"--worksheet", "full", "--variants", "101"}, "число вариантов «101» — от 1 до 100."},
        {{"--worksheet", "full", "--variants", "3x"}, "число вариантов «3x» — от 1 до 100."},
        {{"--worksheet", "full", "--roots", "natural"},
         "неизвестный вид корней «natural»; виды: whole, rational, any."},
        {{"--worksheet", "full", "--seed", "-1"}, "код листа «-1» — целое неотрицательное число."},
        {{"--worksheet", "full", "--seed", "18446744073709551616"},
         "код листа «18446744073709551616» — целое неотрицательное число."},
        {{"--worksheet", "full", "--worksheet", "vieta"},
         "параметр --worksheet можно указать только один раз."},
        {{"--worksheet", "full", "--parts", "all"}, "параметр --parts с --worksheet не действует."},
        {{"--worksheet", "full", "--svg", "a.svg"}, "параметр --svg с --worksheet не действует."},
        {{"--worksheet", "full", "--solve", "x^2 = 4"},
         "параметр --solve с --worksheet не действует."},
        {{"--worksheet", "full", "x^2 = 4"},
         "лишний аргумент «x^2 = 4»: виды заданий пишут сразу после --worksheet, через запятую."},
        {{"--worksheet", "full", "--html", "--pdf", "a.pdf"},
         "--html и --pdf, --png или --svg вместе не указывают: страница записывается в файл."},
        {{"--solve", "x^2 = 4", "--seed", "3"},
         "параметр --seed действует только вместе с --worksheet."},
        {{"--variants", "3"}, "параметр --variants действует только вместе с --worksheet."},
        // More different tasks than the kind has: refused, not searched for without end.
        {{"--worksheet", "vieta:30", "--variants", "100", "--seed", "1"},
         "не удалось составить 3000 разных заданий вида «vieta»; уменьшите число вариантов или "
         "заданий."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ProgramRun run = RunProgram(c.arguments);
        // Every usage error exits with status 2 and writes nothing to standard output.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Every case ends its error output with the help hint, except the vieta:30 case, whose
        // message stands alone.
        const std::string help =
            c.arguments.front() == "--worksheet" && c.arguments[1] == "vieta:30"
                ? ""
                : "Справка: morvela --help\n";
        EXPECT_EQ(run.err, "morvela: " + c.message + "\n" + help);
    }
}

TEST(WorksheetCommand, HelpAndManualListTheKindsOfTheTable) {
    const ProgramRun help = RunProgram({"--help"});
    const std::string manual = testing::ReadFile(MORVELA_MANUAL);
    // For each kind in the table, the help must show the name indented two spaces at the start of
    // a line and followed by a space, and its title followed by ": ". The manual must have a ".B
    // name" line.
    for (const worksheet::KindRow& row : worksheet::kKinds) {
        EXPECT_NE(help.out.find("\n  " + std::string(row.name) + " "), std::string::npos)
            << row.name;
        EXPECT_NE(help.out.find(std::string(row.title) + ": "), std::string::npos) << row.title;
        EXPECT_NE(manual.find("\n.B " + std::string(row.name) + "\n"), std::string::npos)
            << row.name;
    }
    // For each kind of roots, the manual must have a ".B name" line, and the help must show the
    // name followed by " — ".
    for (const worksheet::RootsRow& row : worksheet::kRootsKinds) {
        EXPECT_NE(manual.find("\n.B " + std::string(row.name) + "\n"), std::string::npos);
        EXPECT_NE(help.out.find(std::string(row.name) + " — "), std::string::npos) << row.name;
    }
}

}  // namespace
}  // namespace morvela::app
