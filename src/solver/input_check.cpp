#include "solver/input_check.h"

#include <cmath>

#include "solver/coefficient.h"
#include "solver/texts.h"

namespace morvela {
namespace {

constexpr std::array<std::string_view, 3> kBadValue = {texts::kMsgBadA, texts::kMsgBadB,
                                                       texts::kMsgBadC};

bool Contains(std::string_view text, char ch) {
    return text.find(ch) != std::string_view::npos;
}

// Only "-", ".", "/" and the digits (codes 45 to 57) may stand in a coefficient.
bool HasForbiddenCharacter(std::string_view text) {
    for (unsigned char ch : text) {
        if (ch < '-' || ch > '9') {
            return true;
        }
    }
    return false;
}

// A minus with zeros but no other digit: a negative zero such as "-0" or "-0.00".
bool IsMinusZero(std::string_view text) {
    return Contains(text, '-') && Contains(text, '0') &&
           text.find_first_of("123456789") == std::string_view::npos;
}

// Written as zero without a minus, with a non-zero denominator: "0", "0.0", ".0", "0/5".
bool IsPlainZero(std::string_view text) {
    NumberReading r = ParseNumber(text);
    return r.wellFormed && !r.negative && r.zeroNumerator && !r.zeroDenominator;
}

// One number whose value single precision can hold: not malformed, no zero denominator, no
// negative zero, not infinite, not a non-zero value that rounds away to zero.
bool IsAcceptableNumber(std::string_view text) {
    NumberReading r = ParseNumber(text);
    if (!r.wellFormed || r.zeroDenominator || (r.negative && r.zeroNumerator)) {
        return false;
    }
    float value = static_cast<float>(r.value);
    if (std::isinf(value)) {
        return false;
    }
    return r.zeroNumerator || value != 0;
}

}  // namespace

CheckResult CheckInput(const std::array<std::string_view, 3>& original) {
    CheckResult result;
    std::array<std::string_view, 3> texts = original;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            result.fillWithZero[i] = true;
            texts[i] = "0";
        }
    }
    if (IsPlainZero(texts[0])) {
        result.messages.push_back(texts::kMsgZeroA);
    }
    auto fail = [&result](std::string_view message) {
        result.messages.push_back(message);
        return result;
    };
    for (std::string_view text : texts) {
        if (HasForbiddenCharacter(text)) {
            return fail(texts::kMsgNotNumeric);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (IsMinusZero(texts[i])) {
            return fail(kBadValue[i]);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == "-") {
            return fail(kBadValue[i]);
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!IsAcceptableNumber(texts[i])) {
            return fail(kBadValue[i]);
        }
    }
    result.passed = true;
    return result;
}

}  // namespace morvela
