/*
 * Turns solver numbers into text: single-precision values keep 7 significant digits and
 * double-precision values 15. Signed forms put a minus or a space before the magnitude and drop a
 * leading zero. The stored-text functions use the float form whenever SingleHolds accepts the
 * value, and the double form otherwise.
 */
#include "solver/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace morvela {
namespace {

// Digits of a non-negative finite magnitude as C's %.<digits>G writes them: trailing zeros
// dropped, exponent form with a capital E when the exponent is below -4 or reaches `digits`.
std::string MagnitudeDigits(double magnitude, int digits) {
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::general, digits);
    // If to_chars reports an error, the string is empty instead of holding a partial buffer.
    std::string text(buf.data(), ec == std::errc{} ? end : buf.data());
    for (char& ch : text) {
        if (ch == 'e') {
            ch = 'E';
        }
    }
    return text;
}

// The school-book form without the leading zero: "0.5" -> ".5".
std::string WithoutLeadingZero(std::string digits) {
    // "0.25" becomes ".25", while "0" alone stays as it is because its second character is
    // missing.
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
        digits.erase(0, 1);
    }
    return digits;
}

std::string Signed(double v, int digits) {
    // Negative zero fails v < 0, so -0.0 prints as " 0".
    std::string sign = v < 0 ? "-" : " ";
    return sign + WithoutLeadingZero(MagnitudeDigits(std::fabs(v), digits));
}

std::string Plain(double v, int digits) {
    std::string sign = v < 0 ? "-" : "";
    return sign + MagnitudeDigits(std::fabs(v), digits);
}

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

}  // namespace

bool SingleHolds(double v) {
    float f = static_cast<float>(v);
    // Zero holds. Any other value holds only if its float is normal, so 1e-40 (subnormal as float)
    // or 1e39 (infinite) keeps the 15-digit double form.
    return v == 0 || std::fpclassify(f) == FP_NORMAL;
}

std::string SignedText(float v) {
    return Signed(v, kSingleDigits);
}
std::string SignedText(double v) {
    return Signed(v, kDoubleDigits);
}
std::string PlainText(float v) {
    return Plain(v, kSingleDigits);
}
std::string PlainText(double v) {
    return Plain(v, kDoubleDigits);
}

std::string SignedStoredText(double v) {
    return SingleHolds(v) ? SignedText(static_cast<float>(v)) : SignedText(v);
}

std::string PlainStoredText(double v) {
    return SingleHolds(v) ? PlainText(static_cast<float>(v)) : PlainText(v);
}

double StoredValue(double v) {
    return SingleHolds(v) ? static_cast<double>(static_cast<float>(v)) : v;
}

double Magnitude(float v) {
    double d = v;
    return std::sqrt(d * d);
}

std::string CoefPrefix(float a) {
    // A coefficient of 1 or -1 shows only its sign, as in "x²" or "-x²"; 2.5 gives "2.5".
    if (a == 1) {
        return "";
    }
    if (a == -1) {
        return "-";
    }
    return PlainText(a);
}

std::string SignWord(float v) {
    if (v > 0) {
        return " +";
    }
    if (v < 0) {
        return " -";
    }
    // Zero gets no sign word at all.
    return "";
}

}  // namespace morvela
