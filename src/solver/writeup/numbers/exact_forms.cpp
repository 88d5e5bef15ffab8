/*
 * Converts exact and approximate values into school-style notation. SurdExpr builds an expression
 * for (p ± q√m)/r, or a single number when the value is rational and its sign is fixed.
 * ApproximateText prints a decimal to two places with a comma and a true minus sign inside a set
 * exponent range, and as a mantissa times a power of ten outside it. SubscriptText and RootName
 * give numbered root labels.
 */
#include "solver/writeup/numbers/exact_forms.h"

#include <array>
#include <charconv>
#include <cmath>

#include "solver/equation/polynomial.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

// Values from a hundredth up to this are written to hundredths; beyond, to three digits.
constexpr std::int64_t kLargestPlainExponent = 5;
// ApproximateText prints values in fixed form when their exponent lies in [−2, 5], bounds
// included.
constexpr std::int64_t kSmallestPlainExponent = -2;

// "1.50" → "1,50", "-0.25" → "−0,25": every approximation to the same places, zeros kept.
std::string SchoolDigits(std::string_view text) {
    std::string out;
    // A leading hyphen becomes kMinusSign and is removed before the point is swapped.
    if (!text.empty() && text.front() == '-') {
        out += kMinusSign;
        text.remove_prefix(1);
    }
    std::string digits(text);
    for (char& ch : digits) {
        if (ch == '.') {
            ch = ',';
        }
    }
    return out + digits;
}

// Formats through double with to_chars and returns an empty string if formatting fails.
std::string Fixed(long double v, int places, std::chars_format format) {
    std::array<char, 64> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(v), format, places);
    return std::string(buf.data(), ec == std::errc{} ? end : buf.data());
}

}  // namespace

// Writes s as (p + q√m)/r, where sign chooses minus (negative), plus (positive) or ± (zero)
// between the parts.
math::Expr SurdExpr(const Surd& s, int sign, SurdOrder order) {
    // A rational value with a fixed sign collapses to the one number LowerRational or
    // UpperRational gives; with sign 0 it stays in two parts.
    if (s.rational() && sign != 0) {
        return math::Number(sign < 0 ? LowerRational(s) : UpperRational(s));
    }
    // q = 1 writes √m alone; any other q writes q√m as a product.
    math::Expr magnitude = s.rational() ? math::Number(s.q)
                           : s.q == 1
                               ? math::Sqrt(math::Number(s.m))
                               : math::Times(math::Number(s.q), math::Sqrt(math::Number(s.m)));
    const math::TermSign between = sign < 0   ? math::TermSign::Minus
                                   : sign > 0 ? math::TermSign::Plus
                                              : math::TermSign::PlusMinus;
    // With no rational part only the sign stays: sign 0 gives ±q√m/r, a positive sign gives q√m/r.
    if (s.p == 0) {
        math::Expr over =
            s.r == 1 ? std::move(magnitude) : math::Over(std::move(magnitude), math::Number(s.r));
        return math::WithSign(std::move(over), between);
    }
    // With p = −1, q = 1, m = 2, r = 1 and a positive sign, this writes √2 − 1.
    if (order == SurdOrder::PositiveFirst && between == math::TermSign::Plus && s.p < 0) {
        // The positive term first: «√2 − 1», not «−1 + √2».
        math::Expr numerator = math::Minus(std::move(magnitude), math::Number(-s.p));
        return s.r == 1 ? numerator : math::Over(std::move(numerator), math::Number(s.r));
    }
    // Otherwise p comes first: p = 3, q = 2, m = 5, r = 4 with sign 0 gives (3 ± 2√5)/4.
    math::Expr numerator = between == math::TermSign::Minus
                               ? math::Minus(math::Number(s.p), std::move(magnitude))
                           : between == math::TermSign::Plus
                               ? math::Plus(math::Number(s.p), std::move(magnitude))
                               : math::PlusMinus(math::Number(s.p), std::move(magnitude));
    return s.r == 1 ? numerator : math::Over(std::move(numerator), math::Number(s.r));
}

std::string ApproximateText(const Decimal& v) {
    // A zero mantissa prints "0" whatever its exponent.
    if (v.mantissa == 0) {
        return "0";
    }
    if (v.exponent >= kSmallestPlainExponent && v.exponent <= kLargestPlainExponent) {
        std::string text = Fixed(ToLongDouble(v), 2, std::chars_format::fixed);
        // A small negative value that rounds to zero prints "0" rather than "−0,00".
        if (text == "-0.00") {
            text = "0";
        }
        return SchoolDigits(text);
    }
    // Three significant digits; a mantissa that rounds up to 10 carries into the exponent.
    std::string mantissa = Fixed(v.mantissa, 2, std::chars_format::fixed);
    std::int64_t exponent = v.exponent;
    if (mantissa == "10.00" || mantissa == "-10.00") {
        mantissa = mantissa.front() == '-' ? "-1.00" : "1.00";
        ++exponent;
    }
    // The superscript comes from the exponent's magnitude, with "⁻" added before it when negative:
    // mantissa 1.5 with exponent −7 prints 1,50 · 10⁻⁷.
    std::string power = equation::SuperscriptText(static_cast<int>(std::abs(exponent)));
    // Exponent 1 is set here to a superscript one and not taken from SuperscriptText.
    if (exponent == 1) {
        power = "\u00B9";
    }
    return SchoolDigits(mantissa) + " \u00B7 10" + (exponent < 0 ? "\u207B" : "") + power;
}

std::string SubscriptText(int n) {
    static constexpr std::array<std::string_view, 10> kDigits = {
        "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
        "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    // n must be non-negative, since each character is used as a digit index; 12 gives "₁₂".
    std::string digits = std::to_string(n);
    std::string out;
    for (char ch : digits) {
        out += kDigits[static_cast<std::size_t>(ch - '0')];
    }
    return out;
}

// A single root keeps the bare letter; when there are several, the index is subscripted, so x with
// index 2 of 2 gives x₂.
std::string RootName(std::string_view letter, int index, int count) {
    return count == 1 ? std::string(letter) : std::string(letter) + SubscriptText(index);
}

}  // namespace morvela::writeup
