/*
 * Measures UTF-8 text in cells. Each code point is decoded and given a fixed advance and ink
 * height in em, found first in the explicit table, then by digit, sign, superscript and letter
 * ranges, and otherwise as kUnknown. SizeOf adds up the advances, keeps the tallest ink above and
 * the deepest below the baseline, and scales all three by the em. BoxAt places such a size around
 * a baseline.
 */
#include "solver/graph/label.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace morvela::graph {
namespace {

// Advance widths and ink heights in em of DejaVu Sans, rounded up, by code point.
struct Glyph {
    double width;
    double top;
    double bottom;  // below the baseline
};

constexpr Glyph kDigit{0.637, 0.745, 0.016};
constexpr Glyph kWideSign{0.839, 0.63, 0};  // − + = ≈ ± < > ≤ ≥ ∞
constexpr Glyph kSuperscript{0.402, 0.745, 0};
constexpr Glyph kLowerCase{0.66, 0.78, 0.21};  // Latin and Cyrillic, but for the wide ones below
constexpr Glyph kWideLowerCase{0.98, 0.78, 0.21};
constexpr Glyph kUnknown{1.1, 0.93, 0.24};  // as wide and tall as the face's widest capitals

struct Entry {
    char32_t code;
    Glyph glyph;
};
// The table is searched before the ranges in GlyphOf, so an entry here overrides them: «m» and «w»
// would otherwise get the narrower kLowerCase.
constexpr std::array kGlyphs = {
    Entry{U' ', {0.319, 0, 0}},
    Entry{U',', {0.319, 0.126, 0.118}},
    Entry{U'.', {0.319, 0.126, 0}},
    Entry{U';', {0.338, 0.519, 0.118}},
    Entry{U':', {0.338, 0.519, 0}},
    Entry{U'/', {0.338, 0.73, 0.094}},
    Entry{U'(', {0.391, 0.76, 0.133}},
    Entry{U')', {0.391, 0.76, 0.133}},
    Entry{U'[', {0.391, 0.761, 0.133}},
    Entry{U']', {0.391, 0.761, 0.133}},
    Entry{U'-', {0.362, 0.315, 0}},
    Entry{U'\u00B7', {0.319, 0.411, 0}},      // ·
    Entry{U'\u221A', {0.638, 0.813, 0.022}},  // √
    Entry{U'\u207B', {0.529, 0.526, 0}},      // ⁻
    Entry{U'\u2014', {1.001, 0.311, 0}},      // —
    Entry{U'm', kWideLowerCase},
    Entry{U'w', kWideLowerCase},
};

Glyph GlyphOf(char32_t c) {
    for (const Entry& e : kGlyphs) {
        if (e.code == c) {
            return e.glyph;
        }
    }
    if (c >= U'0' && c <= U'9') {
        return kDigit;
    }
    switch (c) {
        case U'\u2212':  // −
        case U'+':
        case U'=':
        case U'\u2248':  // ≈
        case U'\u00B1':  // ±
        case U'<':
        case U'>':
        case U'\u2264':  // ≤
        case U'\u2265':  // ≥
        case U'\u221E':  // ∞
            return kWideSign;
        case U'\u00B9':  // ¹
        case U'\u00B2':  // ²
        case U'\u00B3':  // ³
            return kSuperscript;
        case U'\u0436':  // ж
        case U'\u043C':  // м
        case U'\u0448':  // ш
        case U'\u0449':  // щ
        case U'\u044B':  // ы
        case U'\u044E':  // ю
        case U'\u0444':  // ф
            return kWideLowerCase;
        default:
            break;
    }
    // ¹, ² and ³ sit in Latin-1, outside this block, so they are matched by the switch above.
    if ((c >= U'\u2070' && c <= U'\u2079')) {
        return kSuperscript;
    }
    // Only lower-case Latin, а–я and ё are listed; capitals measure as kUnknown.
    if ((c >= U'a' && c <= U'z') || (c >= U'\u0430' && c <= U'\u044F') || c == U'\u0451') {
        return kLowerCase;
    }
    return kUnknown;
}

// The next code point of UTF-8 text; a stray byte counts as one unknown character.
char32_t NextCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // A lone continuation byte (0x80–0xBF) gets length 1, is returned as its own value and falls
    // through GlyphOf to kUnknown.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut short by the end of the text consumes the rest and yields U+FFFD, also
    // measured as kUnknown.
    if (static_cast<int>(text.size()) < length) {
        text.remove_prefix(text.size());
        return U'\uFFFD';
    }
    // The mask keeps the lead's payload bits. For «−» (E2 88 92): 0xE2 & 0x0F = 2, then (2 << 6) |
    // 0x08 = 0x88, then (0x88 << 6) | 0x12 = 0x2212.
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[static_cast<std::size_t>(i)]) & 0x3F);
    }
    text.remove_prefix(static_cast<std::size_t>(length));
    return code;
}

}  // namespace

TextSize SizeOf(std::string_view utf8, double em) {
    double width = 0;
    double top = 0;
    double bottom = 0;
    // For "12": width 2 · 0.637 = 1.274 em, times 0.52 is about 0.66 cells, ascent 0.745 · 0.52 ≈
    // 0.39. An empty text gives all zeros.
    while (!utf8.empty()) {
        const Glyph g = GlyphOf(NextCodePoint(utf8));
        width += g.width;
        top = std::max(top, g.top);
        bottom = std::max(bottom, g.bottom);
    }
    return {width * em, top * em, bottom * em};
}

Box BoxAt(const TextSize& size, double left, double baseline) {
    // The bottom lies the descent below the baseline, which keeps Label's rule that the baseline
    // is the descent above the box's bottom.
    return {left, baseline - size.descent, left + size.width, baseline + size.ascent};
}

}  // namespace morvela::graph
