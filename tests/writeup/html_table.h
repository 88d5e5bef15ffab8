// Reading back the tables of the clipboard's HTML as a word processor sees them: rows of cells
// with their spans, their borders and the text that shows, blanks collapsed as HTML collapses
// them. Written for the renderer's own output (attributes in double quotes, no comments).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvela::writeup::html_table {

struct Cell {
    std::string text;  // what shows; a table inside the cell as "{...}" (see Describe)
    int rows = 1;
    int columns = 1;
    bool barAbove = false;  // border-top
    bool barBelow = false;  // border-bottom
};

struct Table {
    std::vector<std::vector<Cell>> rows;
};

namespace detail {

inline std::string Attribute(std::string_view tag, std::string_view name) {
    std::string key = " " + std::string(name) + "=\"";
    std::size_t at = tag.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    at += key.size();
    return std::string(tag.substr(at, tag.find('"', at) - at));
}

inline std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        std::size_t semi = text.find(';', i);
        std::string_view entity = text.substr(i, semi - i + 1);
        out += entity == "&amp;" ? "&" : entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : "\"";
        i = semi;
    }
    return out;
}

// Blanks as Writer imports them: a run of ordinary spaces is one space, and none is kept at the
// start of a cell. A no-break space always shows; here it is written as an ordinary one.
inline std::string Shown(const std::string& raw) {
    std::string out;
    for (char ch : raw) {
        if (ch == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out += ch;
    }
    std::string shown;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "\u00A0") == 0) {
            shown += ' ';
            ++i;
        } else {
            shown += out[i];
        }
    }
    return shown;
}

inline std::string Describe(const Table& table);

// Reads the table whose "<table" starts at `at`; returns it and moves `at` past "</table>".
inline Table ReadTable(std::string_view html, std::size_t& at) {
    Table table;
    Cell* cell = nullptr;
    std::string raw;
    at = html.find('>', at) + 1;
    while (at < html.size()) {
        std::size_t open = html.find('<', at);
        if (cell) {
            raw += Unescaped(html.substr(at, open - at));
        }
        std::size_t close = html.find('>', open);
        std::string_view tag = html.substr(open, close - open + 1);
        if (tag.starts_with("<table")) {
            at = open;
            Table inner = ReadTable(html, at);
            raw += "{" + Describe(inner) + "}";
            continue;
        }
        at = close + 1;
        if (tag == "</table>") {
            return table;
        }
        if (tag == "<tr>") {
            table.rows.emplace_back();
        } else if (tag.starts_with("<td")) {
            cell = &table.rows.back().emplace_back();
            std::string style = Attribute(tag, "style");
            std::string rows = Attribute(tag, "rowspan");
            std::string columns = Attribute(tag, "colspan");
            cell->rows = rows.empty() ? 1 : std::stoi(rows);
            cell->columns = columns.empty() ? 1 : std::stoi(columns);
            cell->barAbove = style.find("border-top:1px solid") != std::string::npos;
            cell->barBelow = style.find("border-bottom:1px solid") != std::string::npos;
            raw.clear();
        } else if (tag == "</td>") {
            cell->text = Shown(raw);
            cell = nullptr;
        }
    }
    return table;
}

// A cell as its text, then "^" when it spans two rows, ":n" when it spans n columns, "‾" under
// a bar, "_" over a bar; cells apart by " | ", rows by " / ".
inline std::string Describe(const Table& table) {
    std::string out;
    for (const auto& row : table.rows) {
        out += out.empty() ? "" : " / ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Cell& cell = row[i];
            std::string text = cell.text;
            while (!text.empty() && text.front() == ' ') {
                text.erase(0, 1);
            }
            while (!text.empty() && text.back() == ' ') {
                text.pop_back();
            }
            out += (i ? " | " : "") + text + (cell.rows == 2 ? "^" : "") +
                   (cell.columns > 1 ? ":" + std::to_string(cell.columns) : "") +
                   (cell.barAbove ? "‾" : "") + (cell.barBelow ? "_" : "");
        }
    }
    return out;
}

}  // namespace detail

// The tables of a document that are not inside another table, in order.
inline std::vector<Table> TopTables(std::string_view html) {
    std::vector<Table> tables;
    for (std::size_t at = html.find("<table"); at != std::string_view::npos;
         at = html.find("<table", at)) {
        tables.push_back(detail::ReadTable(html, at));
    }
    return tables;
}

using detail::Describe;

}  // namespace morvela::writeup::html_table
