// Standard input of «--solve -» read with bounded memory: the line reader on its own, with blocks
// and bounds small enough that every line crosses them, and the program on lines past the cap,
// on a stream of megabytes without a newline (its peak memory measured against a small input's),
// and on a stream that fails in the middle of a line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "line_reader.h"
#include "program_run.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::app {
namespace {

using testing::ProgramRun;
using testing::RunOptions;
using testing::RunProgram;

// A stream with `bytes` in it.
std::FILE* StreamOf(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

std::vector<InputLine> AllLines(LineReader& reader) {
    std::vector<InputLine> lines;
    InputLine line;
    while (reader.Next(line)) {
        lines.push_back(line);
    }
    return lines;
}

struct Expected {
    std::string text;
    bool cut;
};

TEST(LineReader, BlocksAndBoundsCrossedAnywhere) {
    // Lines of 0 to 9 bytes, «\r\n» and a last line without a newline, read in blocks of 1 to 4
    // bytes with 5 bytes held: every line end and every bound falls inside and across blocks.
    const std::string input = "ab\ncdefghi\r\n\r\n12345\n123456\nxyz\r\nlast";
    const std::vector<Expected> expected{{"ab", false},    {"cdefg", true}, {"", false},
                                         {"12345", false}, {"12345", true}, {"xyz", false},
                                         {"last", false}};
    for (std::size_t block = 1; block <= 4; ++block) {
        SCOPED_TRACE(block);
        std::FILE* in = StreamOf(input);
        LineReader reader(in, 5, block);
        const std::vector<InputLine> lines = AllLines(reader);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, expected[i].text) << i;
            EXPECT_EQ(lines[i].cut, expected[i].cut) << i;
            EXPECT_EQ(lines[i].number, i + 1);
        }
        EXPECT_FALSE(reader.Failed());
        std::fclose(in);
    }
}

TEST(LineReader, EmptyStreamAndFinalNewline) {
    for (const char* input : {"", "x\n"}) {
        std::FILE* in = StreamOf(input);
        LineReader reader(in);
        EXPECT_EQ(AllLines(reader).size(), std::strlen(input) == 0 ? 0u : 1u) << input;
        std::fclose(in);
    }
}

#ifdef __GLIBC__
// A stream that gives `bytes` and then fails, as a disk or a pipe's writer may.
struct FailingSource {
    std::string bytes;
    std::size_t at = 0;
};

ssize_t ReadThenFail(void* cookie, char* buffer, std::size_t size) {
    auto* source = static_cast<FailingSource*>(cookie);
    if (source->at == source->bytes.size()) {
        errno = EIO;
        return -1;
    }
    const std::size_t n = std::min(size, source->bytes.size() - source->at);
    std::memcpy(buffer, source->bytes.data() + source->at, n);
    source->at += n;
    return static_cast<ssize_t>(n);
}

// The lines before the error are given; the line the error cut short is not, since solving
// «x^2 - 4» of «x^2 - 4 = 9» would answer another equation.
TEST(LineReader, ALineCutShortByAnErrorIsNotGiven) {
    FailingSource source{"x^2 = 1\nx^2 - 4"};
    std::FILE* in = fopencookie(&source, "r", {ReadThenFail, nullptr, nullptr, nullptr});
    ASSERT_NE(in, nullptr);
    LineReader reader(in, kHeldLineBytes, 4);
    const std::vector<InputLine> lines = AllLines(reader);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "x^2 = 1");
    EXPECT_TRUE(reader.Failed());
    std::fclose(in);
}
#endif

std::string TooLong(std::string_view start) {
    return "Строка «" + std::string(start) +
           "…» слишком длинная: в уравнении может быть не больше 1000 знаков.";
}

std::string PlainSolution(std::string_view text) {
    writeup::WriteupOptions options;
    options.graph = false;
    auto typed = writeup::ComposeTypedEquation(text, options);
    EXPECT_TRUE(std::holds_alternative<writeup::TypedSolution>(typed)) << text;
    return writeup::RenderPlainText(std::get<writeup::TypedSolution>(typed).solution);
}

// Lines past the cap in the middle of a batch: each refused with its number, the lines after it
// solved. A line of 1001 characters is refused as one of megabytes is, blank or not.
TEST(BatchInput, LinesPastTheCapAreRefusedAndTheRestSolved) {
    const std::string input = "x^2 = 4\n" + std::string(5 << 20, '1') + "\n" +
                              std::string(1001, ' ') + "\n" + std::string(1000, ' ') + "\n" +
                              "x^2 = 9\n";
    const ProgramRun run = RunProgram({"--solve", "-"}, {.input = input});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "morvela: строка 2: " + TooLong(std::string(24, '1')) +
                           "\nmorvela: строка 3: " + TooLong("") + "\n");
    EXPECT_EQ(run.out, "№ 1\n" + PlainSolution("x^2 = 4") + "\n№ 5\n" + PlainSolution("x^2 = 9"));
}

// Megabytes without a newline: refused from their start, in memory that does not grow with them.
TEST(BatchInput, AStreamWithoutNewlineIsReadInBoundedMemory) {
    const testing::TemporaryFolder folder;
    const std::string stream = folder.path() + "/stream";
    {
        std::FILE* file = std::fopen(stream.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string block(1 << 20, '7');
        for (int i = 0; i < 64; ++i) {
            std::fwrite(block.data(), 1, block.size(), file);
        }
        std::fclose(file);
    }
    const ProgramRun small = RunProgram({"--solve", "-"}, {.input = std::string(4000, '7')});
    const ProgramRun large = RunProgram({"--solve", "-"}, {.inputPath = stream});
    EXPECT_EQ(large.status, 1);
    EXPECT_EQ(large.err, "morvela: строка 1: " + TooLong(std::string(24, '7')) + "\n");
    EXPECT_EQ(large.err, small.err);
    // A stream held whole would add its 64 MiB at least.
    RecordProperty("peak_kib_4000_bytes", std::to_string(small.peakKiB));
    RecordProperty("peak_kib_64_mib", std::to_string(large.peakKiB));
    EXPECT_LT(large.peakKiB - small.peakKiB, 8 * 1024)
        << "peak " << large.peakKiB << " KiB against " << small.peakKiB << " KiB";
}

}  // namespace
}  // namespace morvela::app
