/*
 * Builds prefix, text and newline into one string and writes it with one fwrite to standard error.
 */
#include "messages.h"

#include <cstdio>
#include <string>

#include "app_texts.h"

namespace morvela::app {

void Message(std::string_view text) {
    const std::string line = std::string(texts::kMessagePrefix) + std::string(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace morvela::app
