// The input check run before every solve: fills empty fields with "0", reports the first fault of
// the three coefficient texts and gives the verdict. It judges texts only; showing the messages
// and writing the fields is the caller's business, in the order given here. The messages are
// those of solver/texts.h.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace morvela {

struct CheckResult {
    std::array<bool, 3> fillWithZero{};      // Text1..Text3: empty, to be set to "0" first
    std::vector<std::string_view> messages;  // shown one after another, at most two
    bool passed = false;
};

// texts: the field texts of A, B and C as they are before the check.
CheckResult CheckInput(const std::array<std::string_view, 3>& texts);

}  // namespace morvela
