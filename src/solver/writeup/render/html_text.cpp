/*
 * Renders a worked solution as one HTML page, declared Russian and UTF-8. Each line becomes a
 * block: table lines go to TableHtml, lines made only of text are escaped into a pre-wrap div, and
 * lines holding other runs are laid out by LineTableHtml with the role's style on every cell.
 * Pictures passed by the caller are embedded as base64 data URIs after their line. A picture
 * placed at a line takes the place of that line's text when the line has a picture role.
 */
#include "solver/writeup/render/html_text.h"

#include <algorithm>

#include "solver/writeup/render/html_line_table.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/table_text.h"

namespace morvela::writeup {
namespace {

// True for an empty vector too, so a line without runs becomes an empty text div.
bool AllText(const Runs& runs) {
    for (const Run& run : runs) {
        if (run.kind != Run::Kind::Text) {
            return false;
        }
    }
    return true;
}

// Only equation, heading and note lines get an extra style; the other roles are listed so that the
// switch names every role.
std::string_view RoleStyle(LineRole role) {
    switch (role) {
        case LineRole::Equation:
            return "font-weight:bold;";
        case LineRole::Heading:
            return "text-decoration:underline;";
        case LineRole::Note:
            return "font-style:italic;";
        case LineRole::Step:
        case LineRole::Answer:
        case LineRole::Graph:
        case LineRole::NumberLine:
        case LineRole::Table:
            break;
    }
    return "";
}

std::string LineHtml(const Line& line) {
    if (line.table) {
        return TableHtml(*line.table);
    }
    std::string_view style = RoleStyle(line.role);
    if (AllText(line.runs)) {
        // pre-wrap keeps the sheet's runs of blanks, which HTML would otherwise collapse.
        return "<div style=\"margin:0.3em 0;white-space:pre-wrap;" + std::string(style) + "\">" +
               EscapedHtml(LinearText(line.runs)) + "</div>\n";
    }
    // The role style is passed as the cell style and appended to each cell's own style.
    return "<div style=\"margin:0.3em 0\">" + LineTableHtml(line.runs, style) + "</div>\n";
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each group of three bytes becomes 24 bits, which are written as four digits of six bits
    // each.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // With n bytes in the group, n + 1 digits carry data and the rest are '='; a single
            // final byte gives two digits followed by '=='.
            out += k <= n ? kDigits[group >> (18 - 6 * k) & 63] : '=';
        }
    }
    return out;
}

std::string PictureHtml(const HtmlPicture& picture) {
    return "<div style=\"margin:0.3em 0\"><img src=\"data:" + std::string(picture.mediaType) +
           ";base64," + Base64(picture.bytes) + "\" width=\"" + std::to_string(picture.width) +
           "\" height=\"" + std::to_string(picture.height) + "\" alt=\"" +
           EscapedHtml(picture.description) + "\"></div>\n";
}

}  // namespace

std::string HtmlDocumentStart(std::string_view title) {
    return "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>" +
           EscapedHtml(title) + "</title></head>\n<body>\n";
}

std::string HtmlLines(const std::vector<Line>& lines) {
    std::string html;
    for (const Line& line : lines) {
        // Unlike RenderHtml, this drops only picture-role lines that have no runs.
        if (!IsPicture(line.role) || !line.runs.empty()) {
            html += LineHtml(line);
        }
    }
    return html;
}

std::string_view HtmlDocumentEnd() {
    return "</body></html>\n";
}

std::string RenderHtml(const WorkedSolution& solution, const std::vector<HtmlPicture>& pictures) {
    const std::vector<Line>& lines = solution.lines;
    // The page title is the first line's text, or empty when there are no lines.
    std::string html = HtmlDocumentStart(lines.empty() ? "" : LinearText(lines.front().runs));
    // Past the last line a picture comes last.
    const auto after = [&](const HtmlPicture& picture) {
        return lines.empty() ? 0 : std::min(picture.afterLine, lines.size() - 1);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A picture's line is the caller's picture, when it passes one; without it, its text.
        const bool pictured = std::any_of(pictures.begin(), pictures.end(),
                                          [&](const HtmlPicture& p) { return after(p) == i; });
        // A picture-role line is skipped when a picture sits at its index or when it has no runs;
        // every other line is written.
        if (!IsPicture(lines[i].role) || (!pictured && !lines[i].runs.empty())) {
            html += LineHtml(lines[i]);
        }
        for (const HtmlPicture& picture : pictures) {
            if (after(picture) == i) {
                html += PictureHtml(picture);
            }
        }
    }
    // With no lines the loop above never runs, so every picture is written straight after the page
    // start.
    if (lines.empty()) {
        for (const HtmlPicture& picture : pictures) {
            html += PictureHtml(picture);
        }
    }
    return html.append(HtmlDocumentEnd());
}

}  // namespace morvela::writeup
