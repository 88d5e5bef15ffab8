#include "help_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app_texts.h"
#include "command_line.h"
#include "exit_status.h"
#include "solver/equation/reader.h"
#include "solver/exact/big_number.h"
#include "solver/worksheet/kinds.h"

namespace morvela::app {
namespace {

// The help's lines are wrapped before this many characters.
constexpr std::size_t kHelpColumns = 80;

// «-h, --help», «    --pdf FILE»: the short name, or room for one, the long name and the value.
std::string OptionName(const OptionRow& row) {
    std::string name = row.shortName.empty() ? "    " : "-" + std::string(row.shortName) + ", ";
    name += "--" + std::string(row.longName);
    if (!row.valueName.empty()) {
        name += " " + std::string(row.valueName);
    }
    return name;
}

// The words of `text` after `line`, which already takes `indent` characters; a word that would
// pass the last column starts a new line at the indent.
std::string Wrapped(std::string line, std::size_t indent, std::string_view text) {
    std::string out;
    std::size_t columns = indent;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(text.size(), word.size() + 1));
        if (columns > indent && columns + 1 + equation::CharacterCount(word) > kHelpColumns) {
            out += line + "\n";
            line.assign(indent, ' ');
            columns = indent;
        } else if (columns > indent) {
            line += ' ';
            ++columns;
        }
        line += word;
        columns += equation::CharacterCount(word);
    }
    return out + line + "\n";
}

// The options' names and values in one column, their descriptions beside them.
std::string OptionsTable() {
    std::vector<std::string> names;
    std::size_t width = 0;
    for (const OptionRow& row : kOptions) {
        names.push_back(OptionName(row));
        width = std::max(width, equation::CharacterCount(names.back()));
    }
    std::string table;
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const std::size_t pad = width + 2 - equation::CharacterCount(names[i]);
        table += Wrapped("  " + names[i] + std::string(pad, ' '), 2 + width + 2,
                         kOptions[i].description);
    }
    return table;
}

std::string PartsTable() {
    std::size_t width = 0;
    for (const writeup::OptionalPart& part : writeup::kOptionalParts) {
        width = std::max(width, part.name.size());
    }
    std::string table;
    for (const writeup::OptionalPart& part : writeup::kOptionalParts) {
        table += "  " + std::string(part.name) + std::string(width + 2 - part.name.size(), ' ') +
                 std::string(part.description) + "\n";
    }
    return table;
}

// The worksheet's kinds from their table: the name, then the title and what it builds.
std::string KindsTable() {
    std::size_t width = 0;
    for (const worksheet::KindRow& row : worksheet::kKinds) {
        width = std::max(width, row.name.size());
    }
    std::string table;
    for (const worksheet::KindRow& row : worksheet::kKinds) {
        const std::string description = std::string(row.title) + ": " + std::string(row.builds);
        table +=
            Wrapped("  " + std::string(row.name) + std::string(width + 2 - row.name.size(), ' '),
                    width + 4, description);
    }
    return table;
}

std::string ExitStatusTable() {
    std::string table;
    for (const ExitStatusRow& row : kExitStatuses) {
        table += "  " + IntText(BigInt(static_cast<std::size_t>(row.status))) + "  " +
                 std::string(row.meaning) + "\n";
    }
    return table;
}

}  // namespace

std::string HelpText() {
    return std::string(texts::kHelpUsage) + "\n" + std::string(texts::kHelpDescription) + "\n" +
           std::string(texts::kHelpOptionsHeading) + OptionsTable() + "\n" +
           std::string(texts::kHelpParts) + PartsTable() + "\n" +
           std::string(texts::kHelpArguments) + "\n" +
           texts::Fill(texts::kHelpBatch, {IntText(BigInt(equation::kMaxChars))}) + "\n" +
           std::string(texts::kHelpCheck) + "\n" + std::string(texts::kHelpKinds) + KindsTable() +
           "\n" + std::string(texts::kHelpExitStatusHeading) + ExitStatusTable() +
           std::string(texts::kHelpExitStatusRule);
}

}  // namespace morvela::app
