// The page written without a window: to standard output for «-», to a file whose name is not
// UTF-8 under exactly that name, with nothing of Qt's on standard error when it works, and with
// Qt's messages, each marked as the program's, when a file cannot be written.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_run.h"

namespace morvela::app {
namespace {

using testing::ProgramRun;
using testing::RunOptions;
using testing::RunProgram;

bool IsPdf(const std::string& bytes) {
    return bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos;
}

bool IsPng(const std::string& bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.find("IEND") != std::string::npos;
}

// The names in a folder, as the system has them.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(dir);
    }
    return names;
}

TEST(PageOutput, DashIsStandardOutput) {
    const testing::TemporaryFolder folder;
    const ProgramRun pdf = RunProgram({"--solve", "x^2 - 4 = 0", "--pdf", "-"});
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.err, "");
    EXPECT_TRUE(IsPdf(pdf.out));

    const std::string png = folder.path() + "/page.png";
    const ProgramRun both = RunProgram({"--solve", "x^2 - 4 = 0", "--png", "-", "--pdf", png});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_TRUE(IsPng(both.out));
    EXPECT_TRUE(IsPdf(testing::ReadFile(png)));
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"page.png"});

    const ProgramRun full =
        RunProgram({"--solve", "x^2 - 4 = 0", "--pdf", "-"}, {.outputPath = "/dev/full"});
    EXPECT_EQ(full.status, 3);
    EXPECT_TRUE(full.err.starts_with("morvela: решение не удалось записать.\n")) << full.err;
}

// The name's bytes reach the system unchanged, whatever encoding they are in (here Latin-1 and
// Windows-1251), and nothing else is left beside the file.
TEST(PageOutput, FileNamesArePassedByteForByte) {
    const testing::TemporaryFolder folder;
    const std::vector<std::string> names{"r\xe9sum\xe9.pdf", "\xf0\xe5\xf8\xe5\xed\xe8\xe5.png",
                                         "решение.pdf"};
    std::vector<std::string> arguments{"--solve", "x^2 - 5x + 6 = 0"};
    for (const std::string& name : names) {
        arguments.push_back(name.ends_with(".pdf") ? "--pdf" : "--png");
        arguments.push_back(folder.path() + "/" + name);
    }
    const ProgramRun run = RunProgram(arguments, {.locale = "C"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> written = NamesIn(folder.path());
    std::sort(written.begin(), written.end());
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(IsPdf(testing::ReadFile(folder.path() + "/" + names[0])));
    EXPECT_TRUE(IsPng(testing::ReadFile(folder.path() + "/" + names[1])));
}

// Qt warns about the missing XDG_RUNTIME_DIR on this path; it does not reach the user unless the
// command fails, and then every line is marked as the program's.
TEST(PageOutput, QtsMessagesOnlyWhenAFileCannotBeWritten) {
    const testing::TemporaryFolder folder;
    const RunOptions noRuntimeDir{.environment = {"XDG_RUNTIME_DIR="}};
    const ProgramRun written =
        RunProgram({"--solve", "x^2 = 4", "--pdf", folder.path() + "/a.pdf"}, noRuntimeDir);
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.err, "");

    const std::string missing = folder.path() + "/no such folder/b.pdf";
    const ProgramRun failed = RunProgram({"--solve", "x^2 = 4", "--pdf", missing}, noRuntimeDir);
    EXPECT_EQ(failed.status, 3);
    EXPECT_TRUE(failed.err.starts_with("morvela: Не удалось записать файл «" + missing + "».\n"))
        << failed.err;
    std::size_t start = 0;
    for (std::size_t end; (end = failed.err.find('\n', start)) != std::string::npos;
         start = end + 1) {
        EXPECT_TRUE(failed.err.substr(start).starts_with("morvela: ")) << failed.err;
    }
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"a.pdf"});
}

// A file given by a symbolic link: the link stays, its target gets the page and keeps its mode.
TEST(PageOutput, SymbolicLinkKeepsLinkAndMode) {
    const testing::TemporaryFolder folder;
    const std::string target = folder.path() + "/target.pdf";
    const std::string link = folder.path() + "/link.pdf";
    const ProgramRun made = RunProgram({"--solve", "x^2 - 1 = 0", "--pdf", target});
    EXPECT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(symlink("target.pdf", link.c_str()), 0);
    const std::string before = testing::ReadFile(target);
    const ProgramRun run = RunProgram({"--solve", "x^2 - 4 = 0", "--pdf", link});
    EXPECT_EQ(run.status, 0) << run.err;
    struct stat status {};
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(stat(link.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    const std::string after = testing::ReadFile(target);
    EXPECT_TRUE(IsPdf(after));
    EXPECT_TRUE(after != before) << "the target was not written";
    std::vector<std::string> names = NamesIn(folder.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link.pdf", "target.pdf"}));
}

// A name of NAME_MAX bytes: the new file beside it has a shorter one.
TEST(PageOutput, LongestFileName) {
    const testing::TemporaryFolder folder;
    const std::string name = std::string(251, 'a') + ".png";
    const ProgramRun run = RunProgram({"--solve", "x^2 = 4", "--png", folder.path() + "/" + name});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(IsPng(testing::ReadFile(folder.path() + "/" + name)));
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{name});
}

// The pages of one command are written all or none: a file that cannot be written, or standard
// output on a full disk, leaves the other files as they were.
TEST(PageOutput, PagesAllOrNone) {
    const testing::TemporaryFolder folder;
    const std::string pdf = folder.path() + "/a.pdf";
    const std::string missing = folder.path() + "/no such folder/b.png";
    const ProgramRun unwritable =
        RunProgram({"--solve", "x^2 = 4", "--pdf", pdf, "--png", missing});
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_TRUE(
        unwritable.err.starts_with("morvela: Не удалось записать файл «" + missing + "».\n"))
        << unwritable.err;
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{});

    const ProgramRun full =
        RunProgram({"--solve", "x^2 = 4", "--pdf", pdf, "--png", "-"}, {.outputPath = "/dev/full"});
    EXPECT_EQ(full.status, 3);
    EXPECT_TRUE(full.err.starts_with("morvela: решение не удалось записать.\n")) << full.err;
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{});
}

