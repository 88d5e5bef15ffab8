// The reader's message for a text the write-up refuses; a test failure when it is accepted.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "solver/writeup/typed_equation.h"

namespace morvela::testing {

inline std::string RefusalOf(std::string_view text) {
    auto typed = writeup::ComposeTypedEquation(text);
    EXPECT_TRUE(std::holds_alternative<equation::ReadError>(typed)) << text;
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        return error->message;
    }
    return {};
}

}  // namespace morvela::testing
