// A page's bytes written where the command line names, whole or not at all. The name is passed to
// the system as the bytes it was given, so a name in any encoding is written as given.
#pragma once

#include <string>
#include <string_view>

namespace morvela::app {

// "-" is standard output. Any other name: a new file beside it, renamed over it once written, so
// that a failure leaves whatever was there before. False when it cannot be written.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace morvela::app
