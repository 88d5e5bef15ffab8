#include "solver/coefficient.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace morvela {
namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// One decimal starting at `pos`: digits, digits ".", digits "." digits or "." digits.
struct Decimal {
    std::size_t end = 0;  // one past its last character; equals the start when there is none
    bool allZero = true;
    double value = 0.0;
};

Decimal ScanDecimal(std::string_view text, std::size_t pos) {
    Decimal d;
    std::size_t i = pos;
    bool digits = false;
    bool point = false;
    bool nonZeroWhole = false;  // a non-zero digit before the point
    for (; i < text.size(); ++i) {
        char ch = text[i];
        if (IsDigit(ch)) {
            digits = true;
            d.allZero = d.allZero && ch == '0';
            nonZeroWhole = nonZeroWhole || (!point && ch != '0');
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) {
        d.end = pos;
        return d;
    }
    d.end = i;
    // The run holds no sign and no exponent, so from_chars reads exactly it. Beyond the range
    // of a double it reports an error and leaves the value alone: a whole part means overflow,
    // none means underflow.
    auto result = std::from_chars(text.data() + pos, text.data() + i, d.value);
    if (result.ec == std::errc::result_out_of_range) {
        d.value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return d;
}

}  // namespace

NumberReading ParseNumber(std::string_view text) {
    NumberReading r;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        r.negative = true;
        ++pos;
    }
    Decimal numerator = ScanDecimal(text, pos);
    if (numerator.end == pos) {
        return r;  // no digit: not a number, value 0
    }
    r.zeroNumerator = numerator.allZero;
    r.value = r.negative ? -numerator.value : numerator.value;
    pos = numerator.end;
    if (pos < text.size() && text[pos] == '/') {
        Decimal denominator = ScanDecimal(text, pos + 1);
        if (denominator.end != pos + 1) {
            r.hasDenominator = true;
            r.zeroDenominator = denominator.allZero;
            // Quotients of two out-of-range decimals (inf/inf, 0/0 after underflow) keep the
            // numerator's value, which the input check then turns away.
            double quotient = r.value / denominator.value;
            if (!denominator.allZero && !std::isnan(quotient)) {
                r.value = quotient;
            }
            pos = denominator.end;
        }
    }
    r.wellFormed = pos == text.size();
    return r;
}

float ReadCoefficient(std::string_view text) {
    return static_cast<float>(ParseNumber(text).value);
}

}  // namespace morvela
