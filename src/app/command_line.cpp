#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

#include "ui/utf8.h"

namespace morvela::app {
namespace {

using texts::Fill;
using ui::FromUtf8;

// The help's lines are wrapped before this many characters.
constexpr qsizetype kHelpColumns = 80;

const OptionRow& RowOf(OptionId id) {
    return *std::find_if(kOptions.begin(), kOptions.end(),
                         [id](const OptionRow& row) { return row.id == id; });
}

const OptionRow* RowWithShortName(char name) {
    for (const OptionRow& row : kOptions) {
        if (row.shortName.size() == 1 && row.shortName[0] == name) {
            return &row;
        }
    }
    return nullptr;
}

// The row an argument names: "--solve" or "--solve=…" by the long name, "-h" by the short one;
// none for anything else.
const OptionRow* RowNamed(std::string_view argument) {
    if (argument.starts_with("--")) {
        const std::string_view name = argument.substr(2, argument.find('=') - 2);
        for (const OptionRow& row : kOptions) {
            if (name == row.longName) {
                return &row;
            }
        }
        return nullptr;
    }
    return argument.size() == 2 && argument[0] == '-' ? RowWithShortName(argument[1]) : nullptr;
}

// Whether an argument is one of the table's options, short ones run together included ("-hv").
bool IsOption(std::string_view argument) {
    if (RowNamed(argument) != nullptr) {
        return true;
    }
    if (argument.size() < 2 || argument[0] != '-' || argument[1] == '-') {
        return false;
    }
    for (char name : argument.substr(1)) {
        if (RowWithShortName(name) == nullptr) {
            return false;
        }
    }
    return true;
}

// Whether any argument before "--" is an option of the table.
bool NamesAnOption(const std::vector<std::string_view>& arguments) {
    for (std::string_view argument : arguments) {
        if (argument == "--") {
            return false;
        }
        if (IsOption(argument)) {
            return true;
        }
    }
    return false;
}

// Qt names a fault of the command line in English; besides an unknown option it finds a value
// missing after the last argument and a value given to a switch, which are named here again.
std::string ParseFault(const QCommandLineParser& parser,
                       const std::vector<std::string_view>& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString name = unknown.front();
        return Fill(texts::kUnknownOption,
                    {((name.size() == 1 ? "-" : "--") + name).toStdString()});
    }
    for (std::size_t i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        const OptionRow* row = RowNamed(arguments[i]);
        if (row == nullptr) {
            continue;
        }
        const std::string_view written = arguments[i].substr(0, arguments[i].find('='));
        const bool withValue = arguments[i].find('=') != std::string_view::npos;
        if (row->valueName.empty() && withValue) {
            return Fill(texts::kUnexpectedValue, {written});
        }
        if (!row->valueName.empty() && !withValue && i + 1 == arguments.size()) {
            return Fill(texts::kMissingValue, {written});
        }
    }
    return parser.errorText().toStdString();
}

}  // namespace

Command ReadCommandLine(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv, argv + argc);
    Command command;
    if (!NamesAnOption(arguments)) {
        return command;
    }
    QCommandLineParser parser;
    std::vector<QCommandLineOption> options;
    for (const OptionRow& row : kOptions) {
        QStringList names;
        if (!row.shortName.empty()) {
            names << FromUtf8(row.shortName);
        }
        names << FromUtf8(row.longName);
        options.emplace_back(names, FromUtf8(row.description), FromUtf8(row.valueName));
        parser.addOption(options.back());
    }
    QStringList list;
    for (std::string_view argument : arguments) {
        list << QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
    }
    const auto option = [&](OptionId id) -> const QCommandLineOption& {
        return options[static_cast<std::size_t>(&RowOf(id) - kOptions.data())];
    };
    const auto set = [&](OptionId id) { return parser.isSet(option(id)); };
    command.mode = Mode::UsageError;
    if (!parser.parse(list)) {
        command.error = ParseFault(parser, arguments);
    } else if (set(OptionId::Help)) {
        command.mode = Mode::Help;
    } else if (set(OptionId::Version)) {
        command.mode = Mode::Version;
    } else if (!parser.positionalArguments().isEmpty()) {
        command.error =
            Fill(texts::kExtraArgument, {parser.positionalArguments().front().toStdString()});
    } else if (!set(OptionId::Solve)) {
        const OptionId alone = set(OptionId::Html)  ? OptionId::Html
                               : set(OptionId::Pdf) ? OptionId::Pdf
                                                    : OptionId::Png;
        command.error = Fill(texts::kNeedsSolve, {"--" + std::string(RowOf(alone).longName)});
    } else if (parser.values(option(OptionId::Solve)).size() > 1) {
        command.error = texts::kSolveTwice;
    } else {
        command.equation = parser.value(option(OptionId::Solve)).toStdString();
        command.html = set(OptionId::Html);
        for (const auto& [id, format] : {std::pair{OptionId::Pdf, PageOutput::Format::Pdf},
                                         std::pair{OptionId::Png, PageOutput::Format::Png}}) {
            for (const QString& path : parser.values(option(id))) {
                command.pages.push_back({format, path.toStdString()});
            }
        }
        if (command.pages.empty()) {
            command.mode = Mode::Solve;
        } else if (command.equation == "-") {
            command.error = texts::kPagesOfBatch;
        } else if (command.html) {
            command.error = texts::kHtmlWithPages;
        } else {
            command.mode = Mode::Pages;
        }
    }
    return command;
}

std::string HelpText() {
    // The options' names and values in one column, their descriptions beside them, wrapped.
    std::vector<QString> names;
    qsizetype width = 0;
    for (const OptionRow& row : kOptions) {
        QString name =
            row.shortName.empty() ? QString(4, u' ') : "-" + FromUtf8(row.shortName) + ", ";
        name += "--" + FromUtf8(row.longName);
        if (!row.valueName.empty()) {
            name += " " + FromUtf8(row.valueName);
        }
        width = std::max(width, name.size());
        names.push_back(std::move(name));
    }
    QString help = FromUtf8(texts::kHelpUsage) + "\n" + FromUtf8(texts::kHelpDescription) + "\n" +
                   FromUtf8(texts::kHelpOptionsHeading);
    const qsizetype indent = 2 + width + 2;
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        QString line = "  " + names[i].leftJustified(width + 2);
        for (const QString& word : FromUtf8(kOptions[i].description).split(u' ')) {
            if (line.size() > indent && line.size() + 1 + word.size() > kHelpColumns) {
                help += line + "\n";
                line = QString(indent, u' ');
            } else if (line.size() > indent) {
                line += u' ';
            }
            line += word;
        }
        help += line + "\n";
    }
    help += "\n" + FromUtf8(texts::kHelpBatch) + "\n" + FromUtf8(texts::kHelpExitStatus);
    return help.toStdString();
}

}  // namespace morvela::app
