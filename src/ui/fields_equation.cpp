#include "ui/fields_equation.h"

#include <algorithm>
#include <string_view>

#include "solver/coefficient.h"

namespace morvela::ui {
namespace {

// A decimal of the fields' grammar as the equation reader takes it: digits on both sides of the
// point («.5» is «0.5», «5.» is «5»).
std::string ReaderDecimal(std::string_view decimal) {
    std::string text(decimal);
    if (text.starts_with('.')) {
        text.insert(0, "0");
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

// Exactly one, however written: «1», «01», «1.00».
bool IsOne(std::string_view decimal) {
    const std::size_t point = std::min(decimal.find('.'), decimal.size());
    const std::string_view whole = decimal.substr(0, point);
    const std::string_view fraction = decimal.substr(point);
    return whole.find_first_not_of('0') == whole.size() - 1 && whole.back() == '1' &&
           fraction.find_first_not_of(".0") == std::string_view::npos;
}

// The coefficient's magnitude as written before x, or alone; empty for a 1 before x.
std::string Magnitude(std::string_view text, bool beforeX) {
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        return "(" + ReaderDecimal(text.substr(0, slash)) + "/" +
               ReaderDecimal(text.substr(slash + 1)) + ")";
    }
    std::string decimal = ReaderDecimal(text);
    if (beforeX && IsOne(decimal)) {
        return {};
    }
    return decimal;
}

}  // namespace

QString EquationOfFields(const std::array<std::string, 3>& texts) {
    static constexpr std::array<std::string_view, 3> kPowers{"x²", "x", ""};
    std::string equation;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const NumberReading number = ParseNumber(texts[i]);
        if (i > 0 && number.zeroNumerator) {
            continue;
        }
        std::string_view magnitude = texts[i];
        if (number.negative) {
            magnitude.remove_prefix(1);
        }
        if (equation.empty()) {
            equation += number.negative ? "-" : "";
        } else {
            equation += number.negative ? " - " : " + ";
        }
        equation += Magnitude(magnitude, !kPowers[i].empty());
        equation += kPowers[i];
    }
    equation += " = 0";
    return QString::fromStdString(equation);
}

}  // namespace morvela::ui
