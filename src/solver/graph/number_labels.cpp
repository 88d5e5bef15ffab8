/*
 * Turns exact rationals and scaled integers into the graph's number texts, with a decimal comma,
 * the minus sign U+2212 and superscript powers of ten. ValueText works out a value's decimal
 * magnitude from its rounded long double, then tries to shift the exact value into a whole number
 * and write it with ExactText. The shift is to three decimals or more inside the decimal range, or
 * to three significant digits with a power outside it. When no such whole number exists, the value
 * goes to ApproximateText. PairText joins two finished texts and puts one shared «≈» before the
 * pair when either of them is rounded.
 */
#include "number_labels.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "rounded.h"

namespace morvela::graph {
namespace {

constexpr std::string_view kApproximately = "≈";
constexpr std::string_view kTimes = "·";
constexpr std::string_view kMinus = "\u2212";
// These three limits bound every exact form: at most five digits before the comma, at most three
// after it, and three significant digits in the power form.
constexpr int kMostWholeDigits = 5;
constexpr int kMostDecimals = 3;
constexpr int kSignificant = 3;
// A rounded value is written to hundredths, as the write-up's «≈ 0,76», from 0,01 up to the five
// whole digits; smaller and larger ones to three significant digits with a power of ten.
constexpr int kRoundedPlaces = 2;

std::string Digits(unsigned long long v) {
    std::array<char, 24> buf{};
    auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr;
    return std::string(buf.data(), end);
}

int DigitCount(long long n) {
    return static_cast<int>(Digits(static_cast<unsigned long long>(std::llabs(n))).size());
}

std::string Superscript(int n) {
    static constexpr std::array<std::string_view, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                                 "⁵", "⁶", "⁷", "⁸", "⁹"};
    // The sign goes in front, then each decimal digit is mapped to its superscript, so −3 gives
    // «⁻³».
    std::string text = n < 0 ? "⁻" : "";
    for (char d : Digits(static_cast<unsigned long long>(std::abs(static_cast<long long>(n))))) {
        text += kDigits[d - '0'];
    }
    return text;
}

void StripTrailingZeros(std::string& fraction) {
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
}

// Writes digits · 10^exponent with a comma. For example, ("125", −2) pads nothing, splits into "1"
// and "25", and gives «1,25». ("5", −3) is padded to "0005" and gives «0,005». ("5", 2) gives
// «500».
std::string DecimalText(const std::string& digits, int exponent) {
    if (exponent >= 0) {
        return digits + std::string(static_cast<std::size_t>(exponent), '0');
    }
    const std::size_t places = static_cast<std::size_t>(-exponent);
    std::string padded =
        digits.size() > places ? digits : std::string(places + 1 - digits.size(), '0') + digits;
    std::string whole = padded.substr(0, padded.size() - places);
    std::string fraction = padded.substr(padded.size() - places);
    StripTrailingZeros(fraction);
    return fraction.empty() ? whole : whole + "," + fraction;
}

// Trailing zeros move into the exponent before the power is counted. For example, ("150", −9)
// becomes ("15", −8), so the power is −8 + 2 − 1 = −7 and the text is «1,5·10⁻⁷». A mantissa of
// exactly 1 leaves just «10⁸».
std::string PowerText(std::string digits, int exponent) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    const int power = exponent + static_cast<int>(digits.size()) - 1;
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) {
        mantissa.append(",").append(digits, 1);
    }
    if (power == 0) {
        return mantissa;
    }
    std::string ten = std::string("10").append(Superscript(power));
    return mantissa == "1" ? ten : mantissa + std::string(kTimes) + ten;
}

// The result is the floor of log10|v|, so 0,0012 gives −3. Every caller handles zero first,
// because its logarithm is not finite.
int DecimalExponent(long double v) {
    return static_cast<int>(std::floor(std::log10(std::fabs(v))));
}

// Whether v, with |v| ≈ 10^magnitude, is written out in decimals.
bool InDecimalRange(int magnitude) {
    return magnitude >= -kMostDecimals && magnitude < kMostWholeDigits;
}

// v · 10^places when that is a whole number of a size a label can hold.
std::optional<long long> WholeAfterShift(const BigRational& v, int places) {
    BigRational shifted =
        places >= 0 ? v * BigRational(PowerOfTen(places)) : v / BigRational(PowerOfTen(-places));
    // A value that is not whole, or is 10¹² or more in size, is refused, so the conversion to long
    // long below always fits.
    if (denominator(shifted) != 1 || abs(numerator(shifted)) >= BigInt(1000000000000LL)) {
        return std::nullopt;
    }
    return numerator(shifted).convert_to<long long>();
}

}  // namespace

