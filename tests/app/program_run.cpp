/*
 * Runs the built program as a child process and gathers what it did. RunProgram makes its own
 * TemporaryFolder, writes the given standard input there, and has posix_spawn open descriptors 0,
 * 1 and 2 on files in that folder or on the caller's paths. The environment is built from nothing
 * by Environment and turned into a null-ended pointer array by Pointers. Wait polls the child
 * until it ends or the timeout passes, and records its status and peak memory. Only then are the
 * output and error files read back, so the folder must outlive the child.
 */
#include "program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace morvela::app::testing {
namespace {

// A terminal without a display: only the locale, what the sanitizers need, and what is asked.
std::vector<std::string> Environment(const RunOptions& options) {
    // The child gets only these variables and never the test's own, so a display or Qt platform
    // set in the test's shell does not reach it.
    std::vector<std::string> env{"PATH=/usr/bin:/bin", "HOME=/tmp", "LANG=" + options.locale,
                                 "LC_ALL=" + options.locale};
    // A sanitizer's settings are passed on only when the test process has that variable set.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) {
            env.push_back(std::string(name) + "=" + value);
        }
    }
    // The caller's entries come after the defaults; for example "XDG_RUNTIME_DIR=" gives that
    // variable an empty value.
    env.insert(env.end(), options.environment.begin(), options.environment.end());
    return env;
}

// The pointers point into `strings`, so those strings must stay alive and unchanged until
// posix_spawn has used them. The trailing null ends the array, as spawn and exec calls require.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for the program, killing it after the timeout; its status and peak memory.
void Wait(pid_t pid, int timeoutSeconds, ProgramRun& run) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    rusage usage{};
    // WNOHANG makes wait4 return 0 while the child still runs, so this loop checks every 5 ms.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            ADD_FAILURE() << "the program did not end within " << timeoutSeconds << " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child killed after the timeout by SIGKILL (signal 9) gives 128 + 9 = 137.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakKiB = usage.ru_maxrss;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, which is why this is a writable array and not a
    // string literal.
    char folder[] = "/tmp/morvela-cli-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        ADD_FAILURE() << "no temporary folder";
        // On failure path_ stays empty, and the destructor then removes nothing.
        return;
    }
    path_ = folder;
}

TemporaryFolder::~TemporaryFolder() {
    if (!path_.empty()) {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, error);
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const RunOptions& options) {
    const TemporaryFolder folder;
    const std::string in = options.inputPath.empty() ? folder.path() + "/in" : options.inputPath;
    const std::string out =
        options.outputPath.empty() ? folder.path() + "/out" : options.outputPath;
    const std::string err = folder.path() + "/err";
    // Only the folder's own input file is written. A caller's inputPath is opened as it is.
    if (options.inputPath.empty()) {
        std::ofstream(in, std::ios::binary) << options.input;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    // With outputPath set to /dev/full, the child's writes to standard output fail for lack of
    // space, and the tests rely on this.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{MORVELA_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = Environment(options);
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);

    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
    } else {
        Wait(pid, options.timeoutSeconds, run);
    }
    posix_spawn_file_actions_destroy(&actions);
    // When output went to the caller's path it is not read back, so run.out stays empty.
    if (options.outputPath.empty()) {
        run.out = ReadFile(out);
    }
    run.err = ReadFile(err);
    return run;
}

}  // namespace morvela::app::testing
