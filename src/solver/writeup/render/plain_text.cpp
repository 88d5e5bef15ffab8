#include "solver/writeup/render/plain_text.h"

#include <algorithm>
#include <cctype>

namespace morvela::writeup {
namespace {

// The blanks around a centred part of a fraction or a radicand are not seen on the sheet, so
// they are not written either (the sheet's numerator " 3 + 1" reads (3 + 1)/2).
std::string Trimmed(std::string text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool Contains(const std::string& text, std::string_view piece) {
    return text.find(piece) != std::string::npos;
}

// The sheet writes a minus as the hyphen, the write-up as the minus sign.
bool StartsWithMinus(std::string_view text) {
    return text.starts_with("-") || text.starts_with("\u2212");
}

// The text is a bracket, maybe raised to a power: «(x − 1)», «(x − 1)²»; with `several`, brackets
// side by side too: «(x + 2)(x − 2)». A power binds more tightly than the bar, and so does a
// product above it, read from left to right; under the bar a product keeps its own brackets
// («8/((x − 1)(x + 1))»), as «8/(x − 1)(x + 1)» would read as 8/(x − 1) times (x + 1).
bool Brackets(std::string_view text, bool several) {
    if (!text.starts_with("(")) {
        return false;
    }
    static constexpr std::string_view kExponentDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                           "⁵", "⁶", "⁷", "⁸", "⁹"};
    // Brackets side by side, each maybe raised to a power: «(x + 2)(x − 2)», «(x − 1)²(x + 3)».
    while (!text.empty()) {
        if (!text.starts_with("(")) {
            return false;
        }
        int depth = 0;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        if (i == text.size()) {
            return false;
        }
        text.remove_prefix(i + 1);
        if (!several && !text.empty() && text.front() == '(') {
            return false;
        }
        for (bool found = true; found && !text.empty();) {
            found = false;
            for (std::string_view digit : kExponentDigits) {
                if (text.starts_with(digit)) {
                    text.remove_prefix(digit.size());
                    found = true;
                    break;
                }
            }
        }
    }
    return true;
}

std::string Part(const Runs& runs, bool denominator) {
    std::string text = Trimmed(LinearText(runs));
    if (Brackets(text, !denominator)) {
        return text;
    }
    // «5 + (−5,1)/4»: a sign of its own after the bar's sign would read as a double sign. (The
    // main window's sheet, which writes the hyphen, keeps its «-3/2».)
    bool wrap = Contains(text, " ") || Contains(text, "/") || text.starts_with("\u2212");
    if (denominator) {
        // "/(-2)", and "/(2a)": a product under the bar is kept together.
        bool digit = text.find_first_of("0123456789") != std::string::npos;
        bool letter = text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
        // «1/(2√3)», which read as «1/2√3» is half of √3.
        bool afterRoot = Contains(text, "\u221A") && !text.starts_with("\u221A");
        wrap = wrap || StartsWithMinus(text) || (digit && letter) || afterRoot;
    }
    return wrap ? "(" + text + ")" : text;
}

// Runs of blanks (and other white space) made one blank, none at either end.
std::string Simplified(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char ch : text) {
        if (ch == ' ' || (ch >= '\t' && ch <= '\r')) {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += ch;
    }
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

// A numerator, denominator or radicand of more than one term is said in parentheses.
std::string Grouped(std::string text) {
    return Contains(text, " ") ? "(" + text + ")" : text;
}

std::string FractionText(const Run& run, TextStyle style) {
    if (style == TextStyle::Spoken) {
        return Grouped(LinearText(run.upper, style)) + " / " +
               Grouped(LinearText(run.lower, style));
    }
    return Part(run.upper, false) + "/" + Part(run.lower, true);
}

// Whether a radicand reads without brackets after «√»: a number («√13», «√0,5») or one letter
// with its index («√D₁»). Anything more («√(3√3)», «√(2x)») is bracketed, so that no reader
// takes the root for a product that follows it.
bool OneSymbol(std::string_view radicand) {
    if (radicand.empty()) {
        return true;
    }
    if (std::all_of(radicand.begin(), radicand.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == ','; })) {
        return true;
    }
    const auto letter = static_cast<unsigned char>(radicand.front());
    if (!std::isalpha(letter)) {
        return false;
    }
    // After the letter, subscript digits only: U+2080…U+2089, E2 82 80…89 in UTF-8.
    std::string_view index = radicand.substr(1);
    for (; index.size() >= 3; index.remove_prefix(3)) {
        if (index[0] != '\xE2' || index[1] != '\x82' ||
            static_cast<unsigned char>(index[2]) < 0x80 ||
            static_cast<unsigned char>(index[2]) > 0x89) {
            return false;
        }
    }
    return index.empty();
}

std::string RadicalText(const Run& run, TextStyle style) {
    if (style == TextStyle::Spoken) {
        return "\u221A" + Grouped(LinearText(run.upper, style));
    }
    std::string radicand = Trimmed(LinearText(run.upper));
    return "\u221A" + (OneSymbol(radicand) ? radicand : "(" + radicand + ")");
}

// Blanks that align columns dropped, signs that speech engines spell out replaced.
std::string Spoken(std::string_view text) {
    std::string spoken = Simplified(text);
    ReplaceAll(spoken, " * ", " \u00D7 ");
    ReplaceAll(spoken, "+/-", "\u00B1");
    return spoken;
}

}  // namespace

std::string LinearText(const Runs& runs, TextStyle style) {
    std::string text;
    for (const Run& run : runs) {
        switch (run.kind) {
            case Run::Kind::Text:
                text += run.text;
                break;
            case Run::Kind::Fraction:
                text += FractionText(run, style);
                break;
            case Run::Kind::Radical:
                text += RadicalText(run, style);
                break;
        }
    }
    return style == TextStyle::Spoken ? Spoken(text) : text;
}

std::string RenderPlainText(const WorkedSolution& solution) {
    std::string text;
    for (const Line& line : solution.lines) {
        // A picture, which plain text cannot hold, gives its text form if it has one.
        if (!IsPicture(line.role) || !line.runs.empty()) {
            text += LinearText(line.runs) + "\n";
        }
    }
    return text;
}

}  // namespace morvela::writeup
