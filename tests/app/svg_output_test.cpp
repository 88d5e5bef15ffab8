// The task's pictures written as SVG by --svg: the very document the page in the browser shows
// for the same task (the same writer, no Qt), valid XML; two pictures one under the other in one
// document; a task without a picture refused with nothing written; the files of one command
// written all or none.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app_texts.h"
#include "page_json.h"
#include "program_run.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::app {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

// The page's switches as the command line's defaults are: the graph on, and the parts named.
std::uint32_t PageParts(const std::vector<std::string_view>& names) {
    std::uint32_t parts = 1u << writeup::kOptionalParts.size();  // the graph
    for (std::size_t i = 0; i < writeup::kOptionalParts.size(); ++i) {
        if (std::ranges::find(names, writeup::kOptionalParts[i].name) != names.end()) {
            parts |= 1u << i;
        }
    }
    return parts;
}

// The SVG documents the page shows for the task, in order.
std::vector<std::string> PagePictures(const std::string& task,
                                      const std::vector<std::string_view>& parts = {}) {
    const QJsonObject page =
        QJsonDocument::fromJson(QByteArray::fromStdString(web::PageJson(task, PageParts(parts))))
            .object();
    EXPECT_TRUE(page["ok"].toBool()) << task;
    std::vector<std::string> pictures;
    for (const QJsonValue line : page["lines"].toArray()) {
        if (line.toObject().contains("svg")) {
            pictures.push_back(line.toObject()["svg"].toString().toStdString());
        }
    }
    return pictures;
}

// What an XML reader finds in an SVG document: its texts and titles in order, or the reader's
// error.
struct ReadSvg {
    std::string error;
    QString root;
    QString rootNamespace;
    std::vector<std::string> texts;
    std::vector<std::string> titles;
};

ReadSvg Read(const std::string& document) {
    ReadSvg read;
    QXmlStreamReader reader(QByteArray::fromStdString(document));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (read.root.isEmpty()) {
            read.root = reader.name().toString();
            read.rootNamespace = reader.namespaceUri().toString();
        } else if (reader.name() == QLatin1String("text")) {
            read.texts.push_back(reader.readElementText().toStdString());
        } else if (reader.name() == QLatin1String("title")) {
            read.titles.push_back(reader.readElementText().toStdString());
        }
    }
    if (reader.hasError()) {
        read.error = reader.errorString().toStdString();
    }
    return read;
}

void ExpectValidSvg(const ReadSvg& read) {
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.root, QStringLiteral("svg"));
    EXPECT_EQ(read.rootNamespace, QStringLiteral("http://www.w3.org/2000/svg"));
}

// One picture: the file is the page's picture byte for byte, and it holds the labels.
TEST(SvgOutput, OnePictureIsThePagesPicture) {
    const struct {
        std::string task;
        std::vector<std::string> someTexts;  // labels the picture must hold
    } cases[] = {
        {"x^2 - 5x + 6 = 0", {"x", "y", "2", "3"}},
        {"-x^2 + 4 > 0", {"x", "y", "−2", "2"}},
        {"(x - 1)(x + 3)(x - 5) <= 0", {"−3", "1", "5", "x"}},
        {"x^4 - 5x^2 + 4 = 0", {"x", "y", "−2", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        const ProgramRun run = RunProgram({"--solve", c.task, "--svg", "-"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> page = PagePictures(c.task);
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(run.out, page.front());
        const ReadSvg read = Read(run.out);
        ExpectValidSvg(read);
        for (const std::string& text : c.someTexts) {
            EXPECT_NE(std::ranges::find(read.texts, text), read.texts.end()) << text;
        }
    }
}

// Two pictures (the parabola and, asked for, the interval method's number line): one document,
// the page's two pictures' texts in the page's order, each picture's title kept and the
// document's theirs joined.
TEST(SvgOutput, TwoPicturesOneUnderTheOther) {
    const std::string task = "x^2 - 5x + 6 > 0";
    const ProgramRun run = RunProgram({"--solve", task, "--parts", "intervals", "--svg", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> page = PagePictures(task, {"intervals"});
    ASSERT_EQ(page.size(), 2u);
    const ReadSvg read = Read(run.out);
    ExpectValidSvg(read);
    std::vector<std::string> texts;
    std::vector<std::string> titles = {""};
    for (const std::string& picture : page) {
        const ReadSvg its = Read(picture);
        texts.insert(texts.end(), its.texts.begin(), its.texts.end());
        ASSERT_EQ(its.titles.size(), 1u);
        titles.front() += (titles.front().empty() ? "" : ". ") + its.titles.front();
        titles.push_back(its.titles.front());
    }
    EXPECT_EQ(read.texts, texts);
    EXPECT_EQ(read.titles, titles);
    EXPECT_NE(std::ranges::find(titles, "Числовая прямая"), titles.end());
    EXPECT_NE(std::ranges::find(titles, "График функции"), titles.end());
}

TEST(SvgOutput, ATaskWithoutAPictureWritesNothing) {
    const testing::TemporaryFolder folder;
    const std::string svg = folder.path() + "/graph.svg";
    const std::string pdf = folder.path() + "/page.pdf";
    for (const std::vector<std::string>& files :
         {std::vector<std::string>{"--svg", svg}, {"--pdf", pdf, "--svg", svg}}) {
        std::vector<std::string> arguments{"--solve", "1/(x - 2) = x"};
        arguments.insert(arguments.end(), files.begin(), files.end());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "morvela: " + std::string(texts::kNoPicture) + "\n");
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

// With the page's files: all written, or, when one cannot be, none.
TEST(SvgOutput, WithThePagesAllOrNone) {
    const testing::TemporaryFolder folder;
    const std::string svg = folder.path() + "/graph.svg";
    const std::string png = folder.path() + "/page.png";
    const ProgramRun both = RunProgram({"--solve", "x^2 = 4", "--png", png, "--svg", svg});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(testing::ReadFile(svg), PagePictures("x^2 = 4").front());
    EXPECT_TRUE(testing::ReadFile(png).starts_with("\x89PNG"));

    const testing::TemporaryFolder other;
    const std::string missing = other.path() + "/no such folder/graph.svg";
    const ProgramRun failed =
        RunProgram({"--solve", "x^2 = 4", "--pdf", other.path() + "/page.pdf", "--svg", missing});
    EXPECT_EQ(failed.status, 3);
    EXPECT_TRUE(failed.err.starts_with("morvela: Не удалось записать файл «" + missing + "».\n"))
        << failed.err;
    EXPECT_TRUE(std::filesystem::is_empty(other.path()));
}

}  // namespace
}  // namespace morvela::app
