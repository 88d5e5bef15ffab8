/*
 * Writes numbers, surds and quadratics as an exercise book shows them, as runs of text, fractions
 * and radicals. Rationals become fractions with the sign before the bar. Surds with fields p, q, m
 * and r are written as p ± q√m over r through SignedOver. Decimals from the sheet or from an
 * approximation get a comma and a raised power of ten.
 */
#include "solver/writeup/school_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "solver/equation/polynomial.h"

namespace morvela::writeup {
namespace {

constexpr unsigned kMaxDecimalPlaces = 4;

// Leading zeros are dropped and anything but a digit or '-' is skipped, so "+01" gives ¹ and "-08"
// gives ⁻⁸. An exponent with no nonzero digit ends in ⁰.
std::string Superscript(std::string_view exponent) {
    static constexpr std::array<std::string_view, 10> kDigits = {
        "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string out;
    bool leading = true;
    for (char ch : exponent) {
        if (ch == '-') {
            out += "\u207B";
        } else if (ch >= '0' && ch <= '9' && !(leading && ch == '0')) {
            out += kDigits[ch - '0'];
            leading = false;
        }
    }
    return leading ? out + std::string(kDigits[0]) : out;
}

// "1.5e-08" / "1.5E-08" / "-.5" → "1,5 · 10⁻⁸" / "-0,5".
std::string CommaForm(std::string_view text) {
    std::string out;
    if (!text.empty() && text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '.') {
        out += '0';
    }
    std::size_t e = text.find_first_of("eE");
    for (char ch : text.substr(0, e)) {
        out += ch == '.' ? ',' : ch;
    }
    if (e != std::string_view::npos) {
        out += " \u00B7 10" + Superscript(text.substr(e + 1));
    }
    return out;
}

}  // namespace

Runs Txt(std::string_view text) {
    return {TextRun(std::string(text))};
}

Runs IntRuns(const BigInt& v) {
    return Txt(IntText(v));
}

Runs ParenthesizedIfNegative(const BigInt& v) {
    return Txt(v < 0 ? "(" + IntText(v) + ")" : IntText(v));
}

// The sign is taken from the numerator and written before the bar, so the fraction holds only the
// magnitude.
Runs RationalRuns(const BigRational& v) {
    if (IsWhole(v)) {
        return IntRuns(Num(v));
    }
    Runs fraction{FractionRun(IntRuns(Abs(Num(v))), IntRuns(Den(v)))};
    return Num(v) < 0 ? Join(Txt("-"), fraction) : fraction;
}

PlusMinusRoot PlusMinusRootOf(const BigRational& v) {
    // ±√(P/Q) = ±√(PQ)/Q, then taken apart and cancelled.
    Surd root = SimplifyPlusMinus(0, Num(v) * Den(v), Den(v)).reduced;
    // «±√v» is always written. Only a whole v whose reduced surd equals Surd{0, 1, v, 1} stops
    // there; any other v adds « = » and the reduced surd, written with sign 0 and so with «±».
    Runs runs = Join(Txt("\u00B1"), Runs{RadicalRun(RationalRuns(v))});
    if (!(IsWhole(v) && root == Surd{0, 1, Num(v), 1})) {
        runs = Join(runs, Txt(" = "), SurdRuns(root, 0));
    }
    return {std::move(runs), std::move(root)};
}

// The sign moves to the numerator so that d is positive, and d = 1 gives the integer alone.
// Otherwise the fraction is written as given, then its reduced value if Ratio changes it: 6 and -4
// give «-6/4 = -3/2».
Runs FractionChain(BigInt n, BigInt d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (d == 1) {
        return IntRuns(n);
    }
    BigRational reduced = Ratio(n, d);
    Runs written{FractionRun(IntRuns(Abs(n)), IntRuns(d))};
    if (n < 0) {
        written = Join(Txt("-"), written);
    }
    if (Num(reduced) == n && Den(reduced) == d) {
        return written;
    }
    return Join(written, Txt(" = "), RationalRuns(reduced));
}

namespace {

// p ± magnitude over r (sign −1 "-", +1 "+", 0 "±"); with p = 0 the sign stands before the bar:
// -√15/3, ±√15/3.
Runs SignedOver(const BigInt& p, const Runs& magnitude, const BigInt& r, int sign) {
    std::string_view mark = sign < 0 ? "-" : sign > 0 ? "" : "\u00B1";
    if (p == 0) {
        if (r == 1) {
            return mark.empty() ? magnitude : Join(Txt(mark), magnitude);
        }
        Runs fraction{FractionRun(magnitude, IntRuns(r))};
        return mark.empty() ? fraction : Join(Txt(mark), fraction);
    }
    // With p not zero, a missing mark becomes «+». The sum goes over r only when r is not 1: p =
    // 2, r = 3 and sign 0 give (2 ± magnitude)/3.
    std::string between = " " + std::string(mark.empty() ? "+" : mark) + " ";
    Runs numerator = Join(IntRuns(p), Txt(between), magnitude);
    return r == 1 ? numerator : Runs{FractionRun(numerator, IntRuns(r))};
}

}  // namespace

Runs SurdRuns(const Surd& s, int sign) {
    // A rational surd with a chosen sign is one number, its lower or upper value. With sign 0 it
    // keeps the «±» form, and q alone is its magnitude.
    if (s.rational() && sign != 0) {
        return RationalRuns(sign < 0 ? LowerRational(s) : UpperRational(s));
    }
    Runs magnitude = s.q == 1 && !s.rational() ? Runs{} : IntRuns(s.q);
    if (!s.rational()) {
        magnitude.push_back(RadicalRun(IntRuns(s.m)));
    }
    return SignedOver(s.p, magnitude, s.r, sign);
}

// With m = 1 the root is dropped, giving «qi», or «i» for q = 1; otherwise the magnitude is q√m·i.
// Sign 0 always writes the «±».
Runs ImaginarySurdRuns(const Surd& s) {
    Runs magnitude;
    if (s.m == 1) {
        magnitude = Txt((s.q == 1 ? std::string() : IntText(s.q)) + "i");
    } else {
        magnitude = s.q == 1 ? Runs{} : IntRuns(s.q);
        magnitude.push_back(RadicalRun(IntRuns(s.m)));
        magnitude.push_back(TextRun("\u00B7i"));
    }
    return SignedOver(s.p, magnitude, s.r, 0);
}

// True when SurdRuns writes an unbarred sum «p ± …»: p is nonzero, r is 1, and the surd is not
// collapsed to a single rational.
bool SurdIsBareSum(const Surd& s, int sign) {
    return (!s.rational() || sign == 0) && s.p != 0 && s.r == 1;
}

// Follows SurdRuns's cases. A single rational goes by its own sign; with p = 0 only the mark
// before the bar counts, so only sign −1; otherwise only an unbarred sum with a negative p starts
// with «-».
bool SurdStartsWithMinus(const Surd& s, int sign) {
    if (s.rational() && sign != 0) {
        return Sign(sign < 0 ? LowerRational(s) : UpperRational(s)) < 0;
    }
    return s.p == 0 ? sign < 0 : (s.r == 1 && s.p < 0);
}

bool HasShortDecimal(const BigRational& v) {
    // A whole value has 0 places: it is not a decimal.
    const std::optional<unsigned> places = equation::DecimalPlaces(Den(v));
    return places && *places > 0 && *places <= kMaxDecimalPlaces;
}

// One to four decimal places go through the coefficient text in decimal form; any other value,
// such as 1/3 or a whole number, goes through RationalRuns.
Runs AnswerRuns(const BigRational& v) {
    return HasShortDecimal(v) ? Txt(equation::CoefficientText(v, true)) : RationalRuns(v);
}

std::string ApproximateText(const Decimal& v) {
    std::array<char, 64> buf{};
    // Within double's range the shortest general form, as the sheet writes it ("-0,8685171",
    // "1,5 · 10⁻⁸"); beyond it the mantissa and the exponent are written apart.
    constexpr std::int64_t kDoubleRange = 300;
    if (v.exponent > -kDoubleRange && v.exponent < kDoubleRange) {
        auto [end, ec] =
            std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(ToLongDouble(v)),
                          std::chars_format::general, 7);
        return CommaForm(std::string_view(buf.data(), ec == std::errc{} ? end : buf.data()));
    }
    // "9.999999e+00", or "1.000000e+01" when the rounding carries into a new digit.
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(v.mantissa),
                      std::chars_format::scientific, 6);
    std::string_view text(buf.data(), ec == std::errc{} ? end : buf.data());
    std::size_t e = text.find('e');
    std::string mantissa(text.substr(0, e));
    std::int64_t carry = text.substr(e + 1) == "+01" ? 1 : 0;
    while (mantissa.back() == '0') {
        mantissa.pop_back();
    }
    if (mantissa.back() == '.') {
        mantissa.pop_back();
    }
    // The exponent is v's own, plus one after a carry, so 9.9999999 with a carry reads 1 · 10 to
    // the next power.
    return CommaForm(mantissa + "e" + std::to_string(v.exponent + carry));
}