// A PDF without the moment it was made, which is all that tells two of the same page apart.
std::string Undated(std::string pdf) {
    const std::size_t date = pdf.find("/CreationDate (");
    if (date != std::string::npos) {
        pdf.erase(date, pdf.find(')', date) - date);
    }
    return pdf;
}

// Every task of standard input on one page: the page of the same tasks given on one line, blank
// lines left out, Windows line ends read too; more than the first task's page.
// Qt writes a PDF's fonts in the order of a hash table seeded afresh in each process: with the
// seed fixed, two runs write the same bytes but the date.
const std::vector<std::string> kSameFontOrder{"QT_HASH_SEED=0"};

TEST(PageOutput, EveryTaskOfStandardInputOnOnePage) {
    const ProgramRun tasks =
        RunProgram({"--solve", "-", "--pdf", "-", "--parts", "vieta-check"},
                   {.input = "x^2 - 1 = 0\n\n  \nx^2 - 5x + 6 > 0; 2x = 4\r\n(x - 1)(x + 3) = 12",
                    .environment = kSameFontOrder});
    EXPECT_EQ(tasks.status, 0) << tasks.err;
    EXPECT_EQ(tasks.err, "");
    ASSERT_TRUE(IsPdf(tasks.out));
    const ProgramRun line =
        RunProgram({"--solve", "x^2 - 1 = 0; x^2 - 5x + 6 > 0; 2x = 4; (x - 1)(x + 3) = 12",
                    "--pdf", "-", "--parts", "vieta-check"},
                   {.environment = kSameFontOrder});
    EXPECT_EQ(line.status, 0) << line.err;
    EXPECT_EQ(Undated(tasks.out), Undated(line.out));
    const ProgramRun first =
        RunProgram({"--solve", "x^2 - 1 = 0", "--pdf", "-", "--parts", "vieta-check"});
    EXPECT_NE(Undated(tasks.out), Undated(first.out));
    EXPECT_GT(tasks.out.size(), first.out.size());
}

// A task of standard input that does not read is named by its number, and nothing is written.
TEST(PageOutput, StandardInputWithATaskThatDoesNotRead) {
    const testing::TemporaryFolder folder;
    const std::string pdf = folder.path() + "/tasks.pdf";
    const struct {
        std::string input;
        std::string message;
    } cases[] = {
        {"x = 1\n\nx^^2 = 1\n2x = 4\n",
         "Задание № 2: Показатель степени в «x^^» должен быть целым числом от 1 до 9."},
        {"x = 1; x = = 2\n",
         "Задание № 2: Знак «=» в уравнении должен быть один, а здесь их "
         "больше: «= =»."},
        {"", "Уравнение не записано: строка пустая."},
        {"\n ; \n", "Уравнение не записано: строка пустая."},
        {"x = 1\n" + std::string(5000, '1') + "x = 2\n",
         "строка 2: Строка «" + std::string(20, '1')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 30));
        const ProgramRun run = RunProgram({"--solve", "-", "--pdf", pdf}, {.input = c.input});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.starts_with("morvela: " + c.message)) << run.err;
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{});
    }
    // Past the number of tasks a page takes.
    std::string many;
    for (int i = 0; i < 101; ++i) {
        many += "x = " + std::to_string(i) + "\n";
    }
    const ProgramRun run = RunProgram({"--solve", "-", "--pdf", pdf}, {.input = many});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "morvela: Слишком много заданий: на одной странице их может быть не больше 100.\n");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{});
}

// A text that is no equation never starts Qt; one with numbers at the reader's bounds gets its
// page like any other.
TEST(PageOutput, StatusesOfTheEquation) {
    const testing::TemporaryFolder folder;
    const ProgramRun refused = RunProgram({"--solve", "x^^2", "--pdf", folder.path() + "/a.pdf"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "morvela: Показатель степени в «x^^» должен быть целым числом от 1 до 9.\n");

    const std::string large = "(" + std::string(120, '9') + ")^9 x + x^2 = 0";
    const ProgramRun page = RunProgram({"--solve", large, "--pdf", "-"});
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_TRUE(IsPdf(page.out));
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace morvela::app
