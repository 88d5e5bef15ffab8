// An inequality's answer line read back exactly, for the property tests: «Ответ: x ∈ (−∞; 2) ∪
// [3; +∞)», a point standing apart as «{1}», «Ответ: x = 3», «Ответ: решений нет». Each end is
// a number in Q(√m) with its own m; whether a rational number belongs to the set is decided
// exactly, and so is the sign of an end's value wherever it is put.
#pragma once

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/exact/big_number.h"
#include "support/answer_value.h"
#include "support/quadratic_field.h"

namespace morvela::testing {

// The sign of r + s·√m, exactly.
inline int SignOf(const Surd& v) {
    const int sr = v.r.sign();
    const int ss = v.s.sign();
    // When there is no root part, or both parts share a sign, that sign decides, falling back to
    // s's sign when r is 0.
    if (ss == 0 || sr == ss) {
        return sr != 0 ? sr : ss;
    }
    // With r zero and s nonzero, the root part alone gives the sign.
    if (sr == 0) {
        return ss;
    }
    // With opposite signs, the part of larger magnitude wins by comparing r² with s²·m. For 3 −
    // √5, 9 > 5, so the sign is +1. For −2 + √4, 4 = 4, so the sign is 0.
    const BigRational rr = v.r * v.r;
    const BigRational ssm = v.s * v.s * BigRational(v.m);
    return rr > ssm ? sr : rr < ssm ? ss : 0;
}

// This is an approximate value in long double, unlike the exact comparisons in this file.
inline long double ValueOf(const Surd& v) {
    return v.r.convert_to<long double>() +
           v.s.convert_to<long double>() * std::sqrt(v.m.convert_to<long double>());
}

struct AnswerEnd {
    Surd value;
    // included is true for an end closed by "[" or "]" and for a lone point.
    bool included = false;
};

struct AnswerPiece {
    std::optional<AnswerEnd> from;  // none: −∞
    std::optional<AnswerEnd> to;    // none: +∞
    bool point = false;             // «{3}», or the whole answer «x = 3»
};

struct IntervalAnswer {
    // None, from "решений нет", leaves pieces empty, so Contains is false for every number.
    enum class Form { Set, Point, None } form = Form::Set;
    std::vector<AnswerPiece> pieces;
};

// «3», «(3 − √5)/2», «−√2»: with the radicand it names, if any.
inline std::optional<Surd> ReadEndValue(std::string_view text) {
    // m is taken from the digits after the first √. Without a √, m stays 0, and ValueReader then
    // rejects any root term.
    BigInt m = 0;
    if (const std::size_t root = text.find(kRootSign); root != std::string_view::npos) {
        std::size_t end = root + kRootSign.size();
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        m = BigInt(
            std::string(text.substr(root + kRootSign.size(), end - root - kRootSign.size())));
    }
    return ValueReader(text, m).Read();
}

// «(−∞; 2)», «[3; +∞)», «{1}».
inline std::optional<AnswerPiece> ReadPiece(std::string_view text) {
    // "{1}" is the shortest piece that can be valid, at 3 bytes.
    if (text.size() < 3) {
        return std::nullopt;
    }
    AnswerPiece piece;
    if (text.front() == '{' && text.back() == '}') {
        const auto value = ReadEndValue(text.substr(1, text.size() - 2));
        if (!value) {
            return std::nullopt;
        }
        // A point piece has both ends equal and included, so Contains accepts only that value.
        piece.from = piece.to = AnswerEnd{*value, true};
        piece.point = true;
        return piece;
    }
    // The separator must be "; " with its space. For "[3; +∞)" (9 bytes) the semicolon is at 2,
    // from is "3", and to is substr(4, 4), which is "+∞".
    const std::size_t semicolon = text.find("; ");
    const char open = text.front();
    const char close = text.back();
    if (semicolon == std::string_view::npos || (open != '(' && open != '[') ||
        (close != ')' && close != ']')) {
        return std::nullopt;
    }
    const std::string_view from = text.substr(1, semicolon - 1);
    const std::string_view to = text.substr(semicolon + 2, text.size() - semicolon - 3);
    // An infinite end leaves its optional empty. −∞ must be written with U+2212 and must stand
    // after "(", so "[−∞" is rejected; +∞ likewise needs ")".
    if (from != std::string(kMinusSign) + "\u221E") {
        const auto value = ReadEndValue(from);
        if (!value) {
            return std::nullopt;
        }
        piece.from = AnswerEnd{*value, open == '['};
    } else if (open != '(') {
        return std::nullopt;
    }
    if (to != "+\u221E") {
        const auto value = ReadEndValue(to);
        if (!value) {
            return std::nullopt;
        }
        piece.to = AnswerEnd{*value, close == ']'};
    } else if (close != ')') {
        return std::nullopt;
    }
    return piece;
}

inline std::optional<IntervalAnswer> ReadIntervalAnswer(std::string_view line,
                                                        std::string_view letter) {
    // The prefix must match exactly. The rest then takes one of three forms: the no-solution
    // phrase, "letter = value", or "letter ∈ " followed by pieces joined by " ∪ ".
    constexpr std::string_view kAnswer = "Ответ: ";
    if (!line.starts_with(kAnswer)) {
        return std::nullopt;
    }
    std::string_view rest = line.substr(kAnswer.size());
    IntervalAnswer answer;
    if (rest == "решений нет") {
        answer.form = IntervalAnswer::Form::None;
        return answer;
    }
    const std::string point = std::string(letter) + " = ";
    const std::string in = std::string(letter) + " \u2208 ";
    if (rest.starts_with(point)) {
        const auto value = ReadEndValue(rest.substr(point.size()));
        if (!value) {
            return std::nullopt;
        }
        answer.form = IntervalAnswer::Form::Point;
        answer.pieces.push_back({AnswerEnd{*value, true}, AnswerEnd{*value, true}, true});
        return answer;
    }
    if (!rest.starts_with(in)) {
        return std::nullopt;
    }
    rest.remove_prefix(in.size());
    constexpr std::string_view kUnion = " \u222A ";
    // When no union sign remains, cut is npos, substr takes the rest as the last piece, and the
    // loop ends. A trailing " ∪ " leaves an empty piece, which fails.
    while (true) {
        const std::size_t cut = rest.find(kUnion);
        const auto piece = ReadPiece(rest.substr(0, cut));
        if (!piece) {
            return std::nullopt;
        }
        answer.pieces.push_back(*piece);
        if (cut == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(cut + kUnion.size());
    }
    return answer;
}

// sign(t − e).
inline int CompareWith(const BigRational& t, const Surd& e) {
    // t − (r + s√m) is (t − r) + (−s)√m in the same field, so its exact sign orders t against the
    // end.
    return SignOf(Surd{t - e.r, -e.s, e.m});
}

// A missing end admits everything on its side. An open end needs a strict comparison, and a closed
// end also accepts equality. For [3; +∞) and t = 3, CompareWith gives 0 and included is true, so 3
// is contained.
inline bool Contains(const IntervalAnswer& answer, const BigRational& t) {
    for (const AnswerPiece& piece : answer.pieces) {
        const bool afterFrom = !piece.from || CompareWith(t, piece.from->value) > 0 ||
                               (piece.from->included && CompareWith(t, piece.from->value) == 0);
        const bool beforeTo = !piece.to || CompareWith(t, piece.to->value) < 0 ||
                              (piece.to->included && CompareWith(t, piece.to->value) == 0);
        if (afterFrom && beforeTo) {
            return true;
        }
    }
    return false;
}

}  // namespace morvela::testing
