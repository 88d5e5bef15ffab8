/*
 * Stages new contents for several files, then replaces them together. Stage resolves each path's
 * links and writes the bytes to a temporary file beside the real target, so the later rename
 * replaces the linked-to file and not the link. Commit renames the temporaries over their targets
 * in staging order and syncs each folder. Entries that were never committed have their temporaries
 * removed by the destructor. WriteFile does the same for a single file.
 */
#include "files/staged_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "link_target.h"
#include "temporary_file.h"

namespace morvela::files {
namespace {

// The rename itself on the disk too; a folder that cannot be synced does not undo it.
void SyncFolderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    // A target with no slash lies in the working folder, so that folder is synced.
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

// Only entries that were never renamed are still in staged_, so only their temporaries are
// removed; committed entries have already left the list.
StagedFiles::~StagedFiles() {
    for (const Staged& file : staged_) {
        unlink(file.temporary.c_str());
    }
}

bool StagedFiles::Stage(const std::string& path, std::string_view bytes) {
    std::optional<std::string> target = LinkTarget(path);
    if (!target) {
        return false;
    }
    std::optional<std::string> temporary = WriteBeside(*target, bytes);
    if (!temporary) {
        return false;
    }
    // The caller's own path is kept so that a failed commit reports the name the caller used.
    staged_.push_back({path, std::move(*target), std::move(*temporary)});
    return true;
}

std::optional<std::string> StagedFiles::Commit() {
    std::vector<Staged> staged = std::move(staged_);
    // A moved-from vector is only valid, not necessarily empty, so it is cleared; after a failure
    // staged_ then holds exactly the failed entry and those after it.
    staged_.clear();
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (std::rename(staged[i].temporary.c_str(), staged[i].target.c_str()) != 0) {
            staged_.assign(staged.begin() + static_cast<std::ptrdiff_t>(i), staged.end());
            // Returns the path of the first file that could not be replaced; the files renamed
            // before it stay replaced.
            return staged[i].path;
        }
        SyncFolderOf(staged[i].target);
    }
    return std::nullopt;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    StagedFiles file;
    // True only when staging succeeded and Commit reported no failed path.
    return file.Stage(path, bytes) && !file.Commit();
}

}  // namespace morvela::files
