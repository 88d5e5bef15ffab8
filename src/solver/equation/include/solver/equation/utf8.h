// Decoding the pupil's UTF-8 one character at a time, strictly (no overlong forms, no
// surrogates), and the character classes that the reader and its quotes share.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvela::equation {

struct Decoded {
    char32_t code = 0;
    std::size_t length = 1;  // bytes; 1 for an invalid byte
    bool valid = false;
};

Decoded DecodeAt(std::string_view text, std::size_t offset);

// Offset of the first byte that does not belong to a valid character, or text.size().
std::size_t FirstInvalidByte(std::string_view text);

// Offset of the character after the first `count` characters, or text.size() when the text has
// no more (an invalid byte counts as one character). Reads at most 4·count + 4 bytes.
std::size_t OffsetAfterChars(std::string_view text, std::size_t count);

// The number of characters (an invalid byte counts as one).
std::size_t CharCount(std::string_view text);

// Blanks, and the invisible characters pages carry between words (soft hyphen, zero-width
// space and joiners, byte order mark): the reader skips them all.
bool IsBlank(char32_t code);

// Characters that would not show in a quote: control and direction marks.
bool IsInvisible(char32_t code);

}  // namespace morvela::equation
