// Files written whole or not at all. Each file's bytes go to a new name beside it, are flushed to
// the disk and only then renamed over it, so that a failure leaves whatever was there before. A
// symbolic link stays a link: its target is written. An existing file keeps its mode; a new one
// gets the usual mode from the umask. Names are passed to the system as the bytes given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvela::files {

// Files written beside their targets and waiting to be renamed over them: all or none of them
// take their places. Whatever is not committed is removed when the object goes.
class StagedFiles {
  public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Writes `bytes` beside the file `path` names; false, with nothing left behind, when it
    // cannot.
    bool Stage(const std::string& path, std::string_view bytes);
    // Renames every staged file over its target, in the order staged. The path of the first one
    // that cannot be renamed, the rest removed; none when all took their places. Every new name
    // was made in its target's folder, so this fails only if the folder changed in between, and
    // then the files renamed before it stay renamed.
    std::optional<std::string> Commit();

  private:
    struct Staged {
        std::string path;       // as given
        std::string target;     // the file written, the links followed
        std::string temporary;  // beside the target
    };
    std::vector<Staged> staged_;
};

// One file, whole or not at all; false when it cannot be written.
bool WriteFile(const std::string& path, std::string_view bytes);

}  // namespace morvela::files
