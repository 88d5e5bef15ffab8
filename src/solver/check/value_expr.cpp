/*
 * Evaluates one expression of a pupil's chain exactly, by recursive descent over its UTF-8 code
 * points with blanks dropped. Sum handles signed terms, Product handles explicit and implicit
 * multiplication and division, Power handles a one-digit exponent, and Primary handles numbers,
 * letters, radicals and groups. Each step returns an optional QuadValue and records only the first
 * failure in the parser's status, so a later failure never hides the earlier reason. ValueOf
 * parses once with «±» as minus and, only if a «±» or «∓» was met, again with it as plus. NameOf
 * turns a name into the key the letter map uses.
 */
#include "value_expr.h"

#include <utility>

#include "solver/equation/sign_forms.h"
#include "solver/equation/utf8.h"

namespace morvela::check {
namespace {

using equation::SignForm;

// The ten subscript digits follow ₀ in order, which IsSubscriptDigit and both name builders rely
// on when they turn ₀…₉ into '0'…'9'.
constexpr char32_t kRootSign = 0x221A;       // √
constexpr char32_t kPlusMinus = 0x00B1;      // ±
constexpr char32_t kMinusPlus = 0x2213;      // ∓
constexpr char32_t kSubscriptZero = 0x2080;  // ₀

// Blanks are removed, so «4 · 1» and «4·1» read alike. Any invalid UTF-8 yields an empty vector,
// which ValueOf reports as NotRead and NameOf as no name.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const equation::Decoded d = equation::DecodeAt(text, at);
        if (!d.valid) {
            return {};
        }
        if (!equation::IsBlank(d.code)) {
            out.push_back(d.code);
        }
        at += d.length;
    }
    return out;
}

// The Latin letter a pupil's letter stands for, or 0.
char LatinOf(char32_t c) {
    // ASCII letters keep their case, so «D» and «d» are different keys. The Cyrillic look-alikes
    // map to lower-case Latin, and upper-case Х maps to 'x' as well.
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) {
        return static_cast<char>(c);
    }
    switch (c) {
        case 0x0445:  // х
        case 0x0425:  // Х
            return 'x';
        case 0x0430:  // а
            return 'a';
        case 0x0441:  // с
            return 'c';
        case 0x043A:  // к
            return 'k';
        default:
            return 0;
    }
}

bool IsSubscriptDigit(char32_t c) {
    return c >= kSubscriptZero && c <= kSubscriptZero + 9;
}

