// The file a name stands for once its symbolic links are followed.
#pragma once

#include <optional>
#include <string>

namespace morvela::files {

// `path` with every symbolic link at its end followed, as the system would to open it: a link's
// relative target is taken from the link's folder. A name that is no link, or names nothing yet,
// is itself. None (errno ELOOP) for a chain of links too long or in a circle.
std::optional<std::string> LinkTarget(std::string path);

}  // namespace morvela::files
