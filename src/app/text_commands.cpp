#include "text_commands.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "app_texts.h"
#include "solver/equation/written_line.h"
#include "solver/writeup/html_text.h"
#include "solver/writeup/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::app {
namespace {

using texts::Fill;

// Standard output through one buffer, so that a long batch is written in large blocks.
class Output {
  public:
    void Write(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kBlock) {
            Flush();
        }
    }
    // Whether everything was written.
    bool Finish() {
        Flush();
        return !failed_ && std::fflush(stdout) == 0 && !std::ferror(stdout);
    }

  private:
    static constexpr std::size_t kBlock = 1 << 16;

    void Flush() {
        if (!buffer_.empty() &&
            std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) {
            failed_ = true;
        }
        buffer_.clear();
    }

    std::string buffer_;
    bool failed_ = false;
};

void Message(std::string_view text) {
    const std::string line = std::string(texts::kMessagePrefix) + std::string(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string NumberText(std::size_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The school write-up's parts as the program's defaults have them, but for the graph: a text
// has no picture.
writeup::WriteupOptions TextOptions() {
    writeup::WriteupOptions options;
    options.graph = false;
    return options;
}

int SolveOne(const Command& command, Output& out) {
    auto typed = writeup::ComposeTypedEquation(command.equation, TextOptions());
    if (const auto* error = std::get_if<equation::ReadError>(&typed)) {
        Message(error->message);
        return kSomeEquationNotRead;
    }
    const writeup::WorkedSolution& solution = std::get<writeup::TypedSolution>(typed).solution;
    out.Write(command.html ? writeup::RenderHtml(solution) : writeup::RenderPlainText(solution));
    return kEveryEquationRead;
}

// One equation per line; blank lines are skipped, a line that does not read is reported with its
// number and skipped. Each solution comes under «№ N», N the number of its line, and in plain
// text an empty line stands between two solutions.
int SolveEach(std::istream& in, bool html, Output& out) {
    const writeup::WriteupOptions options = TextOptions();
    int status = kEveryEquationRead;
    bool first = true;
    if (html) {
        out.Write(writeup::HtmlDocumentStart(texts::kBatchTitle));
    }
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (equation::WrittenLine(line).empty()) {
            continue;
        }
        auto typed = writeup::ComposeTypedEquation(line, options);
        if (const auto* error = std::get_if<equation::ReadError>(&typed)) {
            Message(Fill(texts::kLineMessage, {NumberText(number), error->message}));
            status = kSomeEquationNotRead;
            continue;
        }
        const writeup::WorkedSolution& solution = std::get<writeup::TypedSolution>(typed).solution;
        const std::string heading = Fill(texts::kSolutionNumber, {NumberText(number)});
        if (html) {
            out.Write(writeup::HtmlLines(
                {{writeup::LineRole::Heading, {writeup::TextRun(heading)}, std::nullopt}}));
            out.Write(writeup::HtmlLines(solution.lines));
        } else {
            out.Write(first ? heading + "\n" : "\n" + heading + "\n");
            out.Write(writeup::RenderPlainText(solution));
        }
        first = false;
    }
    if (html) {
        out.Write(writeup::HtmlDocumentEnd());
    }
    return status;
}

}  // namespace

int RunTextCommand(const Command& command, std::string_view version) {
    Output out;
    int status = kEveryEquationRead;
    switch (command.mode) {
        case Mode::Help:
            out.Write(HelpText());
            break;
        case Mode::Version:
            out.Write(Fill(texts::kVersionLine, {version}));
            break;
        case Mode::UsageError:
            Message(command.error);
            std::fwrite(texts::kSeeHelp.data(), 1, texts::kSeeHelp.size(), stderr);
            return kUsageError;
        case Mode::Solve:
            if (command.equation == "-") {
                std::ios::sync_with_stdio(false);
                status = SolveEach(std::cin, command.html, out);
            } else {
                status = SolveOne(command, out);
            }
            break;
        case Mode::Window:
        case Mode::Pages:
            break;  // not text commands: main runs them
    }
    if (!out.Finish()) {
        Message(texts::kOutputFailed);
        return kOutputFailed;
    }
    return status;
}

}  // namespace morvela::app
