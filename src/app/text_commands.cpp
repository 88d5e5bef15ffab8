#include "text_commands.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "app_texts.h"
#include "check_command.h"
#include "exit_status.h"
#include "help_text.h"
#include "line_reader.h"
#include "messages.h"
#include "sheet_request.h"
#include "solver/equation/written_line.h"
#include "solver/exact/big_number.h"
#include "solver/worksheet/sheet_text.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "solver/writeup/typed_tasks.h"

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
    bool Failed() const { return failed_; }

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

// The parts asked for, but for the graph: a text has no picture.
writeup::WriteupOptions TextOptions(const Command& command) {
    writeup::WriteupOptions options = command.parts;
    options.graph = false;
    return options;
}

// A line of nothing but blanks is skipped, unless it has more characters than the reader takes:
// that is refused like any line past the cap.
bool Skipped(const InputLine& line) {
    return !line.cut && equation::CharacterCount(line.text) <= equation::kMaxChars &&
           equation::WrittenLine(line.text).empty();
}

// The worked solution of a text, or the status and the message (`where` before it, for a line of
// a batch) when it is refused.
struct Solved {
    std::optional<writeup::WorkedSolution> solution;
    ExitStatus status = kEverythingSolved;
};

Solved Solve(std::variant<writeup::TypedSolution, equation::ReadError> typed,
             const std::string& where) {
    if (const auto* error = std::get_if<equation::ReadError>(&typed)) {
        Message(where + error->message);
        return {std::nullopt, kSomeEquationNotRead};
    }
    auto& solved = std::get<writeup::TypedSolution>(typed);
    // How the text was read is a remark to the user, beside the page on standard error.
    for (const writeup::TypedSolution::Understood& understood : solved.understood) {
        Message(where + writeup::UnderstoodText(understood));
    }
    return {std::move(solved.solution)};
}

ExitStatus SolveOne(const Command& command, Output& out) {
    // Several tasks in the one argument are written one after another under their numbers.
    const Solved solved =
        Solve(writeup::ComposeTypedTasks(command.equation, TextOptions(command)), {});
    if (solved.solution) {
        out.Write(command.html ? writeup::RenderHtml(*solved.solution)
                               : writeup::RenderPlainText(*solved.solution));
    }
    return solved.status;
}

// One equation per line; blank lines are skipped, a line that does not read is reported with its
// number and skipped. Each solution comes under «№ N», N the number of its line, and in plain
// text an empty line stands between two solutions. Reading stops when the output fails.
ExitStatus SolveEach(std::FILE* in, const Command& command, Output& out) {
    const bool html = command.html;
    const writeup::WriteupOptions options = TextOptions(command);
    ExitStatus status = kEverythingSolved;
    bool first = true;
    if (html) {
        out.Write(writeup::HtmlDocumentStart(texts::kBatchTitle));
    }
    LineReader lines(in);
    InputLine line;
    while (!out.Failed() && lines.Next(line)) {
        if (Skipped(line)) {
            continue;
        }
        const std::string number = IntText(BigInt(line.number));
        const Solved solved = Solve(writeup::ComposeTypedEquation(line.text, options),
                                    Fill(texts::kLineMessage, {number, ""}));
        status = Worse(status, solved.status);
        if (!solved.solution) {
            continue;
        }
        const std::string heading = Fill(texts::kSolutionNumber, {number});
        if (html) {
            out.Write(writeup::HtmlLines(
                {{writeup::LineRole::Heading, {writeup::TextRun(heading)}, std::nullopt}}));
            out.Write(writeup::HtmlLines(solved.solution->lines));
        } else {
            out.Write(first ? heading + "\n" : "\n" + heading + "\n");
            out.Write(writeup::RenderPlainText(*solved.solution));
        }
        first = false;
    }
    if (lines.Failed()) {
        Message(texts::kInputFailed);
        status = Worse(status, kInputFailed);
    }
    if (html) {
        out.Write(writeup::HtmlDocumentEnd());
    }
    return status;
}

ExitStatus WriteWorksheet(const Command& command, Output& out) {
    auto sheet = worksheet::MakeSheet(SheetRequest(command));
    if (const auto* fault = std::get_if<std::string>(&sheet)) {
        Message(*fault);
        return kUsageError;
    }
    const auto& made = std::get<worksheet::Sheet>(sheet);
    out.Write(command.html ? worksheet::SheetHtml(made, command.solutions)
                           : worksheet::SheetPlainText(made, command.solutions));
    return kEverythingSolved;
}

}  // namespace

int RunTextCommand(const Command& command, std::string_view version) {
    Output out;
    ExitStatus status = kEverythingSolved;
    switch (command.mode) {
        case Mode::Help:
            out.Write(HelpText());
            break;
        case Mode::Version:
            out.Write(Fill(texts::kVersionLine, {version}));
            break;
        case Mode::UsageError:
            Message(command.error);
            std::fputs(command.hint.c_str(), stderr);
            std::fwrite(texts::kSeeHelp.data(), 1, texts::kSeeHelp.size(), stderr);
            return kUsageError;
        case Mode::Solve:
            status =
                command.equation == "-" ? SolveEach(stdin, command, out) : SolveOne(command, out);
            break;
        case Mode::Check:
            status =
                CheckSolutions(command.checkFile, [&](std::string_view text) { out.Write(text); });
            break;
        case Mode::Worksheet:
            status = WriteWorksheet(command, out);
            break;
        case Mode::Window:
        case Mode::Pages:
        case Mode::WorksheetPages:
            break;  // not text commands: main runs them
    }
    if (!out.Finish()) {
        Message(texts::kOutputFailed);
        return Worse(status, kOutputFailed);
    }
    return status;
}

}  // namespace morvela::app
