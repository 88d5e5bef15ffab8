/*
 * Cuts a line's text into pieces: it trims text, splits list items at separators outside brackets,
 * and splits chain links at «=» outside brackets.
 */
#include "line_pieces.h"

#include <array>

namespace morvela::check {

// Only spaces, tabs and carriage returns are trimmed.
std::string Trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\r')) {
        ++begin;
    }
    while (end > begin &&
           (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> ListItems(std::string_view text) {
    // «, » needs its space, so a decimal comma as in «1,5» stays inside an item.
    static constexpr std::array<std::string_view, 4> kSeparators{";", ", ", " или ", " и "};
    std::vector<std::string> items;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            --depth;
        }
        if (depth != 0) {
            continue;
        }
        for (std::string_view sep : kSeparators) {
            if (text.substr(i, sep.size()) == sep) {
                items.push_back(Trimmed(text.substr(start, i - start)));
                start = i + sep.size();
                // i is set one before start, so the loop's increment resumes right after the
                // separator.
                i = start - 1;
                break;
            }
        }
    }
    items.push_back(Trimmed(text.substr(start)));
    // Empty items, such as after a trailing «;», are dropped.
    std::erase_if(items, [](const std::string& s) { return s.empty(); });
    return items;
}

std::vector<std::string> ChainLinks(std::string_view text) {
    std::vector<std::string> links;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only round and square brackets nest here. «D = b² − 4ac = 25» gives three links, and
        // empty links are kept.
        if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            --depth;
        } else if (c == '=' && depth == 0) {
            links.push_back(Trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    links.push_back(Trimmed(text.substr(start)));
    return links;
}

}  // namespace morvela::check
