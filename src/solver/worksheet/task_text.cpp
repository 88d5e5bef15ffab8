/*
 * Turns whole coefficients into a task's school-notation text. TermBody writes one term without
 * its sign, and PolynomialText joins the non-zero terms with spaced minus and plus signs.
 * BracketedText and NumeratorText wrap that text for use inside a larger expression, and Relation
 * joins two sides with a sign.
 */
#include "task_text.h"

#include <array>
#include <charconv>

namespace morvela::worksheet {
namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::array<std::string_view, 10> kSuperscripts{"⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string Magnitude(std::uint64_t value) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

std::uint64_t Abs(std::int64_t value) {
    // Negation is done in unsigned arithmetic, so the most negative int64 still yields its
    // magnitude; negating the signed value would overflow.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// |coefficient|·x^power without its sign: «3x²», «x», «5».
std::string TermBody(std::uint64_t magnitude, std::size_t power) {
    // A coefficient of 1 is dropped only when an x follows, so the constant 1 still prints as «1».
    std::string body = magnitude == 1 && power > 0 ? "" : Magnitude(magnitude);
    if (power > 0) {
        body += "x";
    }
    if (power > 1) {
        // The power indexes kSuperscripts directly, so only powers up to 9 have a superscript
        // here.
        body += kSuperscripts[power];
    }
    return body;
}

}  // namespace

std::string NumberText(std::int64_t value) {
    return (value < 0 ? std::string(kMinus) : std::string()) + Magnitude(Abs(value));
}

std::string PolynomialText(const std::vector<std::int64_t>& coefficients) {
    std::string text;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const std::int64_t c = coefficients[i];
        if (c == 0) {
            continue;
        }
        const std::string body = TermBody(Abs(c), coefficients.size() - 1 - i);
        if (text.empty()) {
            text = (c < 0 ? std::string(kMinus) : std::string()) + body;
        } else {
            text += (c < 0 ? " " + std::string(kMinus) + " " : std::string(" + ")) + body;
        }
    }
    return text.empty() ? "0" : text;
}

std::string BracketedText(const std::vector<std::int64_t>& coefficients) {
    const std::string text = PolynomialText(coefficients);
    // A term count is read from the text itself: no space means one term. A leading minus also
    // brings brackets, e.g. {−2, 0} gives «−2x» and then «(−2x)».
    const bool single = text.find(' ') == std::string::npos && text.rfind(kMinus, 0) != 0;
    return single ? text : "(" + text + ")";
}

std::string NumeratorText(std::int64_t k, std::int64_t c) {
    // Example: k = −1 and c = 30 give «(30 − x)» rather than «(−x + 30)».
    if (k < 0 && c > 0) {
        return "(" + Magnitude(Abs(c)) + " " + std::string(kMinus) + " " + TermBody(Abs(k), 1) +
               ")";
    }
    return BracketedText({k, c});
}

std::string Relation(const std::string& left, std::string_view sign, const std::string& right) {
    return left + " " + std::string(sign) + " " + right;
}

}  // namespace morvela::worksheet
