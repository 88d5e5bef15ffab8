// The pupil's text as a line to show above its reading («х2 – 10 = 3x» before «Понято как: …»):
// the characters as typed, but the blanks the reader skips made plain. Reading it is the reader's
// business; this only decides how the typed text looks when it is shown again.
#pragma once

#include <string>
#include <string_view>

namespace morvela::equation {

// Every visible blank (no-break, thin, tab, …) a plain space, a run of them one space, none at
// either end; the invisible ones (zero-width space and joiners, soft hyphen, byte order mark)
// left out. The text must be valid UTF-8, as every text the reader accepted is.
std::string WrittenLine(std::string_view text);

}  // namespace morvela::equation