bool IsDigitChar(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// A recursive descent over the code points, worked out as it goes; `branch` is the sign a «±»
// takes.
class ValueParser {
  public:
    // `letters` is held by reference, so the map must outlive the parser; `branch` is −1 or +1.
    ValueParser(std::vector<char32_t> text, const Letters& letters, int branch)
        : text_(std::move(text)), letters_(letters), branch_(branch) {}

    // Code points left unread after a complete sum make the whole text NotRead, so «2)» fails
    // instead of giving a value for its prefix. A value is reported only while the status is still
    // Worked.
    ExprValue Run() {
        ExprValue result;
        std::optional<QuadValue> value = Sum(true);
        if (status_ == ValueStatus::Worked && at_ != text_.size()) {
            status_ = ValueStatus::NotRead;
        }
        result.status = status_;
        result.letters = sawLetter_;
        result.denominator = topDenominator_;
        if (status_ == ValueStatus::Worked && value) {
            result.values.push_back(*value);
        }
        return result;
    }
    bool SawPlusMinus() const { return sawPlusMinus_; }

  private:
    char32_t Peek() const { return at_ < text_.size() ? text_[at_] : 0; }

    // Keeps the first failure, so a later, consequential failure cannot overwrite the reason first
    // recorded.
    void Fail(ValueStatus status) {
        if (status_ == ValueStatus::Worked) {
            status_ = status;
        }
    }

    // QuadValue arithmetic yields nothing when a result leaves its form; that is reported as
    // BeyondForm.
    std::optional<QuadValue> Lift(std::optional<QuadValue> v) {
        if (!v) {
            Fail(ValueStatus::BeyondForm);
        }
        return v;
    }

    // The sign of a term: +1, −1, or the branch's for «±» (its opposite for «∓»); 0 for none.
    int TermSign() {
        const char32_t c = Peek();
        if (c == kPlusMinus || c == kMinusPlus) {
            ++at_;
            sawPlusMinus_ = true;
            return c == kPlusMinus ? branch_ : -branch_;
        }
        const SignForm form = equation::SignFormOf(c);
        if (form == SignForm::Plus || form == SignForm::Minus) {
            ++at_;
            return form == SignForm::Plus ? 1 : -1;
        }
        return 0;
    }

    // Adds signed terms to a running total starting from zero, and the leading sign is optional.
    // Only the first top-level term may set the top denominator, and any further top-level term
    // clears it. So «(−b ± √D)/(2a)» keeps 2a, while «1 + 1/2» keeps none.
    std::optional<QuadValue> Sum(bool top) {
        int sign = TermSign();
        int terms = 0;
        std::optional<QuadValue> total = Rational(0);
        while (status_ == ValueStatus::Worked) {
            std::optional<QuadValue> term = Product(top && terms == 0);
            if (!term) {
                return std::nullopt;
            }
            ++terms;
            if (sign < 0) {
                term = Negate(*term);
            }
            total = Lift(Add(*total, *term));
            if (!total) {
                return std::nullopt;
            }
            sign = TermSign();
            if (sign == 0) {
                break;
            }
            if (top) {
                topDenominator_.reset();  // a sum at the top is no single fraction
            }
        }
        return total;
    }

    bool StartsOperand(char32_t c) const {
        return IsDigitChar(c) || LatinOf(c) != 0 || c == kRootSign ||
               equation::SignFormOf(c) == SignForm::Open;
    }

    // Works left to right. A factor that follows with no sign between, as in «4ac» or «2√5», is
    // multiplied in. topDenominator_ takes the last divisor and survives only when exactly one
    // division was made, so «1/2/3» keeps none.
    std::optional<QuadValue> Product(bool top) {
        std::optional<QuadValue> value = Power();
        int divisions = 0;
        while (value && status_ == ValueStatus::Worked) {
            const SignForm form = equation::SignFormOf(Peek());
            bool divide = false;
            if (form == SignForm::Times || form == SignForm::Divide) {
                divide = form == SignForm::Divide;
                ++at_;
            } else if (!StartsOperand(Peek())) {
                break;
            }
            // A minus right after an operation sign belongs to the factor: «4 · −2».
            const int sign = divide || form == SignForm::Times ? FactorSign() : 1;
            std::optional<QuadValue> factor = Power();
            if (!factor) {
                return std::nullopt;
            }
            if (sign < 0) {
                factor = Negate(*factor);
            }
            if (divide) {
                ++divisions;
                // The divisor's sign is checked before Divide is called, so «1/(2 − 2)» reports
                // DivisionByZero rather than BeyondForm.
                if (Sign(*factor) == 0) {
                    Fail(ValueStatus::DivisionByZero);
                    return std::nullopt;
                }
                if (top) {
                    topDenominator_ = *factor;
                }
                value = Lift(Divide(*value, *factor));
            } else {
                value = Lift(Multiply(*value, *factor));
            }
        }
        if (top && divisions != 1) {
            topDenominator_.reset();
        }
        return value;
    }

    int FactorSign() {
        const SignForm form = equation::SignFormOf(Peek());
        if (form == SignForm::Minus) {
            ++at_;
            return -1;
        }
        if (form == SignForm::Plus) {
            ++at_;
        }
        return 1;
    }

    // The exponent is a single digit, after «^» or as a superscript, and zero is refused as
    // NotRead. The power is built by repeated multiplication, so «(−5)²» gives 25.
    std::optional<QuadValue> Power() {
        std::optional<QuadValue> base = Primary();
        if (!base) {
            return std::nullopt;
        }
        int exponent = 0;
        if (equation::SignFormOf(Peek()) == SignForm::Caret) {
            ++at_;
            if (!IsDigitChar(Peek())) {
                Fail(ValueStatus::NotRead);
                return std::nullopt;
            }
            exponent = static_cast<int>(Peek() - U'0');
            ++at_;
        } else if (equation::SuperscriptDigitOf(Peek()) >= 0) {
            exponent = equation::SuperscriptDigitOf(Peek());
            ++at_;
        } else {
            return base;
        }
        if (exponent < 1) {
            Fail(ValueStatus::NotRead);
            return std::nullopt;
        }
        QuadValue result = *base;
        for (int i = 1; i < exponent; ++i) {
            const auto next = Lift(Multiply(result, *base));
            if (!next) {
                return std::nullopt;
            }
            result = *next;
        }
        return result;
    }

    std::optional<QuadValue> Primary() {
        const char32_t c = Peek();
        if (IsDigitChar(c)) {
            return NumberHere();
        }
        if (c == kRootSign) {
            // The radical covers only the next power, so «√13/2» is √13 divided by 2.
            ++at_;
            const auto inside = Power();
            if (!inside) {
                return std::nullopt;
            }
            return Lift(SquareRoot(*inside));
        }
        if (equation::SignFormOf(c) == SignForm::Open) {
            ++at_;
            const auto inside = Sum(false);
            if (!inside) {
                return std::nullopt;
            }
            // A group without its closing bracket is NotRead.
            if (equation::SignFormOf(Peek()) != SignForm::Close) {
                Fail(ValueStatus::NotRead);
                return std::nullopt;
            }
            ++at_;
            return inside;
        }
        if (equation::SignFormOf(c) == SignForm::Minus) {  // «(−5)» reached through a group
            // The minus negates the whole power after it, so «−5²» reached here gives −25.
            ++at_;
            const auto inside = Power();
            return inside ? std::optional<QuadValue>(Negate(*inside)) : std::nullopt;
        }
        if (LatinOf(c) != 0) {
            return LetterHere();
        }
        Fail(ValueStatus::NotRead);
        return std::nullopt;
    }

    // Reads digits with at most one decimal separator, «,» or «.», kept exactly as an integer over
    // a power of ten: «2,5» is 25/10. A separator not followed by a digit ends the number and is
    // left unread.
    std::optional<QuadValue> NumberHere() {
        BigInt whole = 0;
        BigInt scale = 1;
        bool point = false;
        while (at_ < text_.size()) {
            const char32_t c = text_[at_];
            if (IsDigitChar(c)) {
                whole = whole * 10 + static_cast<int>(c - U'0');
                if (point) {
                    scale *= 10;
                }
                ++at_;
            } else if ((c == U',' || c == U'.') && !point && at_ + 1 < text_.size() &&
                       IsDigitChar(text_[at_ + 1])) {
                point = true;
                ++at_;
            } else {
                break;
            }
        }
        return Rational(BigRational(whole, scale));
    }

    std::optional<QuadValue> LetterHere() {
        // Subscript digits join the letter into one name, so «D₁» becomes «D1». Plain digits do
        // not join: Product reads them as a factor, so «x1» is x times 1.
        std::string name(1, LatinOf(text_[at_]));
        ++at_;
        while (at_ < text_.size() && IsSubscriptDigit(text_[at_])) {
            name += static_cast<char>('0' + (text_[at_] - kSubscriptZero));
            ++at_;
        }
        // This is set before the lookup, so the result's `letters` is true even when the letter
        // had no value.
        sawLetter_ = true;
        const auto found = letters_.find(name);
        if (found == letters_.end()) {
            Fail(ValueStatus::UnknownLetter);
            return std::nullopt;
        }
        return found->second;
    }

    std::vector<char32_t> text_;
    const Letters& letters_;
    int branch_;
    std::size_t at_ = 0;
    ValueStatus status_ = ValueStatus::Worked;
    bool sawLetter_ = false;
    bool sawPlusMinus_ = false;
    std::optional<QuadValue> topDenominator_;
};

}  // namespace

