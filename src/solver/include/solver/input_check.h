// The input check run before every solve: fills empty fields with "0", reports the first fault of
// the three coefficient texts and gives the verdict. It judges texts only; showing the messages
// and writing the fields is the caller's business, in the order given here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace morvela {

inline constexpr std::string_view kMsgZeroA = "Переменная A не должна быть равна нулю.";
inline constexpr std::string_view kMsgNotNumeric =
    "Значения переменных A, B и C должны быть числового типа.";
inline constexpr std::string_view kMsgBadA = "Неверное значение A.";
inline constexpr std::string_view kMsgBadB = "Неверное значение B.";
inline constexpr std::string_view kMsgBadC = "Неверное значение C.";
inline constexpr std::string_view kMessageTitle = "Ошибка";

struct CheckResult {
    std::array<bool, 3> fillWithZero{};      // Text1..Text3: empty, to be set to "0" first
    std::vector<std::string_view> messages;  // shown one after another, at most two
    bool passed = false;
};

// texts: the field texts of A, B and C as they are before the check.
CheckResult CheckInput(const std::array<std::string_view, 3>& texts);

}  // namespace morvela
