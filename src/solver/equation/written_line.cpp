/*
 * Rewrites text as one line: each run of blanks becomes one space, written only before a following
 * character, so blanks at either end drop out.
 */
#include "solver/equation/written_line.h"

#include "solver/equation/utf8.h"

namespace morvela::equation {
namespace {

// The blanks the reader skips that take no room on a page.
bool IsZeroWidth(char32_t c) {
    return c == 0x00AD || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

}  // namespace

std::string WrittenLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = DecodeAt(text, i);
        if (d.valid && IsBlank(d.code)) {
            blank = blank || (!IsZeroWidth(d.code) && !line.empty());
        } else {
            if (blank) {
                line += ' ';
                blank = false;
            }
            line.append(text.substr(i, d.length));
        }
        i += d.length;
    }
    return line;
}

}  // namespace morvela::equation
