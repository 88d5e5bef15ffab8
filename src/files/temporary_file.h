// A file's new bytes under a name of their own beside it, on the disk before they replace it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvela::files {

// Writes `bytes` to a new file beside `target` and flushes them to the disk; the new file has the
// mode of `target` when it exists (which must be a regular file), else the usual one from the
// umask. Its name, or none, with nothing left behind, when it cannot be written.
std::optional<std::string> WriteBeside(const std::string& target, std::string_view bytes);

// The new file's name: the target's with «.morvela-» and `tag` in hexadecimal after it, the
// target's part shortened so that the name's last part stays within NAME_MAX bytes.
std::string TemporaryName(const std::string& target, std::uint32_t tag);

}  // namespace morvela::files
