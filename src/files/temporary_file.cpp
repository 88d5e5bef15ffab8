/*
 * Writes new bytes to a freshly created file in the target's folder, so that the file can later be
 * renamed over the target. ExistingMode first reads the target's permission bits, or finds that
 * the target is new. CreateBeside then picks an unused name through TemporaryName with random
 * tags. WriteAll loops over partial writes, after which the mode is copied and the data flushed.
 * On any failure the new file is unlinked and errno keeps the first error.
 */
#include "temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

namespace morvela::files {
namespace {

constexpr std::string_view kMark = ".morvela-";
constexpr std::size_t kTagDigits = 8;
constexpr int kAttempts = 8;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        // An interrupted write is retried; a write of zero bytes counts as a failure, so the loop
        // cannot spin forever.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file under a name no file has (O_EXCL), open for writing; -1 when none can be made.
int CreateBeside(const std::string& target, mode_t mode, std::string& name) {
    std::random_device random;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each attempt draws a fresh 32-bit tag. A name that is already taken (EEXIST) tries
        // again; any other error returns -1 at once. After eight collisions the function returns
        // -1 with errno EEXIST.
        name = TemporaryName(target, random());
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The existing target's permissions, or none for a new file; false for what is no regular file.
bool ExistingMode(const std::string& target, std::optional<mode_t>& mode) {
    struct stat status {};
    if (stat(target.c_str(), &status) != 0) {
        // A missing target is accepted and leaves mode empty; any other stat error fails with
        // stat's errno.
        return errno == ENOENT;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return false;
    }
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
    mode = status.st_mode & 07777;
    return true;
}

}  // namespace

std::string TemporaryName(const std::string& target, std::uint32_t tag) {
    char digits[kTagDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(tag));
    const std::size_t slash = target.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The room is NAME_MAX minus the 9-byte mark and 8 digits, so with NAME_MAX 255 the target's
    // last part keeps at most 238 bytes. Example: "dir/report.txt" with tag 0x1f gives
    // "dir/report.txt.morvela-0000001f".
    const std::size_t room = NAME_MAX - kMark.size() - kTagDigits;
    const std::size_t kept = std::min(target.size() - start, room);
    return target.substr(0, start + kept).append(kMark).append(digits);
}

std::optional<std::string> WriteBeside(const std::string& target, std::string_view bytes) {
    std::optional<mode_t> existing;
    if (!ExistingMode(target, existing)) {
        return std::nullopt;
    }
    // Only the owner can read it until it has the target's mode.
    std::string name;
    // For a new target, 0666 is passed to open so that the umask decides the final mode, and no
    // fchmod follows.
    const int fd = CreateBeside(target, existing ? S_IRUSR | S_IWUSR : 0666, name);
    if (fd < 0) {
        return std::nullopt;
    }
    bool written =
        WriteAll(fd, bytes) && (!existing || fchmod(fd, *existing) == 0) && fsync(fd) == 0;
    // close runs even when an earlier step failed, and a failed close also counts as a failure.
    written = close(fd) == 0 && written;
    if (!written) {
        // errno is saved because unlink could overwrite it.
        const int error = errno;
        unlink(name.c_str());
        errno = error;
        return std::nullopt;
    }
    return name;
}

}  // namespace morvela::files
