#include "command_line.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "exit_status.h"
#include "solver/equation/reader.h"
#include "solver/exact/big_number.h"

#ifdef _WIN32
#include <QString>
#endif

namespace morvela::app {
namespace {

using texts::Fill;

// The help's lines are wrapped before this many characters.
constexpr std::size_t kHelpColumns = 80;

// An argument that looks like an option: one or two dashes, then a name that starts with a Latin
// letter and holds only letters, digits and dashes, then, maybe, «=» and a value.
struct OptionShape {
    std::string_view dashes;
    std::string_view name;
    std::optional<std::string_view> value;

    std::string Written() const { return std::string(dashes) + std::string(name); }
};

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// None for a plain argument: «-x^2 + 4 = 0», «-5x = 3», «-», «--».
std::optional<OptionShape> ShapeOf(std::string_view argument) {
    const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with("-") ? 1 : 0;
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(dashes, equals - std::min(equals, dashes));
    if (dashes == 0 || name.empty() || !IsLatinLetter(name.front()) ||
        !std::all_of(name.begin(), name.end(), [](char c) {
            return IsLatinLetter(c) || (c >= '0' && c <= '9') || c == '-';
        })) {
        return std::nullopt;
    }
    OptionShape shape{argument.substr(0, dashes), name, std::nullopt};
    if (equals != std::string_view::npos) {
        shape.value = argument.substr(equals + 1);
    }
    return shape;
}

const OptionRow* LongOption(std::string_view name) {
    const auto row = std::find_if(kOptions.begin(), kOptions.end(),
                                  [name](const OptionRow& r) { return r.longName == name; });
    return row == kOptions.end() ? nullptr : &*row;
}

const OptionRow* ShortOption(char name) {
    const auto row = std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionRow& r) {
        return r.shortName.size() == 1 && r.shortName[0] == name;
    });
    return row == kOptions.end() ? nullptr : &*row;
}

// Short switches, one or several run together («-h», «-hv»).
bool AllShort(std::string_view names) {
    return std::all_of(names.begin(), names.end(), [](char c) { return ShortOption(c); });
}

const QtOptionRow* QtOption(std::string_view name) {
    const auto row = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                  [name](const QtOptionRow& r) { return r.name == name; });
    return row == kQtOptions.end() ? nullptr : &*row;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letters added, dropped or changed to make one word of the other, case aside.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t changed = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, changed});
        }
    }
    return row[b.size()];
}

// The long option a misspelt name was likely meant to be: at most two letters off, and fewer than
// half of its letters; empty when none is that near.
std::string Suggestion(std::string_view name) {
    for (const OptionRow& row : kOptions) {
        const std::size_t distance = EditDistance(name, row.longName);
        if (distance <= 2 && 2 * distance < row.longName.size()) {
            return "--" + std::string(row.longName);
        }
    }
    return {};
}

std::string EquationArgument(std::string_view argument) {
#ifdef _WIN32
    // Windows gives the arguments in the system's code page; the reader reads UTF-8.
    return QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()))
        .toStdString();
#else
    return std::string(argument);
#endif
}

// An option of the program's table as given, with its value.
struct Given {
    const OptionRow* row;
    std::string value;
};

// The arguments sorted out, up to the first fault.
struct Scanned {
    std::vector<Given> options;
    std::vector<std::string> qtArguments;  // Qt's options and their values
    std::string firstQtOption;             // as written, for a message
    std::vector<std::string> plain;
    std::string error;
    std::string hint;
};

class Scanner {
  public:
    explicit Scanner(std::vector<std::string_view> arguments) : arguments_(std::move(arguments)) {}

    Scanned Run() {
        for (; at_ < arguments_.size() && out_.error.empty(); ++at_) {
            const std::string_view argument = arguments_[at_];
            if (argument == "--") {
                out_.plain.insert(out_.plain.end(), arguments_.begin() + at_ + 1, arguments_.end());
                break;
            }
            if (const auto shape = ShapeOf(argument)) {
                Option(*shape, argument);
            } else {
                out_.plain.emplace_back(argument);
            }
        }
        return std::move(out_);
    }

