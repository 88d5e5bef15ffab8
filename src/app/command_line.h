// The program's command line: one table of its options, one of Qt's own that the window takes,
// and what a given command line asks for. With an option of the program's table the program
// writes solutions and opens no window, but for --notebook; without one it opens the window, with
// Qt's own options passed on and at most one plain argument, the equation to open the notebook
// window on. --notebook opens the notebook window even without an equation. Any
// other argument that looks like an option is refused, in both cases: a typo never opens the
// window. An argument starting with «-» that does not look like an option («-x^2 + 4 = 0») is a
// plain one; after «--» every argument is.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app_texts.h"
#include "solver/worksheet/worksheet.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::app {

enum class OptionId {
    Help,
    Version,
    Solve,
    Parts,
    Html,
    Pdf,
    Png,
    Svg,
    Check,
    Notebook,
    Worksheet,
    Variants,
    Seed,
    Roots,
    Solutions,
};

struct OptionRow {
    OptionId id;
    std::string_view shortName;  // "h", or empty
    std::string_view longName;   // "help"
    std::string_view valueName;  // empty for a switch
    std::string_view description;
};

// Every option the program reads; the help lists them in this order. A value is given as the next
// argument, whatever it starts with, or after «=» («--solve=-x^2+4=0»).
inline constexpr std::array kOptions{
    OptionRow{OptionId::Help, "h", "help", "", texts::kOptionHelp},
    OptionRow{OptionId::Version, "v", "version", "", texts::kOptionVersion},
    OptionRow{OptionId::Solve, "", "solve", texts::kValueEquation, texts::kOptionSolve},
    OptionRow{OptionId::Parts, "", "parts", texts::kValueParts, texts::kOptionParts},
    OptionRow{OptionId::Html, "", "html", "", texts::kOptionHtml},
    OptionRow{OptionId::Pdf, "", "pdf", texts::kValueFile, texts::kOptionPdf},
    OptionRow{OptionId::Png, "", "png", texts::kValueFile, texts::kOptionPng},
    OptionRow{OptionId::Svg, "", "svg", texts::kValueFile, texts::kOptionSvg},
    OptionRow{OptionId::Check, "", "check", texts::kValueFile, texts::kOptionCheck},
    OptionRow{OptionId::Notebook, "", "notebook", "", texts::kOptionNotebook},
    OptionRow{OptionId::Worksheet, "", "worksheet", texts::kValueKinds, texts::kOptionWorksheet},
    OptionRow{OptionId::Variants, "", "variants", texts::kValueCount, texts::kOptionVariants},
    OptionRow{OptionId::Seed, "", "seed", texts::kValueCode, texts::kOptionSeed},
    OptionRow{OptionId::Roots, "", "roots", texts::kValueRoots, texts::kOptionRoots},
    OptionRow{OptionId::Solutions, "", "solutions", "", texts::kOptionSolutions},
};

// Qt's own options, which the window passes on to Qt: QGuiApplication's, QApplication's and the
// X11 platform's. Qt takes them with one dash or two; a value is the next argument, or after «=»
// where Qt reads that form too.
struct QtOptionRow {
    std::string_view name;
    bool value;
    bool joinedValue;  // «-style=fusion» as well
};

inline constexpr std::array kQtOptions{
    QtOptionRow{"platform", true, false},        QtOptionRow{"platformpluginpath", true, false},
    QtOptionRow{"platformtheme", true, false},   QtOptionRow{"plugin", true, false},
    QtOptionRow{"qwindowgeometry", true, false}, QtOptionRow{"geometry", true, false},
    QtOptionRow{"qwindowtitle", true, false},    QtOptionRow{"title", true, false},
    QtOptionRow{"qwindowicon", true, false},     QtOptionRow{"icon", true, false},
    QtOptionRow{"session", true, false},         QtOptionRow{"style", true, true},
    QtOptionRow{"stylesheet", true, true},       QtOptionRow{"qmljsdebugger", true, true},
    QtOptionRow{"display", true, false},         QtOptionRow{"name", true, false},
    QtOptionRow{"visual", true, false},          QtOptionRow{"reverse", false, false},
    QtOptionRow{"widgetcount", false, false},    QtOptionRow{"testability", false, false},
    QtOptionRow{"sync", false, false},           QtOptionRow{"nograb", false, false},
    QtOptionRow{"dograb", false, false},
};

// What the program does.
enum class Mode {
    Window,
    Help,
    Version,
    Solve,
    Pages,
    Check,
    Worksheet,
    WorksheetPages,
    UsageError
};

// A file the page of the tasks is written to (Mode::Pages); for Svg, the task's pictures alone.
struct PageOutput {
    enum class Format { Pdf, Png, Svg };
    Format format = Format::Pdf;
    std::string path;  // the argument's bytes as given; "-" for standard output
};

struct Command {
    Mode mode = Mode::Window;
    // Solve and Pages: the equation, or "-" for standard input (Solve: one equation a line;
    // Pages: every task of it on one page). Its bytes as given, but for Windows, where they are
    // converted from the system's code page to UTF-8.
    std::string equation;
    bool html = false;              // Solve: HTML instead of plain text
    writeup::WriteupOptions parts;  // Solve and Pages: the optional parts asked for by --parts
    std::vector<PageOutput> pages;  // Pages: the files, in the order given
    std::string checkFile;          // Check: the pupil's solution, or "-" for standard input
    // Worksheet and WorksheetPages (with `pages`): the sheet asked for; its seed is chosen when the
    // sheet is made unless --seed gave one.
    worksheet::Request sheet;
    bool seedGiven = false;
    bool solutions = false;  // each task's model solution after the keys
    // Window: what Qt gets after the program's name: its own options with their values, then the
    // equation when one was given («--» left out).
    std::vector<std::string> windowArguments;
    bool notebook = false;  // Window: the notebook window opened too, empty without an equation
    std::string error;      // UsageError: what is wrong, one Russian sentence
    std::string hint;       // UsageError: a line of advice, or empty
};

Command ReadCommandLine(int argc, char** argv);

}  // namespace morvela::app
