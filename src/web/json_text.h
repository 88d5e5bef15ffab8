// JSON's strings, as the interface writes them: the one place that escapes a text for the page's
// script.
#pragma once

#include <string>
#include <string_view>

namespace morvela::web {

// The text as a JSON string, quotes included.
std::string Quoted(std::string_view text);

}  // namespace morvela::web