std::string SchoolDecimal(std::string_view sheetText) {
    if (!sheetText.empty() && sheetText.front() == ' ') {
        sheetText.remove_prefix(1);
    }
    return CommaForm(sheetText);
}

// Zero terms are left out, and a coefficient of 1 is written only for the constant: 1, -3, 0 gives
// «x² - 3x», and all zeros give «0».
std::string IntegerPolynomial(const BigInt& a, const BigInt& b, const BigInt& c) {
    std::string text;
    auto term = [&](const BigInt& v, std::string_view power) {
        if (v == 0) {
            return;
        }
        BigInt magnitude = Abs(v);
        std::string digits = magnitude == 1 && !power.empty() ? "" : IntText(magnitude);
        text += text.empty() ? (v < 0 ? "-" : "") : (v < 0 ? " - " : " + ");
        text += digits + std::string(power);
    };
    term(a, "x\u00B2");
    term(b, "x");
    term(c, "");
    return text.empty() ? "0" : text;
}

// A fraction coefficient becomes a fraction run whose numerator carries the letter: b = -1/2
// writes « - » and then x over 2. Text gathered so far is flushed before each fraction, so the
// sign lands in the text run just before it.
Runs PolynomialRuns(const BigRational& a, const BigRational& b, const BigRational& c) {
    Runs runs;
    std::string text;  // what is written since the last fraction
    auto term = [&](const BigRational& v, std::string_view power) {
        if (Sign(v) == 0) {
            return;
        }
        text +=
            runs.empty() && text.empty() ? (Sign(v) < 0 ? "-" : "") : (Sign(v) < 0 ? " - " : " + ");
        BigInt num = Abs(Num(v));
        std::string upper = (num == 1 && !power.empty() ? "" : IntText(num)) + std::string(power);
        if (IsWhole(v)) {
            text += upper;
            return;
        }
        if (!text.empty()) {
            runs.push_back(TextRun(std::move(text)));
            text.clear();
        }
        runs.push_back(FractionRun(Txt(upper), IntRuns(Den(v))));
    };
    term(a, "x\u00B2");
    term(b, "x");
    term(c, "");
    if (runs.empty() && text.empty()) {
        text = "0";
    }
    if (!text.empty()) {
        runs.push_back(TextRun(std::move(text)));
    }
    return runs;
}

std::string IntegerEquation(const BigInt& a, const BigInt& b, const BigInt& c) {
    return IntegerPolynomial(a, b, c) + " = 0";
}

}  // namespace morvela::writeup
