#include "solver/equation/utf8.h"

namespace morvela::equation {

Decoded DecodeAt(std::string_view text, std::size_t offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    // The lead byte gives the length, its own bits of the code, and the least code of that
    // length (below it the form is overlong).
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return {};
    }
    if (offset + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length, true};
}

std::size_t FirstInvalidByte(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded d = DecodeAt(text, i);
        if (!d.valid) {
            return i;
        }
        i += d.length;
    }
    return i;
}

std::size_t OffsetAfterChars(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        i += DecodeAt(text, i).length;
    }
    return i;
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += DecodeAt(text, i).length) {
        ++count;
    }
    return count;
}

bool IsBlank(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case 0x00A0:  // no-break space
        case 0x00AD:  // soft hyphen
        case 0x1680:
        case 0x202F:  // narrow no-break space
        case 0x205F:
        case 0x2060:  // word joiner
        case 0x3000:
        case 0xFEFF:  // byte order mark, zero-width no-break space
            return true;
        default:
            // En quad to hair space, the thin space among them; zero-width space and joiners.
            return c >= 0x2000 && c <= 0x200D;
    }
}

bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2061 && c <= 0x206F) ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace morvela::equation
