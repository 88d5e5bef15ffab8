// The built program run as a user runs it from a terminal without a display (no DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM): its standard input given, its standard output, standard
// error, exit status and peak memory taken. POSIX process calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvela::app::testing {

struct RunOptions {
    std::string input = {};                     // standard input's bytes
    std::string inputPath = {};                 // or, when set, standard input from this path
    std::string outputPath = {};                // standard output to this path instead of taken
    std::string locale = "C.UTF-8";             // LANG and LC_ALL
    std::vector<std::string> environment = {};  // more NAME=value
    int timeoutSeconds = 120;                   // then the program is killed and the test fails
};

struct ProgramRun {
    int status = -1;  // the exit status, or 128 + the signal
    std::string out;
    std::string err;
    long peakKiB = 0;  // the largest resident set
};

ProgramRun RunProgram(const std::vector<std::string>& arguments, const RunOptions& options = {});

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

std::string ReadFile(const std::string& path);

}  // namespace morvela::app::testing
