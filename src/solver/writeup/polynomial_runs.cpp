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
Runs FractionOfMagnitude(const BigRational& magnitude, int power) {
    const BigInt& num = numerator(magnitude);
    std::string upper = power > 0 && num == 1 ? "" : WholeNumberText(num);
    if (power > 0) {
        upper += "x" + PowerText(power);
    }
    return {FractionRun(Txt(upper), Txt(WholeNumberText(denominator(magnitude))))};
}

// Whether `decimal` writes a value of this denominator as a decimal rather than a fraction.
bool WrittenWhole(const BigRational& value, bool decimal) {
    return denominator(value) == 1 || (decimal && DecimalPlaces(denominator(value)));
}

// One term without its sign.
Runs MagnitudeRuns(const equation::Monomial& m) {
    const BigRational magnitude = abs(m.coefficient);
    if (!WrittenWhole(magnitude, m.decimal)) {
        return FractionOfMagnitude(magnitude, m.power);
    }
    if (m.power == 0) {
        return Txt(equation::CoefficientText(magnitude, m.decimal));
    }
    const std::string factor =
        magnitude == 1 ? "" : equation::CoefficientText(magnitude, m.decimal);
    return Txt(factor + "x" + PowerText(m.power));
}

// Adjacent text runs made one, so that a line is as short to render as the sheet's.
void Append(Runs& runs, Runs more) {
    for (Run& run : more) {
        if (run.kind == Run::Kind::Text && !runs.empty() && runs.back().kind == Run::Kind::Text) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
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
    Runs fraction = FractionOfMagnitude(abs(value), 0);
    return value < 0 ? Join({Txt("-"), fraction}) : fraction;
}

Runs AnswerValueRuns(const BigRational& value) {
    const auto places = DecimalPlaces(denominator(value));
    return NumberRuns(value, places && *places <= kAnswerDecimalPlaces);
}

Runs MonomialRuns(std::span<const equation::Monomial> terms) {
    if (terms.empty()) {
        return Txt("0");
    }
    Runs runs;
    for (const equation::Monomial& m : terms) {
        const bool negative = m.coefficient < 0;
        Append(runs, Txt(runs.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ")));
        Append(runs, MagnitudeRuns(m));
    }
    return runs;
}

Runs EquationRuns(std::span<const equation::Monomial> left,
                  std::span<const equation::Monomial> right) {
    Runs runs = MonomialRuns(left);
    Append(runs, Txt(" = "));
    Append(runs, MonomialRuns(right));
    return runs;
}

}  // namespace morvela::writeup