// The minus pass runs first, so its value comes first. If the plus pass fails, that pass's result
// is returned alone and the minus value is dropped. The denominator and letter flag always come
// from the minus pass.
ExprValue ValueOf(std::string_view text, const Letters& letters) {
    std::vector<char32_t> points = CodePoints(text);
    if (points.empty()) {
        return {};
    }
    ValueParser minus(points, letters, -1);
    ExprValue result = minus.Run();
    if (result.status == ValueStatus::Worked && minus.SawPlusMinus()) {
        ExprValue plus = ValueParser(std::move(points), letters, 1).Run();
        if (plus.status != ValueStatus::Worked) {
            return plus;
        }
        result.values.push_back(plus.values.front());
    }
    return result;
}

// Accepts a letter followed only by subscript or plain digits, unlike LetterHere, which takes
// subscripts only. A comma is skipped only when a digit follows it. Anything else, such as «x+1»,
// gives an empty name.
std::string NameOf(std::string_view text) {
    const std::vector<char32_t> points = CodePoints(text);
    if (points.empty() || LatinOf(points.front()) == 0) {
        return {};
    }
    std::string name(1, LatinOf(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (IsSubscriptDigit(c)) {
            name += static_cast<char>('0' + (c - kSubscriptZero));
        } else if (IsDigitChar(c)) {
            name += static_cast<char>(c);
        } else if (c == U',' && i + 1 < points.size() &&
                   (IsSubscriptDigit(points[i + 1]) || IsDigitChar(points[i + 1]))) {
            continue;  // «x₁,₂»
        } else {
            return {};
        }
    }
    return name;
}

}  // namespace morvela::check
