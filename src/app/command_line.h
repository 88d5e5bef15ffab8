// The program's command line: one table of its options, and what a given command line asks for.
// A command line with none of the table's options starts the window as before, every argument
// left to Qt (its own -platform, -style, …); one plain argument left after Qt's own is an
// equation to open the notebook window on. With an option of the table the whole command line is
// read strictly by QCommandLineParser, and nothing needs a display.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app_texts.h"

namespace morvela::app {

enum class OptionId { Help, Version, Solve, Html, Pdf, Png };

struct OptionRow {
    OptionId id;
    std::string_view shortName;  // "h", or empty
    std::string_view longName;   // "help"
    std::string_view valueName;  // empty for a switch
    std::string_view description;
};

// Every option the program reads; the help lists them in this order.
inline constexpr std::array kOptions{
    OptionRow{OptionId::Help, "h", "help", "", texts::kOptionHelp},
    OptionRow{OptionId::Version, "v", "version", "", texts::kOptionVersion},
    OptionRow{OptionId::Solve, "", "solve", texts::kValueEquation, texts::kOptionSolve},
    OptionRow{OptionId::Html, "", "html", "", texts::kOptionHtml},
    OptionRow{OptionId::Pdf, "", "pdf", texts::kValueFile, texts::kOptionPdf},
    OptionRow{OptionId::Png, "", "png", texts::kValueFile, texts::kOptionPng},
};

// What the program does.
enum class Mode { Window, Help, Version, Solve, Pages, UsageError };

// A file the page of the equation is written to (Mode::Pages).
struct PageOutput {
    enum class Format { Pdf, Png };
    Format format = Format::Pdf;
    std::string path;
};

struct Command {
    Mode mode = Mode::Window;
    std::string equation;  // Solve: the equation, or "-" for one per line of standard input
    bool html = false;     // Solve: HTML instead of plain text
    std::vector<PageOutput> pages;  // Pages: the files, PDF ones first
    std::string error;              // UsageError: what is wrong, one Russian sentence
};

// The exit statuses of the commands without a window (the window returns Qt's).
enum ExitStatus {
    kEveryEquationRead = 0,
    kSomeEquationNotRead = 1,
    kUsageError = 2,
    kOutputFailed = 3,  // standard output, or a page's file, could not be written
};

Command ReadCommandLine(int argc, char** argv);

// The help text, built from the options table.
std::string HelpText();

}  // namespace morvela::app
