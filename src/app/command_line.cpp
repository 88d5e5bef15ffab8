/*
 * Turns `argv` into a `Command`. `ReadCommandLine` scans the arguments with `ScanArguments`, and a
 * scan fault becomes a usage error. With any option of the program's table it goes to `Strict`,
 * which tries help or version, then `WithNotebook`, `WithWorksheet`, --check and finally --solve,
 * which `WithPages` completes. Without such an option, Qt's arguments and at most one plain
 * argument become the window's arguments. A failed check returns a `Command` in `UsageError` mode
 * at once, built by `UsageError`.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "argument_scan.h"
#include "solver/exact/big_number.h"
#include "solver/writeup/typed_tasks.h"

#ifdef _WIN32
#include <QString>
#endif

namespace morvela::app {
namespace {

using texts::Fill;

std::string EquationArgument(std::string_view argument) {
#ifdef _WIN32
    // Windows gives the arguments in the system's code page; the reader reads UTF-8.
    return QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()))
        .toStdString();
#else
    // On other systems the bytes pass through unchanged.
    return std::string(argument);
#endif
}

Command UsageError(std::string error, std::string hint = {}) {
    Command command;
    command.mode = Mode::UsageError;
    command.error = std::move(error);
    command.hint = std::move(hint);
    return command;
}

// A fault of the page files: both to standard output, or one file given twice.
std::string PagesFault(const std::vector<PageOutput>& pages) {
    // Each path is compared only with the ones before it, so each pair is compared once, and the
    // first fault in the given order is the one returned.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const std::string& a = pages[i].path;
            const std::string& b = pages[j].path;
            if (a == "-" && b == "-") {
                return std::string(texts::kBothToStdout);
            }
            // The comparison is purely lexical, with no look at the disk: "out/../p.pdf" and
            // "p.pdf" both normalize to "p.pdf" and count as the same file.
            if (a != "-" && b != "-" &&
                std::filesystem::path(a).lexically_normal() ==
                    std::filesystem::path(b).lexically_normal()) {
                return Fill(texts::kSamePathTwice, {a});
            }
        }
    }
    return {};
}

// The parts a --parts list names, comma-separated («vieta-check,substitution», «all»), added to
// `parts`; the first name that is none, if any.
std::optional<std::string> AddParts(std::string_view list, writeup::WriteupOptions& parts) {
    // With no comma, `substr(0, npos)` takes the whole rest as the last name. An empty name, as
    // after a trailing comma, is looked up like any other.
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const auto row =
            std::find_if(writeup::kOptionalParts.begin(), writeup::kOptionalParts.end(),
                         [&](const writeup::OptionalPart& part) { return part.name == name; });
        // «all» sets every part through its pointer to member, and it may stand among other names,
        // as in «substitution,all».
        if (name == writeup::kAllParts) {
            for (const writeup::OptionalPart& part : writeup::kOptionalParts) {
                parts.*part.member = true;
            }
        } else if (row != writeup::kOptionalParts.end()) {
            parts.*row->member = true;
        } else {
            return std::string(name);
        }
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        // Skips the name and its comma, so the next turn of the loop starts at the following name.
        list.remove_prefix(comma + 1);
    }
}

std::string PartNames() {
    std::string names;
    for (const writeup::OptionalPart& part : writeup::kOptionalParts) {
        names += (names.empty() ? "" : ", ") + std::string(part.name);
    }
    return names;
}

// The values given with the option, in order; one empty value for each switch given.
std::vector<std::string> ValuesOf(const Scanned& scanned, OptionId id) {
    std::vector<std::string> values;
    for (const Given& option : scanned.options) {
        if (option.row->id == id) {
            values.push_back(option.value);
        }
    }
    return values;
}

// The file formats of the options that write files.
std::optional<PageOutput::Format> FormatOf(OptionId id) {
    if (id == OptionId::Pdf) {
        return PageOutput::Format::Pdf;
    }
    if (id == OptionId::Png) {
        return PageOutput::Format::Png;
    }
    if (id == OptionId::Svg) {
        return PageOutput::Format::Svg;
    }
    return std::nullopt;
}

// The files --pdf, --png and --svg ask for, in order.
std::vector<PageOutput> PagesOf(const Scanned& scanned) {
    std::vector<PageOutput> pages;
    for (const Given& option : scanned.options) {
        // `FormatOf` gives no format for options other than --pdf, --png and --svg, so only those
        // become files.
        if (const auto format = FormatOf(option.row->id)) {
            pages.push_back({*format, option.value});
        }
    }
    return pages;
}

// The files --pdf, --png and --svg ask for: a solve to write them, or a fault of their use.
Command WithPages(Command command, const Scanned& scanned) {
    command.pages = PagesOf(scanned);
    // Without page options the command is a plain solve.
    if (command.pages.empty()) {
        command.mode = Mode::Solve;
        return command;
    }
    const bool picture = std::ranges::any_of(command.pages, [](const PageOutput& page) {
        return page.format != PageOutput::Format::Pdf;
    });
    // A PNG or SVG file shows one task: "-" is refused because its tasks are not known until
    // standard input is read, and so is an equation that splits into several tasks. A PDF-only
    // list passes this check.
    if (picture && (command.equation == "-" || writeup::SplitTasks(command.equation).size() > 1)) {
        return UsageError(std::string(texts::kPictureOfSeveral));
    }
    if (command.html) {
        return UsageError(std::string(texts::kHtmlWithPages));
    }
    // These checks run in order, so with several faults the picture fault is the one reported,
    // then the HTML one, then the path one.
    if (std::string fault = PagesFault(command.pages); !fault.empty()) {
        return UsageError(std::move(fault));
    }
    command.mode = Mode::Pages;
    return command;
}

// The window with the notebook window open: --notebook alone among the program's options, with
// Qt's own and the equation, if one is given.
Command WithNotebook(const Scanned& scanned) {
    for (const Given& option : scanned.options) {
        // The first option that is not --notebook is named in the message, in the order the
        // options were given.
        if (option.row->id != OptionId::Notebook) {
            return UsageError(
                Fill(texts::kNotebookAlone, {"--" + std::string(option.row->longName)}));
        }
    }
    if (scanned.plain.size() > 1) {
        // `plain[1]` is the first argument beyond the one equation the window may take.
        return UsageError(Fill(texts::kExtraWindowArgument, {scanned.plain[1]}));
    }
    // `mode` keeps its default, `Window`, and `notebook` makes the window open the notebook window
    // too.
    Command command;
    command.notebook = true;
    command.windowArguments = scanned.qtArguments;
    command.windowArguments.insert(command.windowArguments.end(), scanned.plain.begin(),
                                   scanned.plain.end());
    return command;
}

// The options that only a worksheet takes.
bool SheetOnly(OptionId id) {
    return id == OptionId::Variants || id == OptionId::Seed || id == OptionId::Roots ||
           id == OptionId::Solutions;
}

// The single value of an option, or its default when not given; a second value is a fault.
std::optional<std::string> SingleValue(const Scanned& scanned, OptionId id, std::string fallback,
                                       std::string& fault) {
    // `fault` is written only on a repeat. Over several calls it keeps the message of the last
    // repeated option, so callers check it once after all their calls.
    const std::vector<std::string> values = ValuesOf(scanned, id);
    if (values.size() > 1) {
        // Every `OptionId` has a row in `kOptions`, so the row found here is never the end
        // iterator.
        const auto row = std::ranges::find(kOptions, id, &OptionRow::id);
        fault = Fill(texts::kOptionTwice, {"--" + std::string(row->longName)});
        return std::nullopt;
    }
    return values.empty() ? fallback : values.front();
}

// A whole number from 1 to `most` written with digits only; none otherwise.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text, Number least, Number most) {
    Number value{};
    // `from_chars` takes no sign, blank or '+' before an unsigned number, and reports an overflow
    // as an error. "12x" stops before 'x' and is refused because `end` falls short; "0" is refused
    // when `least` is 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
        value > most) {
        return std::nullopt;
    }
    return value;
}

std::string RootsNames() {
    std::string names;
    for (const worksheet::RootsRow& row : worksheet::kRootsKinds) {
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    }
    return names;
}

// --worksheet with its own options and the page files, or a fault of them.
Command WithWorksheet(const Scanned& scanned) {
    // --svg is not among the allowed options here, so a worksheet's page files can only be PDF or
    // PNG.
    for (const Given& option : scanned.options) {
        const OptionId id = option.row->id;
        if (id != OptionId::Worksheet && id != OptionId::Html && id != OptionId::Pdf &&
            id != OptionId::Png && !SheetOnly(id)) {
            return UsageError(
                Fill(texts::kNotWithWorksheet, {"--" + std::string(option.row->longName)}));
        }
    }
    // A worksheet opens no window, so Qt's options are refused, named as first written.
    if (!scanned.qtArguments.empty()) {
        return UsageError(Fill(texts::kWindowOption, {scanned.firstQtOption, "--worksheet"}));
    }
    if (!scanned.plain.empty()) {
        return UsageError(Fill(texts::kExtraSheetArgument, {scanned.plain.front()}));
    }
    std::string fault;
    // The list always has a value here because `Strict` calls this only when --worksheet was
    // given. The other defaults stand in for options left out, and an empty seed means none was
    // given.
    const auto list = SingleValue(scanned, OptionId::Worksheet, "", fault);
    const auto variants = SingleValue(scanned, OptionId::Variants, "1", fault);
    const auto seed = SingleValue(scanned, OptionId::Seed, "", fault);
    const auto roots = SingleValue(scanned, OptionId::Roots, "whole", fault);
    // All four values are read before this check, and each is dereferenced only after it.
    if (!fault.empty()) {
        return UsageError(std::move(fault));
    }
    Command command;
    auto kinds = worksheet::ReadKindList(*list);
    if (auto* error = std::get_if<std::string>(&kinds)) {
        return UsageError(std::move(*error));
    }
    command.sheet.kinds = std::move(std::get<std::vector<worksheet::KindCount>>(kinds));
    // The count must run from 1 to `kMaxVariants`: "0" or "two" is refused.
    const auto count = WholeNumber<std::size_t>(*variants, 1, worksheet::kMaxVariants);
    if (!count) {
        return UsageError(
            Fill(texts::kBadVariants, {*variants, IntText(BigInt(worksheet::kMaxVariants))}));
    }
    command.sheet.variants = *count;
    // An empty --seed value counts the same as no --seed.
    command.seedGiven = !seed->empty();
    if (command.seedGiven) {
        // Any unsigned 64-bit value, 0 included, is accepted as a seed.
        const auto code =
            WholeNumber<std::uint64_t>(*seed, 0, std::numeric_limits<std::uint64_t>::max());
        if (!code) {
            return UsageError(Fill(texts::kBadSeed, {*seed}));
        }
        command.sheet.seed = *code;
    }
    const auto rootsKind = worksheet::RootsNamed(*roots);
    if (!rootsKind) {
        return UsageError(Fill(texts::kBadRoots, {*roots, RootsNames()}));
    }
    command.sheet.roots = *rootsKind;
    // Switches count by presence: each gives one empty value, so a non-empty list means the switch
    // was given.
    command.solutions = !ValuesOf(scanned, OptionId::Solutions).empty();
    command.html = !ValuesOf(scanned, OptionId::Html).empty();
    command.mode = Mode::Worksheet;
    command.pages = PagesOf(scanned);
    if (!command.pages.empty()) {
        if (command.html) {
            return UsageError(std::string(texts::kHtmlWithPages));
        }
        if (std::string pagesFault = PagesFault(command.pages); !pagesFault.empty()) {
            return UsageError(std::move(pagesFault));
        }
        command.mode = Mode::WorksheetPages;
    }
    return command;
}

// A command line with an option of the program's table.
Command Strict(const Scanned& scanned) {
    const auto has = [&](OptionId id) { return !ValuesOf(scanned, id).empty(); };
    Command command;
    // Help and version win over every other option, so «--help --check f» prints the help; given
    // together, help wins.
    if (has(OptionId::Help) || has(OptionId::Version)) {
        command.mode = has(OptionId::Help) ? Mode::Help : Mode::Version;
        return command;
    }
    if (has(OptionId::Notebook)) {
        return WithNotebook(scanned);
    }
    if (has(OptionId::Worksheet)) {
        return WithWorksheet(scanned);
    }
    // The name of the first program option given, used in messages below. `Strict` is called only
    // with options, so `front()` exists.
    const std::string first = "--" + std::string(scanned.options.front().row->longName);
    if (const std::vector<std::string> files = ValuesOf(scanned, OptionId::Check); !files.empty()) {
        // --check must stand alone: one file, no other program option, no plain argument and no Qt
        // option.
        if (files.size() > 1 || scanned.options.size() > 1 || !scanned.plain.empty() ||
            !scanned.qtArguments.empty()) {
            return UsageError(std::string(texts::kCheckAlone));
        }
        command.mode = Mode::Check;
        command.checkFile = EquationArgument(files.front());
        return command;
    }
    if (!scanned.qtArguments.empty()) {
        return UsageError(Fill(texts::kWindowOption, {scanned.firstQtOption, first}));
    }
    if (!scanned.plain.empty()) {
        return UsageError(Fill(texts::kExtraArgument, {scanned.plain.front()}));
    }
    const std::vector<std::string> equations = ValuesOf(scanned, OptionId::Solve);
    // Worksheet-only options are refused before a missing --solve is reported.
    for (const Given& option : scanned.options) {
        if (SheetOnly(option.row->id)) {
            return UsageError(
                Fill(texts::kNeedsWorksheet, {"--" + std::string(option.row->longName)}));
        }
    }
    // «--html» alone, for example, is refused with a message that names --html.
    if (equations.empty()) {
        return UsageError(Fill(texts::kNeedsSolve, {first}));
    }
    if (equations.size() > 1) {
        return UsageError(std::string(texts::kSolveTwice));
    }
    command.equation = EquationArgument(equations.front());
    command.html = has(OptionId::Html);
    // --parts may be repeated, and the lists add up; the first unknown name in the given order
    // stops the command.
    for (const std::string& list : ValuesOf(scanned, OptionId::Parts)) {
        if (const auto unknown = AddParts(list, command.parts)) {
            return UsageError(Fill(texts::kUnknownPart, {*unknown, PartNames()}));
        }
    }
    // `WithPages` settles between `Solve` and `Pages` and checks the page files.
    return WithPages(std::move(command), scanned);
}

}  // namespace

Command ReadCommandLine(int argc, char** argv) {
    const Scanned scanned =
        ScanArguments(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    if (!scanned.error.empty()) {
        return UsageError(scanned.error, scanned.hint);
    }
    if (!scanned.options.empty()) {
        return Strict(scanned);
    }
    // Without program options the window takes one plain argument, the equation, as with
    // --notebook.
    if (scanned.plain.size() > 1) {
        return UsageError(Fill(texts::kExtraWindowArgument, {scanned.plain[1]}));
    }
    // `mode` stays at its default, `Window`.
    Command command;
    command.windowArguments = scanned.qtArguments;
    command.windowArguments.insert(command.windowArguments.end(), scanned.plain.begin(),
                                   scanned.plain.end());
    return command;
}

}  // namespace morvela::app
