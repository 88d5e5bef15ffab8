/*
 * Writes coordinates and lengths for SVG with at most two decimals, and paints the white squared
 * paper with its grid lines. Both the single-picture writer and the stack writer build on these.
 */
#include "svg_paper.h"

#include <charconv>

namespace morvela::graph::svg_paper {

std::string Num(double value) {
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // If to_chars fails the text is left empty, and the trimming below then leaves it empty.
    std::string text(buffer, error == std::errc() ? end : buffer);
    // "-0.00" and "0.00" alike as "0"; trailing zeros dropped.
    if (text.find('.') != std::string::npos) {
        // Only a text with a decimal point is trimmed, so integers keep their zeros: "3.50"
        // becomes "3.5", "2.00" becomes "2", and "-0.00" becomes "-0" and then "0".
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string PaperAndGrid(double cell, int columns, int rows, int width, int height) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    std::string grid;
    // The bounds are inclusive, so both edges get a line: 3 columns of 10 pixels draw vertical
    // lines at 0, 10, 20 and 30.
    for (int x = 0; x <= columns; ++x) {
        grid += "M" + Num(x * cell) + " 0V" + h;
    }
    for (int y = 0; y <= rows; ++y) {
        grid += "M0 " + Num(y * cell) + "H" + w;
    }
    return "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + std::string(kPaper) +
           "\"/>\n<path d=\"" + grid + "\" stroke=\"" + std::string(kGridColour) +
           "\" stroke-width=\"" + Num(kGridPenCells * cell) + "\" fill=\"none\"/>\n";
}

}  // namespace morvela::graph::svg_paper