  private:
    void Option(const OptionShape& shape, std::string_view argument) {
        const OptionRow* row = shape.dashes == "--" ? LongOption(shape.name) : nullptr;
        const QtOptionRow* qt = QtOption(shape.name);
        if (row != nullptr) {
            TableOption(*row, shape);
        } else if (shape.dashes == "-" && !shape.value && AllShort(shape.name)) {
            for (char name : shape.name) {
                out_.options.push_back({ShortOption(name), {}});
            }
        } else if (qt != nullptr && (!shape.value || qt->joinedValue)) {
            if (out_.firstQtOption.empty()) {
                out_.firstQtOption = shape.Written();
            }
            out_.qtArguments.emplace_back(argument);
            if (qt->value && !shape.value) {
                if (const auto value = Next()) {
                    out_.qtArguments.emplace_back(*value);
                } else {
                    out_.error = Fill(texts::kMissingValue, {shape.Written()});
                }
            }
        } else {
            Unknown(shape, argument);
        }
    }

    void TableOption(const OptionRow& row, const OptionShape& shape) {
        if (row.valueName.empty()) {
            if (shape.value) {
                out_.error = Fill(texts::kUnexpectedValue, {shape.Written()});
            } else {
                out_.options.push_back({&row, {}});
            }
        } else if (shape.value) {
            out_.options.push_back({&row, std::string(*shape.value)});
        } else if (const auto value = Next()) {
            out_.options.push_back({&row, std::string(*value)});
        } else {
            out_.error = Fill(texts::kMissingValue, {shape.Written()});
        }
    }

    void Unknown(const OptionShape& shape, std::string_view argument) {
        const std::string like = Suggestion(shape.name);
        if (!like.empty()) {
            out_.error = Fill(texts::kUnknownOptionLike, {shape.Written(), like});
            return;
        }
        out_.error = Fill(texts::kUnknownOption, {shape.Written()});
        if (shape.dashes == "-") {
            out_.hint = Fill(texts::kMinusHint, {argument});
        }
    }

    // The next argument, taken as a value whatever it starts with.
    std::optional<std::string_view> Next() {
        if (at_ + 1 >= arguments_.size()) {
            return std::nullopt;
        }
        return arguments_[++at_];
    }

    std::vector<std::string_view> arguments_;
    std::size_t at_ = 0;
    Scanned out_;
};

Command UsageError(std::string error, std::string hint = {}) {
    Command command;
    command.mode = Mode::UsageError;
    command.error = std::move(error);
    command.hint = std::move(hint);
    return command;
}

// A fault of the page files: both to standard output, or one file given twice.
std::string PagesFault(const std::vector<PageOutput>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const std::string& a = pages[i].path;
            const std::string& b = pages[j].path;
            if (a == "-" && b == "-") {
                return std::string(texts::kBothToStdout);
            }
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
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const auto row =
            std::find_if(writeup::kOptionalParts.begin(), writeup::kOptionalParts.end(),
                         [&](const writeup::OptionalPart& part) { return part.name == name; });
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

// A command line with an option of the program's table.
Command Strict(const Scanned& scanned) {
    const auto given = [&](OptionId id) {
        std::vector<std::string> values;
        for (const Given& option : scanned.options) {
            if (option.row->id == id) {
                values.push_back(option.value);
            }
        }
        return values;
    };
    const auto has = [&](OptionId id) { return !given(id).empty(); };
    Command command;
    if (has(OptionId::Help)) {
        command.mode = Mode::Help;
        return command;
    }
    if (has(OptionId::Version)) {
        command.mode = Mode::Version;
        return command;
    }
    const std::string first = "--" + std::string(scanned.options.front().row->longName);
    if (!scanned.qtArguments.empty()) {
        return UsageError(Fill(texts::kWindowOption, {scanned.firstQtOption, first}));
    }
    if (!scanned.plain.empty()) {
        return UsageError(Fill(texts::kExtraArgument, {scanned.plain.front()}));
    }
    const std::vector<std::string> equations = given(OptionId::Solve);
    if (equations.empty()) {
        return UsageError(Fill(texts::kNeedsSolve, {first}));
    }
    if (equations.size() > 1) {
        return UsageError(std::string(texts::kSolveTwice));
    }
    command.equation = EquationArgument(equations.front());
    command.html = has(OptionId::Html);
    for (const std::string& list : given(OptionId::Parts)) {
        if (const auto unknown = AddParts(list, command.parts)) {
            return UsageError(Fill(texts::kUnknownPart, {*unknown, PartNames()}));
        }
    }
    for (const Given& option : scanned.options) {
        if (option.row->id == OptionId::Pdf || option.row->id == OptionId::Png) {
            const auto format =
                option.row->id == OptionId::Pdf ? PageOutput::Format::Pdf : PageOutput::Format::Png;
            command.pages.push_back({format, option.value});
        }
    }
    if (command.pages.empty()) {
        command.mode = Mode::Solve;
        return command;
    }
    if (command.equation == "-") {
        return UsageError(std::string(texts::kPagesOfBatch));
    }
    if (command.html) {
        return UsageError(std::string(texts::kHtmlWithPages));
    }
    if (std::string fault = PagesFault(command.pages); !fault.empty()) {
        return UsageError(std::move(fault));
    }
    command.mode = Mode::Pages;
    return command;
}

}  // namespace

