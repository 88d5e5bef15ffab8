/*
 * Renders a worked solution as one HTML page, with one div per line styled by its role. Inline
 * turns a line's runs into HTML: runs that are all text become escaped text. Fractions and
 * radicals become inline tables built by Fraction and Radical. These call Inline again on their
 * parts, so nesting of any depth becomes nested tables.
 */
#include "solver/writeup/html_text.h"

#include "solver/writeup/plain_text.h"

namespace morvela::writeup {
namespace {

constexpr std::string_view kTable =
    "<table style=\"border-collapse:collapse;display:inline-table;"
    "vertical-align:middle\">";
constexpr std::string_view kTextCell = "<td style=\"padding:0;white-space:pre\">";
constexpr std::string_view kNumeratorCell =
    "<td style=\"padding:0 0.2em;text-align:center;border-bottom:1px solid black\">";
constexpr std::string_view kDenominatorCell = "<td style=\"padding:0 0.2em;text-align:center\">";
constexpr std::string_view kRadicalSignCell = "<td style=\"padding:0\">\u221A</td>";
constexpr std::string_view kRadicandCell =
    "<td style=\"padding:0 0.1em;border-top:1px solid black\">";

// Escapes the four characters that could open markup or end an attribute value; every other byte,
// UTF-8 included, is copied as is.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

bool AllText(const Runs& runs) {
    for (const Run& run : runs) {
        if (run.kind != Run::Kind::Text) {
            return false;
        }
    }
    return true;
}

// Declared ahead because Fraction and Radical recurse into it; the default for centred is given
// only here.
std::string Inline(const Runs& runs, bool centred = false);

std::string Fraction(const Run& run) {
    return std::string(kTable) + "<tr>" + std::string(kNumeratorCell) + Inline(run.upper, true) +
           "</td></tr><tr>" + std::string(kDenominatorCell) + Inline(run.lower, true) +
           "</td></tr></table>";
}

std::string Radical(const Run& run) {
    return std::string(kTable) + "<tr>" + std::string(kRadicalSignCell) +
           std::string(kRadicandCell) + Inline(run.upper, true) + "</td></tr></table>";
}

// Only spaces are trimmed: "  3 + 1 " becomes "3 + 1", and a text of blanks becomes empty.
std::string Trimmed(std::string text) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string{} : text.substr(first, last - first + 1);
}

// Runs as HTML: plain text alone stays text; anything with a fraction or a radical becomes a row
// of cells, neighbouring text runs sharing a cell. The blanks around a centred part (a numerator,
// a radicand) are not seen on the sheet and are dropped.
std::string Inline(const Runs& runs, bool centred) {
    if (AllText(runs)) {
        std::string text = LinearText(runs);
        return Escaped(centred ? Trimmed(text) : text);
    }
    std::string html = std::string(kTable) + "<tr>";
    std::string text;
    // Adjacent text runs are gathered and written as one cell when a fraction, a radical or the
    // end is reached.
    auto flush = [&] {
        if (!text.empty()) {
            html += std::string(kTextCell) + Escaped(text) + "</td>";
            text.clear();
        }
    };
    for (const Run& run : runs) {
        if (run.kind == Run::Kind::Text) {
            text += run.text;
            continue;
        }
        flush();
        html += "<td style=\"padding:0 0.1em\">" +
                (run.kind == Run::Kind::Fraction ? Fraction(run) : Radical(run)) + "</td>";
    }
    flush();
    return html + "</tr></table>";
}

std::string_view RoleStyle(LineRole role) {
    switch (role) {
        case LineRole::Equation:
            return "font-weight:bold;";
        case LineRole::Heading:
            return "text-decoration:underline;";
        case LineRole::Note:
            return "font-style:italic;";
        default:
            return "";
    }
}

}  // namespace

std::string RenderHtml(const WorkedSolution& solution) {
    // The first line's text becomes the title; an empty solution gets an empty title.
    std::string title = solution.lines.empty() ? "" : LinearText(solution.lines.front().runs);
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>" +
                       Escaped(title) + "</title></head>\n<body>\n";
    for (const Line& line : solution.lines) {
        // pre-wrap keeps the spaces in the runs while letting long lines wrap.
        html += "<div style=\"margin:0.3em 0;white-space:pre-wrap;" +
                std::string(RoleStyle(line.role)) + "\">" + Inline(line.runs) + "</div>\n";
    }
    return html + "</body></html>\n";
}

}  // namespace morvela::writeup
