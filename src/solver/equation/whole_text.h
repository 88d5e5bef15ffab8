// A whole number as text, through std::to_chars: limits in messages, exponents.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace morvela::equation {

inline std::string WholeText(std::int64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace morvela::equation
