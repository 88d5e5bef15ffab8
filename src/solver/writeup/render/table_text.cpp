/*
 * Turns a table whose cells are runs into text or HTML. CellTexts flattens every cell to linear
 * text once. TableText then either pads the written form into right-aligned columns joined by
 * bars, or reads the spoken form row by row. TableHtml writes a text-only cell as escaped text and
 * hands any cell holding a fraction or radical to the line-table HTML. TableLine keeps both the
 * written text and the table itself on the line.
 */
#include "solver/writeup/render/table_text.h"

#include <algorithm>

#include "solver/writeup/render/html_line_table.h"

namespace morvela::writeup {
namespace {

// The columns a text takes: its code points, each sign (−, ·) one column like a digit.
std::size_t TextColumns(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the other bytes counts
    // code points: «−» is three bytes but one column.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

std::string JoinedWith(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : std::string(between)) + parts[i];
    }
    return out;
}

std::vector<std::vector<std::string>> CellTexts(const Table& table, TextStyle style) {
    std::vector<std::vector<std::string>> texts;
    for (const std::vector<Runs>& row : table.rows) {
        std::vector<std::string>& cells = texts.emplace_back();
        for (const Runs& cell : row) {
            cells.push_back(LinearText(cell, style));
        }
    }
    return texts;
}

std::string AlignedRows(const std::vector<std::vector<std::string>>& texts) {
    // The headings' column as wide as its widest, the entries' columns all as wide as the
    // widest entry, as on squared paper.
    std::size_t headings = 0;
    std::size_t entries = 0;
    for (const std::vector<std::string>& row : texts) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Column 0 is the headings; every later column, in every row, shares one width.
            // Entries of widths 1, 3 and 2 are all padded to 3.
            std::size_t& width = i == 0 ? headings : entries;
            width = std::max(width, TextColumns(row[i]));
        }
    }
    std::vector<std::string> lines;
    for (const std::vector<std::string>& row : texts) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::size_t width = i == 0 ? headings : entries;
            // Padding goes on the left, which right-aligns each cell. The width is a maximum over
            // the same cells, so the subtraction cannot go below zero.
            cells.push_back(std::string(width - TextColumns(row[i]), ' ') + row[i]);
        }
        lines.push_back(JoinedWith(cells, " | "));
    }
    return JoinedWith(lines, "\n");
}

std::string SpokenRows(const std::vector<std::vector<std::string>>& texts) {
    std::vector<std::string> rows;
    for (const std::vector<std::string>& row : texts) {
        if (row.empty()) {
            continue;
        }
        // The first cell is the heading, said before a colon, and the rest are read as a list: the
        // row «x», «1», «2» is spoken «x: 1, 2». An empty heading drops the colon, and rows are
        // joined by «; ».
        const std::vector<std::string> cells(row.begin() + 1, row.end());
        rows.push_back((row.front().empty() ? "" : row.front() + ": ") + JoinedWith(cells, ", "));
    }
    return JoinedWith(rows, "; ");
}

bool TextOnly(const Runs& runs) {
    return std::all_of(runs.begin(), runs.end(),
                       [](const Run& run) { return run.kind == Run::Kind::Text; });
}

}  // namespace

std::string TableText(const Table& table, TextStyle style) {
    const std::vector<std::vector<std::string>> texts = CellTexts(table, style);
    return style == TextStyle::Written ? AlignedRows(texts) : SpokenRows(texts);
}

std::string TableHtml(const Table& table) {
    constexpr std::string_view kCell =
        "<td style=\"border:1px solid black;padding:0.1em 0.5em;text-align:right\">";
    std::string html = "<table style=\"border-collapse:collapse;margin:0.3em 0\">\n";
    for (const std::vector<Runs>& row : table.rows) {
        html += "<tr>";
        for (const Runs& cell : row) {
            html += std::string(kCell) +
                    (TextOnly(cell) ? EscapedHtml(LinearText(cell)) : LineTableHtml(cell, "")) +
                    "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

Line TableLine(Table table) {
    Line line{LineRole::Table, {TextRun(TableText(table, TextStyle::Written))}};
    line.table = std::move(table);
    return line;
}

}  // namespace morvela::writeup
