#include "solver/writeup/polynomial_runs.h"

#include <string_view>

#include "solver/writeup/school_text.h"

namespace morvela::writeup {
namespace {

// |value| over a bar, the unknown's `power` in the numerator: 7/2, 3x²/2, x/2.
Run FractionOfMagnitude(const BigRational& magnitude, int power) {
    const BigInt& num = Num(magnitude);
    std::string upper = power > 0 && num == 1 ? "" : IntText(num);
    if (power > 0) {
        upper += "x" + equation::SuperscriptText(power);
    }
    return FractionRun({TextRun(std::move(upper))}, {TextRun(IntText(Den(magnitude)))});
}

// Whether `decimal` writes a value of this denominator as a decimal rather than a fraction.
bool WrittenWhole(const BigRational& value, bool decimal) {
    return IsWhole(value) || (decimal && equation::DecimalPlaces(Den(value)));
}

// Adjacent pieces of text go into one run, so that a line is as short to render as the sheet's.
void Text(Runs& out, std::string_view text) {
    Append(out, Txt(text));
}

// One term with the sign before it: "-3x²", " + x/2", " - 3,5".
void WriteTerm(Runs& out, const equation::Monomial& m, bool first) {
    // Signs are read with sign(): comparing a rational with 0 builds a rational first.
    const bool negative = m.coefficient.sign() < 0;
    Text(out, first ? (negative ? "-" : "") : (negative ? " - " : " + "));
    if (IsWhole(m.coefficient)) {
        const BigInt& num = Num(m.coefficient);
        if (m.power == 0 || !(num == 1 || num == -1)) {
            Text(out, IntText(negative ? BigInt(-num) : num));
        }
    } else if (const BigRational magnitude = abs(m.coefficient);
               WrittenWhole(magnitude, m.decimal)) {
        Text(out, equation::CoefficientText(magnitude, true));
    } else {
        out.push_back(FractionOfMagnitude(magnitude, m.power));
        return;
    }
    if (m.power > 0) {
        Text(out, "x");
        Text(out, equation::SuperscriptText(m.power));
    }
}

void WriteSide(Runs& out, std::span<const equation::Monomial> terms) {
    if (terms.empty()) {
        Text(out, "0");
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        WriteTerm(out, terms[i], i == 0);
    }
}

}  // namespace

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

Runs MonomialRuns(std::span<const equation::Monomial> terms) {
    Runs out;
    WriteSide(out, terms);
    return out;
}

Runs EquationRuns(std::span<const equation::Monomial> left,
                  std::span<const equation::Monomial> right) {
    Runs out;
    WriteSide(out, left);
    Text(out, " = ");
    WriteSide(out, right);
    return out;
}

}  // namespace morvela::writeup
