// A value as an answer line writes it, read back exactly: «-2», «3,5», «-2/3», «1 - √5»,
// «(15 - 3√41)/8», «-√15/3», in Q(√m) for the one radicand m it may have. The write-up's
// property tests read answers with it.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "solver/exact/big_number.h"
#include "support/quadratic_field.h"

namespace morvela::testing {

// Reads an answer's value text into an exact Surd in Q(√m) by recursive descent. Sum handles terms
// joined by "+" and the minus sign U+2212, Signed handles leading minuses, Quotient handles chains
// of "/", and Primary handles brackets, decimal-comma numbers and root terms. All steps share the
// cursor pos_, and Take and Skip pass over plain spaces before matching. Read succeeds only when
// the whole text is consumed.
inline constexpr std::string_view kRootSign = "\u221A";
inline constexpr std::string_view kMinusSign = "\u2212";

// A value of the answer line: "-2", "3,5", "-2/3", "1 - √5", "(15 - 3√41)/8", "-√15/3", all in
// Q(√m) for the one radicand m of the line.
class ValueReader {
  public:
    // text_ is a view, so the text must outlive the reader. m_ is the only radicand a root term
    // may name.
    ValueReader(std::string_view text, const BigInt& m) : text_(text), m_(m) {}

    std::optional<Surd> Read() {
        std::optional<Surd> value = Sum();
        Skip();
        // Trailing text fails the read. For "3)", parsing stops at ")" with pos_ at 1, short of
        // the size 2.
        if (!value || pos_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

  private:
    void Skip() {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }
    // Take advances past the piece only on a match. On a miss, pos_ stays just after the skipped
    // spaces.
    bool Take(std::string_view piece) {
        Skip();
        if (text_.substr(pos_).starts_with(piece)) {
            pos_ += piece.size();
            return true;
        }
        return false;
    }
    Surd Of(const BigRational& v) const { return {v, 0, m_}; }

    // Terms are combined left to right. A failed term makes the sum nullopt, which ends the loop.
    std::optional<Surd> Sum() {
        std::optional<Surd> value = Signed();
        while (value) {
            if (Take("+")) {
                auto term = Signed();
                value = term ? std::optional(*value + *term) : std::nullopt;
            } else if (Take(kMinusSign)) {
                auto term = Signed();
                value = term ? std::optional(*value - *term) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    // Repeated minuses recurse, and each minus applies to the whole quotient after it, so "−√15/3"
    // is −(√15/3).
    std::optional<Surd> Signed() {
        if (Take(kMinusSign)) {
            auto value = Signed();
            return value ? std::optional(-*value) : std::nullopt;
        }
        return Quotient();
    }
    // Division binds tighter than "+" and the minus, and chains from the left: "a/b/c" is (a/b)/c.
    std::optional<Surd> Quotient() {
        std::optional<Surd> value = Primary();
        while (value && Take("/")) {
            auto divisor = Primary();
            value = divisor ? std::optional(*value / *divisor) : std::nullopt;
        }
        return value;
    }
    // "(…)", "12", "3,5", "3√41", "√5".
    std::optional<Surd> Primary() {
        if (Take("(")) {
            auto value = Sum();
            return value && Take(")") ? value : std::nullopt;
        }
        Skip();
        // The coefficient before a root is optional. With "√5" nothing is read, and value_or makes
        // it 1.
        std::optional<BigRational> number = Number();
        if (Take(kRootSign)) {
            std::optional<BigRational> radicand = Number();
            // A root of any other radicand rejects the text. With m_ = 41, "3√41" gives Surd{0, 3,
            // 41}.
            if (!radicand || *radicand != BigRational(m_)) {
                return std::nullopt;
            }
            return Surd{0, number.value_or(1), m_};
        }
        return number ? std::optional(Of(*number)) : std::nullopt;
    }
    // At most one comma is accepted, and a second comma ends the number. places counts the digits
    // after the comma, so "3,5" gives digits "35" and places 1, which is 35/10.
    std::optional<BigRational> Number() {
        const std::size_t start = pos_;
        std::string digits;
        std::size_t places = 0;
        bool comma = false;
        while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
                                       (text_[pos_] == ',' && !comma))) {
            if (text_[pos_] == ',') {
                comma = true;
            } else {
                digits += text_[pos_];
                places += comma;
            }
            ++pos_;
        }
        if (digits.empty()) {
            // pos_ is restored, so a caller that finds no number sees nothing consumed.
            pos_ = start;
            return std::nullopt;
        }
        // No leading zeros: Boost reads "025" as octal.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        return BigRational(BigInt(digits), boost::multiprecision::pow(BigInt(10), places));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    BigInt m_;
};

}  // namespace morvela::testing
