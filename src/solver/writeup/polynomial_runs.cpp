#include "solver/writeup/polynomial_runs.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

constexpr unsigned kAnswerDecimalPlaces = 4;

// The power of the unknown after it: nothing for 1, «²», «¹⁶».
std::string PowerText(int power) {
    static constexpr std::string_view kDigits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                   "\u2074", "\u2075", "\u2076", "\u2077",
                                                   "\u2078", "\u2079"};
    if (power == 1) {
        return {};
    }
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, power).ptr;
    std::string text;
    for (const char* digit = digits; digit != end; ++digit) {
        text += kDigits[*digit - '0'];
    }
    return text;
}

// The places a decimal form of 1/denominator needs, or none when it has no finite one.
std::optional<unsigned> DecimalPlaces(BigInt denominator) {
    unsigned twos = 0, fives = 0;
    while (denominator % 2 == 0) {
        denominator /= 2;
        ++twos;
    }
    while (denominator % 5 == 0) {
        denominator /= 5;
        ++fives;
    }
    if (denominator != 1) {
        return std::nullopt;
    }
    return std::max(twos, fives);
}

// |value| over a bar, the unknown's `power` in the numerator: 7/2, 3x²/2, x/2.
Run FractionOfMagnitude(const BigRational& magnitude, int power) {
    const BigInt& num = numerator(magnitude);
    std::string upper = power > 0 && num == 1 ? "" : WholeNumberText(num);
    if (power > 0) {
        upper += "x" + PowerText(power);
    }
    return FractionRun({TextRun(std::move(upper))},
                       {TextRun(WholeNumberText(denominator(magnitude)))});
}

// Whether `decimal` writes a value of this denominator as a decimal rather than a fraction.
bool WrittenWhole(const BigRational& value, bool decimal) {
    return denominator(value) == 1 || (decimal && DecimalPlaces(denominator(value)));
}

// Runs written left to right, adjacent pieces of text in one run, so that a line is as short
// to render as the sheet's.
class RunsWriter {
  public:
    void Text(std::string_view text) {
        if (runs_.empty() || runs_.back().kind != Run::Kind::Text) {
            runs_.push_back(TextRun({}));
        }
        runs_.back().text.append(text);
    }
    void Fraction(Run fraction) { runs_.push_back(std::move(fraction)); }
    Runs Take() { return std::move(runs_); }

  private:
    Runs runs_;
};

// One term with the sign before it: "-3x²", " + x/2", " - 3,5".
void WriteTerm(RunsWriter& out, const equation::Monomial& m, bool first) {
    // Signs are read with sign(): comparing a rational with 0 builds a rational first.
    const bool negative = m.coefficient.sign() < 0;
    out.Text(first ? (negative ? "-" : "") : (negative ? " - " : " + "));
    const BigInt& den = denominator(m.coefficient);
    if (den == 1) {
        const BigInt& num = numerator(m.coefficient);
        if (m.power == 0 || !(num == 1 || num == -1)) {
            out.Text(WholeNumberText(negative ? BigInt(-num) : num));
        }
    } else if (const BigRational magnitude = abs(m.coefficient);
               WrittenWhole(magnitude, m.decimal)) {
        out.Text(equation::CoefficientText(magnitude, true));
    } else {
        out.Fraction(FractionOfMagnitude(magnitude, m.power));
        return;
    }
    if (m.power > 0) {
        out.Text("x");
        out.Text(PowerText(m.power));
    }
}

void WriteSide(RunsWriter& out, std::span<const equation::Monomial> terms) {
    if (terms.empty()) {
        out.Text("0");
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        WriteTerm(out, terms[i], i == 0);
    }
}

}  // namespace

std::string WholeNumberText(const BigInt& value) {
    if (value >= std::numeric_limits<std::int64_t>::min() &&
        value <= std::numeric_limits<std::int64_t>::max()) {
        char buffer[24];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value)).ptr;
        return std::string(buffer, end);
    }
    return value.str();
}

Runs NumberRuns(const BigRational& value, bool decimal) {
    if (WrittenWhole(value, decimal)) {
        return Txt(equation::CoefficientText(value, decimal));
    }
    Run fraction = FractionOfMagnitude(abs(value), 0);
    if (value.sign() < 0) {
        return {TextRun("-"), std::move(fraction)};
    }
    return {std::move(fraction)};
}

Runs AnswerValueRuns(const BigRational& value) {
    const auto places = DecimalPlaces(denominator(value));
    return NumberRuns(value, places && *places <= kAnswerDecimalPlaces);
}

Runs MonomialRuns(std::span<const equation::Monomial> terms) {
    RunsWriter out;
    WriteSide(out, terms);
    return out.Take();
}

Runs EquationRuns(std::span<const equation::Monomial> left,
                  std::span<const equation::Monomial> right) {
    RunsWriter out;
    WriteSide(out, left);
    out.Text(" = ");
    WriteSide(out, right);
    return out.Take();
}

}  // namespace morvela::writeup
