// The program's messages on standard error: «morvela: » and one line.
#pragma once

#include <string_view>

namespace morvela::app {

void Message(std::string_view text);

}  // namespace morvela::app
