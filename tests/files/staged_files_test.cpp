// A file written whole or not at all: through symbolic links with the link and the mode kept, to
// the longest name a folder takes, and never leaving a part-written or temporary file behind when
// the folder is read-only, the disk is full or one file of several cannot be written.
#include "files/staged_files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace morvela::files {
namespace {

namespace fs = std::filesystem;

class Folder {
  public:
    Folder() {
        char name[] = "/tmp/morvela-files-XXXXXX";
        path_ = mkdtemp(name) != nullptr ? name : "";
    }
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// `body` run in a child process, so that what it changes of the process (its user, its limits)
// goes with it; true when it returned true.
bool InChild(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

struct LinkCase {
    const char* name;
    const char* link;    // in the folder's «links/»
    const char* target;  // what the link holds
};

// The target is written in place of the old bytes, with its mode; the link stays the same link.
TEST(WriteFile, FollowsSymbolicLinks) {
    const LinkCase cases[] = {
        {"absolute", "page.pdf", nullptr},
        {"relative, to another folder", "page.pdf", "../files/target.pdf"},
        {"to a link", "second.pdf", "page.pdf"},
    };
    for (const LinkCase& link : cases) {
        SCOPED_TRACE(link.name);
        const Folder folder;
        fs::create_directory(folder / "files");
        fs::create_directory(folder / "links");
        const std::string target = folder / "files/target.pdf";
        Put(target, "old", 0640);
        fs::create_symlink(target, folder / "links/page.pdf");
        const std::string path = folder / (std::string("links/") + link.link);
        if (link.target != nullptr) {
            fs::remove(path);
            fs::create_symlink(link.target, path);
        }
        EXPECT_TRUE(WriteFile(path, "new bytes"));
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(Read(target), "new bytes");
        EXPECT_EQ(ModeOf(target), 0640);
        EXPECT_EQ(NamesIn(folder / "files"), std::vector<std::string>{"target.pdf"});
    }
}

// A link to no file yet makes its target, as the shell's «>» does; a new file's mode is the
// umask's.
TEST(WriteFile, NewFileHasTheUmasksMode) {
    const Folder folder;
    fs::create_symlink("made.pdf", folder / "link.pdf");
    const mode_t before = umask(027);
    const bool written = WriteFile(folder / "link.pdf", "new") && WriteFile(folder / "plain", "x");
    umask(before);
    EXPECT_TRUE(written);
    EXPECT_TRUE(fs::is_symlink(folder / "link.pdf"));
    EXPECT_EQ(Read(folder / "made.pdf"), "new");
    EXPECT_EQ(ModeOf(folder / "made.pdf"), 0640);
    EXPECT_EQ(ModeOf(folder / "plain"), 0640);
}

TEST(WriteFile, LinksInACircleAreRefused) {
    const Folder folder;
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    EXPECT_FALSE(WriteFile(folder / "a", "x"));
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"a", "b"}));
}

// The new name beside the file is shortened to fit, not refused.
TEST(WriteFile, NameOfTheLongestLength) {
    std::string cyrillic;
    while (cyrillic.size() < 254) {
        cyrillic += "ж";
    }
    for (const std::string& name : {std::string(251, 'a') + ".pdf", cyrillic + "x"}) {
        ASSERT_EQ(name.size(), 255u);
        const Folder folder;
        EXPECT_TRUE(WriteFile(folder / name, "page"));
        EXPECT_EQ(Read(folder / name), "page");
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{name});
    }
}

// Run as a user who may not write the folder (nobody, when the tests run as root).
TEST(WriteFile, ReadOnlyFolderKeepsTheOldFile) {
    const Folder folder;
    const std::string path = folder / "page.pdf";
    Put(path, "old", 0666);
    ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
    const bool refused = InChild([&] {
        const passwd* nobody = getpwnam("nobody");
        if (getuid() == 0 &&
            (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) {
            return false;
        }
        return !WriteFile(path, "new");
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"page.pdf"});
}

// A disk that fills up while the file is written: the file size limit makes write() fail the
// same way. A link to /dev/full, which is no regular file, is refused before anything is written.
TEST(WriteFile, FullDiskKeepsTheOldFile) {
    const Folder folder;
    const std::string path = folder / "page.pdf";
    Put(path, "old");
    const bool refused = InChild([&] {
        const rlimit limit{4096, 4096};
        signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &limit) == 0 && !WriteFile(path, std::string(1 << 16, 'x'));
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(Read(path), "old");
    fs::create_symlink("/dev/full", folder / "full.pdf");
    EXPECT_FALSE(WriteFile(folder / "full.pdf", "new"));
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"full.pdf", "page.pdf"}));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Nothing takes its place until every file is written; what is not committed leaves nothing.
TEST(StagedFiles, AllOrNone) {
    const Folder folder;
    Put(folder / "a.pdf", "old a");
    {
        StagedFiles files;
        ASSERT_TRUE(files.Stage(folder / "a.pdf", "new a"));
        EXPECT_FALSE(files.Stage(folder / "no such folder/b.png", "new b"));
        EXPECT_EQ(Read(folder / "a.pdf"), "old a");
    }
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"a.pdf"});
    EXPECT_EQ(Read(folder / "a.pdf"), "old a");

    StagedFiles files;
    ASSERT_TRUE(files.Stage(folder / "a.pdf", "new a"));
    ASSERT_TRUE(files.Stage(folder / "b.png", "new b"));
    EXPECT_EQ(files.Commit(), std::nullopt);
    EXPECT_EQ(Read(folder / "a.pdf"), "new a");
    EXPECT_EQ(Read(folder / "b.png"), "new b");
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"a.pdf", "b.png"}));
}

// A target that became a folder after it was staged: its name is reported, its new file removed.
TEST(StagedFiles, CommitNamesTheFileThatCannotTakeItsPlace) {
    const Folder folder;
    {
        StagedFiles files;
        ASSERT_TRUE(files.Stage(folder / "a.pdf", "new a"));
        ASSERT_TRUE(files.Stage(folder / "b.png", "new b"));
        fs::create_directory(folder / "b.png");
        EXPECT_EQ(files.Commit(), folder / "b.png");
    }
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"a.pdf", "b.png"}));
    EXPECT_TRUE(fs::is_directory(folder / "b.png"));
}

}  // namespace
}  // namespace morvela::files
