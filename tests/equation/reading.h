// What the reader's tests share: reading a text that must read, and exact numbers from texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "solver/equation/reader.h"

namespace morvela::equation::testing {

// «-7/2», «3».
inline BigRational Q(std::string_view text) {
    return BigRational(std::string(text));
}

// The reading of a text the reader must accept; on an error the test fails with its message.
inline Reading MustRead(std::string_view text) {
    std::variant<Reading, ReadError> result = ReadEquation(text);
    if (const ReadError* error = std::get_if<ReadError>(&result)) {
        ADD_FAILURE() << "«" << text << "» was not read: " << error->message;
        return {};
    }
    return std::get<Reading>(std::move(result));
}

}  // namespace morvela::equation::testing
