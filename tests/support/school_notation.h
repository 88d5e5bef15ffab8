// What a teacher crosses out in a written line of a model solution, for the property tests and
// the fuzz targets: the hyphen or an ASCII sign where school notation has its own («-», «*»,
// «^», «+/-»), a float's formats («.5», «1.5», «E+07»), two signs in a row («+ −», «− −»), a
// fraction over 1, a coefficient 1 before a letter, a negative term added in brackets where the
// write-up worked the line out («9 + (−8)»), the root of a perfect square left under the
// radical, a fraction of a fraction on one line without brackets («1/3/2»), an approximation
// past hundredths. Returns the piece at fault, or nothing.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "solver/exact/big_number.h"

namespace morvela::testing {

inline bool IsDigit(char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

inline bool IsAsciiLetter(char ch) {
    return std::isalpha(static_cast<unsigned char>(ch)) != 0;
}

// The piece of `line` around `at`, for the message.
inline std::string Around(std::string_view line, std::size_t at) {
    const std::size_t from = at < 12 ? 0 : at - 12;
    return "…" + std::string(line.substr(from, 28)) + "…";
}

inline bool PerfectSquare(const std::string& digits) {
    const BigInt n(digits);
    const BigInt root = boost::multiprecision::sqrt(n);
    return root * root == n;
}

// With `workedOut` the line is one the write-up worked out itself, where a negative term is a
// difference («9 − 8»), so «+ (−» and «− (−» are crossed out too; a number put into a formula
// («a + b + c = 2 + (−3) + 1», a check by substitution) keeps its brackets.
inline std::optional<std::string> RuledOutForm(std::string_view line, bool workedOut = false) {
    constexpr std::string_view kMinus = "\u2212";
    constexpr std::string_view kPlusMinus = "\u00B1";
    if (workedOut) {
        for (std::string_view piece : {"+ (\u2212", "\u2212 (\u2212"}) {
            if (const std::size_t at = line.find(piece); at != std::string_view::npos) {
                return "a negative term added or taken in brackets in " + Around(line, at);
            }
        }
    }
    for (std::string_view piece : {"-", "*", "^", "+/-", "E+", "e+", "E-", "e-"}) {
        if (const std::size_t at = line.find(piece); at != std::string_view::npos) {
            return "«" + std::string(piece) + "» in " + Around(line, at);
        }
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '.' && i + 1 < line.size() && IsDigit(line[i + 1])) {
            return "a decimal point in " + Around(line, i);
        }
        // Two signs in a row: «+ −», «− −», «−−», «± −».
        const bool sign = ch == '+' || line.substr(i).starts_with(kMinus) ||
                          line.substr(i).starts_with(kPlusMinus);
        if (sign) {
            std::size_t next = i + (ch == '+' ? 1 : line.substr(i).starts_with(kMinus) ? 3 : 2);
            while (next < line.size() && line[next] == ' ') {
                ++next;
            }
            const std::string_view rest = line.substr(next);
            if (rest.starts_with("+") || rest.starts_with(kMinus) || rest.starts_with(kPlusMinus)) {
                return "two signs in a row in " + Around(line, i);
            }
        }
        if (ch == '/' && i + 1 < line.size() && line[i + 1] == '1' &&
            (i + 2 == line.size() || !IsDigit(line[i + 2]))) {
            return "a fraction over 1 in " + Around(line, i);
        }
        if (ch == '/' && i + 1 < line.size() && IsDigit(line[i + 1])) {
            std::size_t end = i + 1;
            while (end < line.size() && IsDigit(line[end])) {
                ++end;
            }
            if (end < line.size() && line[end] == '/') {
                return "a fraction of a fraction without brackets in " + Around(line, i);
            }
        }
        if (ch == '1' && i + 1 < line.size() && IsAsciiLetter(line[i + 1]) &&
            (i == 0 || !(IsDigit(line[i - 1]) || line[i - 1] == ',' || line[i - 1] == '/'))) {
            return "a coefficient 1 in " + Around(line, i);
        }
    }
    constexpr std::string_view kRoot = "\u221A";
    for (std::size_t at = line.find(kRoot); at != std::string_view::npos;
         at = line.find(kRoot, at + 1)) {
        std::size_t end = at + kRoot.size();
        std::string digits;
        while (end < line.size() && IsDigit(line[end])) {
            digits += line[end++];
        }
        if (!digits.empty() && PerfectSquare(digits)) {
            return "the root of a perfect square in " + Around(line, at);
        }
    }
    constexpr std::string_view kAbout = "\u2248 ";
    for (std::size_t at = line.find(kAbout); at != std::string_view::npos;
         at = line.find(kAbout, at + 1)) {
        std::size_t i = at + kAbout.size();
        if (line.substr(i).starts_with(kMinus)) {
            i += kMinus.size();
        }
        while (i < line.size() && IsDigit(line[i])) {
            ++i;
        }
        std::size_t places = 0;
        if (i < line.size() && line[i] == ',') {
            while (i + 1 + places < line.size() && IsDigit(line[i + 1 + places])) {
                ++places;
            }
        }
        const bool power =
            line.substr(std::min(line.size(), i + 1 + places)).starts_with(" \u00B7 10");
        if (places > 2 && !power) {
            return "an approximation past hundredths in " + Around(line, at);
        }
    }
    return std::nullopt;
}

}  // namespace morvela::testing
