/*
 * Checks one line of text and reports its fault as "what at byte N", or "" when it has none.
 * WrittenTextFault checks the bytes as UTF-8, then looks for "inf" or "nan" in any case, then for
 * control characters, and returns at the first category that fails. ShownTextFault runs
 * WrittenTextFault first and then adds its letter and number rules. NotationFault is independent
 * of the other two and looks only at marks.
 */
#include "shown_text.h"

#include <cstddef>
#include <cstdint>

namespace morvela::fuzz {
namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsLatin(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

char Lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Length of the well-formed UTF-8 sequence at `pos` (shortest form, no surrogates, at most
// U+10FFFF), or 0.
std::size_t Utf8Length(std::string_view s, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    std::uint8_t lead = byte(pos);
    // Bytes 0x80–0xC1 (continuation bytes and the overlong leads C0, C1) and 0xF5 and above give
    // 0. A lone 0xC3 at the end also gives 0, because its second byte would lie past the end.
    std::size_t length = lead < 0x80   ? 1
                         : lead < 0xC2 ? 0
                         : lead < 0xE0 ? 2
                         : lead < 0xF0 ? 3
                         : lead < 0xF5 ? 4
                                       : 0;
    if (length == 0 || pos + length > s.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    std::uint8_t second = length > 1 ? byte(pos + 1) : 0;
    // These second-byte limits rule out overlong E0 and F0 forms, the surrogates under ED, and
    // code points above U+10FFFF under F4.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

// An "E" is an exponent's when a digit stands before it and a sign and a digit after it.
bool IsExponentMark(std::string_view s, std::size_t pos) {
    // The check pos + 2 < size keeps s[pos + 2] in range, so "1.2E+07" qualifies and a trailing
    // "1E+" does not.
    return s[pos] == 'E' && pos > 0 && IsDigit(s[pos - 1]) && pos + 2 < s.size() &&
           (s[pos + 1] == '+' || s[pos + 1] == '-') && IsDigit(s[pos + 2]);
}

std::string Fault(std::string what, std::size_t pos) {
    return what + " at byte " + std::to_string(pos);
}

}  // namespace

std::string WrittenTextFault(std::string_view line) {
    for (std::size_t pos = 0; pos < line.size();) {
        std::size_t length = Utf8Length(line, pos);
        if (length == 0) {
            return Fault("not UTF-8", pos);
        }
        pos += length;
    }
    std::string lower;
    for (char ch : line) {
        lower += Lower(ch);
    }
    for (std::string_view word : {"inf", "nan"}) {
        // The search runs on the lowered copy, so "NaN" and "INF" match too, as substrings
        // anywhere in the line.
        if (auto pos = lower.find(word); pos != std::string::npos) {
            return Fault(std::string(word), pos);
        }
    }
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        char ch = line[pos];
        // Tab and newline are control characters here, and so is DEL (0x7F).
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) {
            return Fault("control character", pos);
        }
    }
    return "";
}

std::string NotationFault(std::string_view line) {
    // A byte of a letter outside ASCII: Cyrillic letters are two bytes, both 0x80 or above.
    const auto cyrillic = [&](std::size_t pos) {
        return pos < line.size() && static_cast<unsigned char>(line[pos]) >= 0x80;
    };
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        const char ch = line[pos];
        // A hyphen passes only between two bytes of 0x80 or above, as in a hyphenated Cyrillic
        // word, so a '-' at byte 0 is always a fault.
        if (ch == '-' && !(pos > 0 && cyrillic(pos - 1) && cyrillic(pos + 1))) {
            return Fault("hyphen-minus", pos);
        }
        if (ch == '*') {
            return Fault("«*»", pos);
        }
        // Unlike IsExponentMark, this rule needs no digit before the 'E'.
        if (ch == 'E' && pos + 1 < line.size() && (line[pos + 1] == '+' || line[pos + 1] == '-')) {
            return Fault("exponent", pos);
        }
        // A point with no digit after it, as in "x = 3.", passes.
        if (ch == '.' && pos + 1 < line.size() && IsDigit(line[pos + 1])) {
            return Fault("decimal point", pos);
        }
    }
    return "";
}

std::string ShownTextFault(std::string_view line) {
    if (std::string fault = WrittenTextFault(line); !fault.empty()) {
        return fault;
    }
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        char ch = line[pos];
        if (IsLatin(ch) && ch != 'x' && ch != 'A' && ch != 'D' && !IsExponentMark(line, pos)) {
            return Fault(std::string("letter ") + ch, pos);
        }
    }
    // The line is split into runs of digits and points. A run with no digits, such as "..",
    // passes, while "1.2.3" is reported at the run's start.
    for (std::size_t pos = 0; pos < line.size();) {
        if (!IsDigit(line[pos]) && line[pos] != '.') {
            ++pos;
            continue;
        }
        std::size_t start = pos, digits = 0, points = 0;
        for (; pos < line.size() && (IsDigit(line[pos]) || line[pos] == '.'); ++pos) {
            (line[pos] == '.' ? points : digits) += 1;
        }
        if (digits > 0 && points > 1) {
            return Fault("malformed number", start);
        }
    }
    return "";
}

}  // namespace morvela::fuzz
