/*
 * Builds the failures that the reader throws and the quoted pieces of the pupil's text used in
 * their messages. Characters decodes a piece into printable units, and Join trims the blank units
 * that a cut leaves at its ends. Quote keeps both ends of a long piece, while QuoteEnd keeps only
 * its end. Where puts QuoteEnd of everything before an offset into a message.
 */
#include "read_failure.h"

#include <charconv>
#include <utility>
#include <vector>

#include "solver/texts.h"
#include "solver/equation/utf8.h"

namespace morvela::equation {
namespace {

// Characters a quote keeps whole; a longer one keeps its start and end.
constexpr std::size_t kQuoteChars = 40;
// 24 head units and 14 tail units, with the ellipsis, make 39 shown units, which stays under the
// 40 a piece may have uncut.
constexpr std::size_t kQuoteHead = 24;
constexpr std::size_t kQuoteTail = 14;

// The piece as characters ready to print, blanks folded, ends trimmed.
std::vector<std::string> Characters(std::string_view text, Span piece) {
    std::vector<std::string> chars;
    bool blank = false;
    std::size_t i = piece.offset;
    // The check against text.size() stops a piece that runs past the end of the text.
    while (i < piece.end() && i < text.size()) {
        const Decoded d = DecodeAt(text, i);
        const std::string_view bytes = text.substr(i, d.length);
        i += d.length;
        if (d.valid && IsBlank(d.code)) {
            blank = true;
            continue;
        }
        // A space is added only before the next non-blank unit, so blanks at the start and the end
        // are dropped and a run of blanks becomes one space.
        if (blank && !chars.empty()) {
            chars.emplace_back(" ");
        }
        blank = false;
        if (!d.valid) {
            chars.emplace_back("\uFFFD");
        } else if (IsInvisible(d.code)) {
            char hex[8] = {};
            // to_chars writes lowercase hex, which is raised to upper case and padded to four
            // digits: code 0xAD gives "U+00AD", and a longer code keeps all its digits.
            auto end = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned>(d.code), 16).ptr;
            std::string name(hex, end);
            for (char& ch : name) {
                ch = static_cast<char>(ch >= 'a' ? ch - 'a' + 'A' : ch);
            }
            chars.push_back("U+" + std::string(4 - std::min<std::size_t>(4, name.size()), '0') +
                            name);
        } else {
            chars.emplace_back(bytes);
        }
    }
    return chars;
}

// chars[from, to) without the blanks at its ends, which a cut may leave.
std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    // A cut at kQuoteHead or at the tail's start may land on a space unit, which would otherwise
    // stand next to the ellipsis.
    while (from < to && chars[from] == " ") {
        ++from;
    }
    while (to > from && chars[to - 1] == " ") {
        --to;
    }
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        out += chars[i];
    }
    return out;
}

}  // namespace

// The ReadFailure propagates up to ReadEquation, which catches it and returns its ReadError.
void Fail(Span where, std::string message) {
    throw ReadFailure{ReadError{std::move(message), where}};
}

void FailAtLimit(ReadLimit limit, Span where, std::string message) {
    throw ReadFailure{ReadError{std::move(message), where, limit}};
}

std::string Quote(std::string_view text, Span piece) {
    const std::vector<std::string> chars = Characters(text, piece);
    if (chars.size() <= kQuoteChars) {
        return Join(chars, 0, chars.size());
    }
    return Join(chars, 0, kQuoteHead) + "…" + Join(chars, chars.size() - kQuoteTail, chars.size());
}

std::string QuoteEnd(std::string_view text, Span piece) {
    const std::vector<std::string> chars = Characters(text, piece);
    if (chars.size() <= kQuoteHead) {
        return Join(chars, 0, chars.size());
    }
    return "…" + Join(chars, chars.size() - kQuoteHead, chars.size());
}

std::string Where(std::string_view text, std::size_t offset) {
    // An empty quote means nothing printable stands before `offset`, because blanks alone are
    // trimmed away, so the text counts as starting there.
    const std::string before = QuoteEnd(text, {0, offset});
    if (before.empty()) {
        return std::string(texts::kReadAtStart);
    }
    return Fill(texts::kReadAfter, {before});
}

}  // namespace morvela::equation
