/*
 * Sorts the command-line arguments into table options, Qt options and plain arguments, and stops
 * at the first usage error. Scanner walks the arguments once, by a shared index. ShapeOf decides
 * whether an argument looks like an option at all, so equations such as «-5x = 3» pass through as
 * plain. Options are looked up as long names after two dashes, as runs of one-letter switches
 * after one dash, and then in the Qt options' table. Next takes the following argument as a value
 * by moving the shared index on. An unknown option gets a near long name from EditDistance, or a
 * hint to use «--».
 */
#include "argument_scan.h"

#include <algorithm>
#include <optional>

namespace morvela::app {
namespace {

using texts::Fill;

// An argument that looks like an option: one or two dashes, then a name that starts with a Latin
// letter and holds only letters, digits and dashes, then, maybe, «=» and a value.
struct OptionShape {
    std::string_view dashes;
    std::string_view name;
    std::optional<std::string_view> value;

    // The option as the user wrote it, without its value, for use in messages.
    std::string Written() const { return std::string(dashes) + std::string(name); }
};

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// None for a plain argument: «-x^2 + 4 = 0», «-5x = 3», «-», «--».
std::optional<OptionShape> ShapeOf(std::string_view argument) {
    // «---x» counts two dashes; its name «-x» then starts with a dash, not a letter, so the
    // argument is plain.
    const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with("-") ? 1 : 0;
    const std::size_t equals = argument.find('=');
    // «--parts=all» gives equals 7 and a name of length 5, «parts». With no «=», npos minus the
    // dashes is huge, and substr clamps it to the end. min keeps the length from wrapping below
    // zero.
    const std::string_view name = argument.substr(dashes, equals - std::min(equals, dashes));
    // «-5x» fails on its first letter, and «-x^2» fails on the «^», so both stay plain arguments.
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
    // «-hv» is accepted only if both h and v are short options.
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
    // Levenshtein distance kept in one row; diagonal holds the previous row's value at j-1.
    // «slove» against «solve» gives 2, because a swap costs two changes.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Letters are compared without regard to case.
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
    // The first row in table order within the bound wins, even when a later row is nearer.
    for (const OptionRow& row : kOptions) {
        const std::size_t distance = EditDistance(name, row.longName);
        // «pdg» against «pdf»: distance 1, and 2·1 < 3, so the suggestion is «--pdf». A
        // three-letter name allows only one change.
        if (distance <= 2 && 2 * distance < row.longName.size()) {
            return "--" + std::string(row.longName);
        }
    }
    return {};
}

class Scanner {
  public:
    explicit Scanner(std::vector<std::string_view> arguments) : arguments_(std::move(arguments)) {}

    Scanned Run() {
        // The loop stops at the first error, so only one message is ever reported.
        for (; at_ < arguments_.size() && out_.error.empty(); ++at_) {
            const std::string_view argument = arguments_[at_];
            // Everything after the first «--» is plain, including later «--» or dashed arguments.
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
        // One-dash names are never looked up as long options; Qt options are looked up whatever
        // the dashes.
        const OptionRow* row = shape.dashes == "--" ? LongOption(shape.name) : nullptr;
        const QtOptionRow* qt = QtOption(shape.name);
        if (row != nullptr) {
            TableOption(*row, shape);
        } else if (shape.dashes == "-" && !shape.value && AllShort(shape.name)) {
            for (char name : shape.name) {
                out_.options.push_back({ShortOption(name), {}});
            }
        } else if (qt != nullptr && (!shape.value || qt->joinedValue)) {
            // Only the first Qt option seen is recorded.
            if (out_.firstQtOption.empty()) {
                out_.firstQtOption = shape.Written();
            }
            out_.qtArguments.emplace_back(argument);
            // A Qt option that needs a value and has none joined takes the next argument. That
            // argument is forwarded too.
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
        // An option without a value name is a switch, so «=value» on it is an error.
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
        // The minus hint is kept for one dash only, since «--» arguments are not taken for
        // equations.
        if (shape.dashes == "-") {
            out_.hint = Fill(texts::kMinusHint, {argument});
        }
    }

    // The next argument, taken as a value whatever it starts with.
    std::optional<std::string_view> Next() {
        // At the last argument there is no value to take, and the caller reports kMissingValue.
        if (at_ + 1 >= arguments_.size()) {
            return std::nullopt;
        }
        // A value may start with a dash, so «--solve -x=5» takes «-x=5» as the equation.
        return arguments_[++at_];
    }

    std::vector<std::string_view> arguments_;
    std::size_t at_ = 0;
    Scanned out_;
};

}  // namespace

Scanned ScanArguments(std::vector<std::string_view> arguments) {
    return Scanner(std::move(arguments)).Run();
}

}  // namespace morvela::app
