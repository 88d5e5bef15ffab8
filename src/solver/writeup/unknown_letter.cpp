/*
 * Replaces every 'x' character in the lines' text, including nested upper and lower runs, with the
 * given letter; when the letter is "x" no line is touched.
 */
#include "solver/writeup/unknown_letter.h"

#include <string>

namespace morvela::writeup {
namespace {

void Rewrite(Runs& runs, std::string_view letter) {
    for (Run& run : runs) {
        // Only runs containing 'x' are rebuilt, byte by byte, so every 'x' in the text changes.
        if (run.text.find('x') != std::string::npos) {
            std::string text;
            text.reserve(run.text.size());
            for (char ch : run.text) {
                if (ch == 'x') {
                    text += letter;
                } else {
                    text += ch;
                }
            }
            run.text = std::move(text);
        }
        // Fraction and radical contents are rewritten recursively.
        Rewrite(run.upper, letter);
        Rewrite(run.lower, letter);
    }
}

}  // namespace

void WriteUnknownAs(std::span<Line> lines, std::string_view letter) {
    if (letter == "x") {
        return;
    }
    for (Line& line : lines) {
        Rewrite(line.runs, letter);
    }
}

}  // namespace morvela::writeup
