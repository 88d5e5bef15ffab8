#include "solver/writeup/school_text.h"

#include <array>
#include <charconv>

namespace morvela::writeup {
namespace {

constexpr int kMaxDecimalPlaces = 4;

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

Runs IntRuns(Int v) {
    return Txt(IntText(v));
}

Runs ParenthesizedIfNegative(Int v) {
    return Txt(v < 0 ? "(" + IntText(v) + ")" : IntText(v));
}

Runs RationalRuns(const Rational& v) {
    if (v.isInteger()) {
        return IntRuns(v.num());
    }
    Runs fraction{FractionRun(IntRuns(v.num() < 0 ? -v.num() : v.num()), IntRuns(v.den()))};
    return v.num() < 0 ? Join({Txt("-"), fraction}) : fraction;
}

Runs FractionChain(Int n, Int d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Rational reduced = Rational::Of(n, d);
    if (d == 1) {
        return IntRuns(n);
    }
    Runs written{FractionRun(IntRuns(n < 0 ? -n : n), IntRuns(d))};
    if (n < 0) {
        written = Join({Txt("-"), written});
    }
    if (reduced.num() == n && reduced.den() == d) {
        return written;
    }
    return Join({written, Txt(" = "), RationalRuns(reduced)});
}

Runs SurdRuns(const Surd& s, int sign) {
    if (s.rational() && sign != 0) {
        return RationalRuns(sign < 0 ? LowerRational(s) : UpperRational(s));
    }
    Runs magnitude = s.q == 1 && !s.rational() ? Runs{} : IntRuns(s.q);
    if (!s.rational()) {
        magnitude.push_back(RadicalRun(IntRuns(s.m)));
    }
    Runs numerator;
    if (s.p == 0) {
        numerator = Join({sign < 0 ? Txt("-") : sign > 0 ? Runs{} : Txt("\u00B1"), magnitude});
        if (s.r == 1) {
            return numerator;
        }
        // The sign stands before the bar: -√15/3, ±√15/3.
        Runs lead(numerator.begin(), numerator.end() - static_cast<long>(magnitude.size()));
        return Join({lead, Runs{FractionRun(magnitude, IntRuns(s.r))}});
    }
    numerator = Join({IntRuns(s.p),
                      Txt(sign < 0   ? " - "
                          : sign > 0 ? " + "
                                     : " \u00B1 "),
                      magnitude});
    return s.r == 1 ? numerator : Runs{FractionRun(numerator, IntRuns(s.r))};
}

bool SurdIsBareSum(const Surd& s, int sign) {
    return (!s.rational() || sign == 0) && s.p != 0 && s.r == 1;
}

bool SurdStartsWithMinus(const Surd& s, int sign) {
    if (s.rational() && sign != 0) {
        return (sign < 0 ? LowerRational(s) : UpperRational(s)).sign() < 0;
    }
    return s.p == 0 ? sign < 0 : (s.r == 1 && s.p < 0);
}

Runs AnswerRuns(const Rational& v) {
    // A finite decimal needs as many places as the larger power of 2 or 5 in the denominator.
    Int den = v.den();
    int twos = 0, fives = 0;
    while (den % 2 == 0) {
        den /= 2;
        ++twos;
    }
    while (den % 5 == 0) {
        den /= 5;
        ++fives;
    }
    int places = std::max(twos, fives);
    if (den != 1 || places > kMaxDecimalPlaces || places == 0) {
        return RationalRuns(v);
    }
    Int scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    Int scaled = CheckedMul(v.num(), scale / v.den());
    Int magnitude = scaled < 0 ? -scaled : scaled;
    std::string fraction = IntText(magnitude % scale);
    fraction.insert(0, places - fraction.size(), '0');
    while (fraction.back() == '0') {
        fraction.pop_back();
    }
    return Txt((scaled < 0 ? "-" : "") + IntText(magnitude / scale) + "," + fraction);
}

std::string ApproximateText(long double v) {
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(v),
                                   std::chars_format::general, 7);
    return CommaForm(std::string_view(buf.data(), ec == std::errc{} ? end : buf.data()));
}

std::string SchoolDecimal(std::string_view sheetText) {
    if (!sheetText.empty() && sheetText.front() == ' ') {
        sheetText.remove_prefix(1);
    }
    return CommaForm(sheetText);
}

std::string IntegerEquation(Int a, Int b, Int c) {
    auto coefficient = [](Int v) {
        Int magnitude = v < 0 ? -v : v;
        return magnitude == 1 ? std::string{} : IntText(magnitude);
    };
    std::string text = (a < 0 ? "-" : "") + coefficient(a) + "x\u00B2";
    if (b != 0) {
        text += (b < 0 ? " - " : " + ") + coefficient(b) + "x";
    }
    if (c != 0) {
        text += (c < 0 ? " - " : " + ") + IntText(c < 0 ? -c : c);
    }
    return text + " = 0";
}

}  // namespace morvela::writeup