Command ReadCommandLine(int argc, char** argv) {
    const Scanned scanned =
        Scanner(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc)).Run();
    if (!scanned.error.empty()) {
        return UsageError(scanned.error, scanned.hint);
    }
    if (!scanned.options.empty()) {
        return Strict(scanned);
    }
    if (scanned.plain.size() > 1) {
        return UsageError(Fill(texts::kExtraWindowArgument, {scanned.plain[1]}));
    }
    Command command;
    command.windowArguments = scanned.qtArguments;
    command.windowArguments.insert(command.windowArguments.end(), scanned.plain.begin(),
                                   scanned.plain.end());
    return command;
}

std::string HelpText() {
    // The options' names and values in one column, their descriptions beside them, wrapped.
    std::vector<std::string> names;
    std::size_t width = 0;
    for (const OptionRow& row : kOptions) {
        std::string name = row.shortName.empty() ? "    " : "-" + std::string(row.shortName) + ", ";
        name += "--" + std::string(row.longName);
        if (!row.valueName.empty()) {
            name += " " + std::string(row.valueName);
        }
        width = std::max(width, equation::CharacterCount(name));
        names.push_back(std::move(name));
    }
    std::string help = std::string(texts::kHelpUsage) + "\n" +
                       std::string(texts::kHelpDescription) + "\n" +
                       std::string(texts::kHelpOptionsHeading);
    const std::size_t indent = 2 + width + 2;
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        std::string line =
            "  " + names[i] + std::string(width + 2 - equation::CharacterCount(names[i]), ' ');
        std::size_t columns = indent;
        std::string_view rest = kOptions[i].description;
        while (!rest.empty()) {
            const std::string_view word = rest.substr(0, rest.find(' '));
            rest.remove_prefix(std::min(rest.size(), word.size() + 1));
            if (columns > indent && columns + 1 + equation::CharacterCount(word) > kHelpColumns) {
                help += line + "\n";
                line.assign(indent, ' ');
                columns = indent;
            } else if (columns > indent) {
                line += ' ';
                ++columns;
            }
            line += word;
            columns += equation::CharacterCount(word);
        }
        help += line + "\n";
    }
    help += "\n" + std::string(texts::kHelpParts);
    std::size_t nameWidth = 0;
    for (const writeup::OptionalPart& part : writeup::kOptionalParts) {
        nameWidth = std::max(nameWidth, part.name.size());
    }
    for (const writeup::OptionalPart& part : writeup::kOptionalParts) {
        help += "  " + std::string(part.name) + std::string(nameWidth + 2 - part.name.size(), ' ') +
                std::string(part.description) + "\n";
    }
    help += "\n" + std::string(texts::kHelpArguments) + "\n" +
            Fill(texts::kHelpBatch, {IntText(BigInt(equation::kMaxChars))}) + "\n" +
            std::string(texts::kHelpExitStatusHeading);
    for (const ExitStatusRow& row : kExitStatuses) {
        help += "  " + IntText(BigInt(static_cast<std::size_t>(row.status))) + "  " +
                std::string(row.meaning) + "\n";
    }
    help += texts::kHelpExitStatusRule;
    return help;
}

}  // namespace morvela::app
