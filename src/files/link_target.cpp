/*
 * Follows the symbolic links at the end of a path until it reaches a name that is not a link.
 * LinkTarget loops, and on each step ReadLink reads one link's target. A relative target is joined
 * to the link's own folder through FolderOf. The loop stops after kMaxLinks + 1 checks.
 */
#include "link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace morvela::files {
namespace {

// As many links as Linux follows in one name before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// Keeps everything up to and including the last slash, so appending a relative target names a
// sibling of the link; a bare name such as "a.txt" gives an empty string, which leaves the target
// relative to the working folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<std::string> ReadLink(const std::string& path) {
    std::vector<char> target(PATH_MAX);
    const ssize_t size = readlink(path.c_str(), target.data(), target.size());
    if (size < 0) {
        return std::nullopt;
    }
    // readlink neither adds a terminating null nor reports truncation, so a result that fills the
    // whole buffer may have been cut and is refused as too long.
    if (static_cast<std::size_t>(size) >= target.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return std::string(target.data(), static_cast<std::size_t>(size));
}

}  // namespace

std::optional<std::string> LinkTarget(std::string path) {
    // Runs at most 41 times: a chain of exactly 40 links still resolves on the last pass, and a
    // 41st link ends the loop with ELOOP.
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat status {};
        // A failed lstat, for example on a name that does not exist yet, returns the path as it
        // stands, so a link that points at a missing file resolves to that file's name.
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        const std::optional<std::string> target = ReadLink(path);
        if (!target) {
            return std::nullopt;
        }
        path = target->starts_with('/') ? *target : FolderOf(path) + *target;
    }
    errno = ELOOP;
    return std::nullopt;
}

}  // namespace morvela::files