NumberForm FormFor(long long largest, int exponent) {
    // For example, largest 125 with exponent −2 has 1 whole digit and gives Decimal. Largest 2
    // with exponent 5 has 6 whole digits and gives Power.
    const int wholeDigits = DigitCount(largest) + exponent;
    return exponent >= -kMostDecimals && wholeDigits <= kMostWholeDigits ? NumberForm::Decimal
                                                                         : NumberForm::Power;
}

std::string ExactText(long long n, int exponent, NumberForm form) {
    if (n == 0) {
        return "0";
    }
    std::string digits = Digits(static_cast<unsigned long long>(std::llabs(n)));
    std::string text =
        form == NumberForm::Decimal ? DecimalText(digits, exponent) : PowerText(digits, exponent);
    return n < 0 ? std::string(kMinus) + text : text;
}

std::string ValueText(const BigRational& v) {
    if (v == 0) {
        return "0";
    }
    const int magnitude = DecimalExponent(Rounded(v));
    if (InDecimalRange(magnitude)) {
        // For example, −4,25 has magnitude 0, so places = max(3, 2) = 3, the shift gives −4250,
        // and the text is «−4,25». For 0,0012, places = 5 and the shift gives 120, so the text is
        // «0,0012».
        const int places = std::max(kMostDecimals, kSignificant - 1 - magnitude);
        if (auto n = WholeAfterShift(v, places)) {
            return ExactText(*n, -places, NumberForm::Decimal);
        }
    } else if (auto n = WholeAfterShift(v, kSignificant - 1 - magnitude)) {
        // The rounded magnitude may be one off at a power of ten; a fourth digit then is a zero
        // that PowerText drops.
        if (std::llabs(*n) < 10000) {
            // For example, 2,5·10⁸ has magnitude 8 and is shifted by −6 to 250. ExactText(250, 6,
            // Power) then writes «2,5·10⁸».
            return ExactText(*n, magnitude - (kSignificant - 1), NumberForm::Power);
        }
    }
    return ApproximateText(Rounded(v));
}

std::string PointText(const BigRational& x, const BigRational& y) {
    return PairText(ValueText(x), ValueText(y));
}

std::string PairText(std::string tx, std::string ty) {
    const std::string_view about = kApproximately;
    // Two exact texts are simply bracketed together.
    if (!tx.starts_with(about) && !ty.starts_with(about)) {
        return "(" + tx + "; " + ty + ")";
    }
    for (std::string* text : {&tx, &ty}) {
        if (!text->starts_with(about)) {
            continue;  // exact, and so already as short as rounding would make it
        }
        text->erase(0, about.size());
    }
    return std::string(about) + "(" + tx + "; " + ty + ")";
}

std::string ApproximateText(long double v) {
    if (v == 0) {
        return "0";  // has no decimal exponent
    }
    std::array<char, 64> buf{};
    const int magnitude = DecimalExponent(v);
    std::string text(kApproximately);
    // Values from 0,01 to below 10⁵ are printed fixed to hundredths from |v|, so −4,333 gives
    // "4.33" and then «≈−4,33». The sign is added here from v.
    if (magnitude >= -kRoundedPlaces && magnitude < kMostWholeDigits) {
        auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v),
                                 std::chars_format::fixed, kRoundedPlaces)
                       .ptr;
        std::string number(buf.data(), end);
        const std::size_t point = number.find('.');
        std::string fraction = number.substr(point + 1);
        StripTrailingZeros(fraction);
        number.resize(point);
        if (v < 0 && (number != "0" || !fraction.empty())) {
            text += kMinus;
        }
        return text + (fraction.empty() ? number : number + "," + fraction);
    }
    // d.dde±n: three significant digits and the power, written again as a power of ten.
    auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific,
                             kSignificant - 1)
                   .ptr;
    std::string_view number(buf.data(), static_cast<std::size_t>(end - buf.data()));
    const std::size_t e = number.find('e');
    std::string digits;
    for (char ch : number.substr(0, e)) {
        if (ch >= '0' && ch <= '9') {
            digits += ch;
        }
    }
    int power = 0;
    std::string_view exp = number.substr(e + 1);
    // std::from_chars does not take a leading '+', so it is removed first.
    if (exp.front() == '+') {
        exp.remove_prefix(1);
    }
    std::from_chars(exp.data(), exp.data() + exp.size(), power);
    long long n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return text + ExactText(v < 0 ? -n : n, power - (kSignificant - 1), NumberForm::Power);
}

}  // namespace morvela::graph
