// Start-up probe: runs programs one after another, alternating their order round by round, and
// measures for each run the time from just before the fork to the moment the program writes the
// line "first-paint" to its standard output, and the child's peak resident memory as wait4
// reports it. Prints every run as JSON on standard output for scripts/bench.
//
//   startup_probe RUNS NAME=PROGRAM [NAME=PROGRAM ...]
//
// The programs inherit the environment (scripts/bench sets the offscreen platform); they are
// builds that quit after their first paint. A run that exits without the line, exits with an
// error or takes longer than ten seconds fails the probe.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kMarker = "first-paint";
constexpr int kTimeoutMs = 10000;

struct Program {
    std::string name;
    std::string path;
    std::vector<double> firstPaintMs;
    std::vector<long> peakRssKb;
};

struct Run {
    double firstPaintMs = 0;
    long peakRssKb = 0;
};

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Reads the child's output until a line starts with the marker. Returns the time it arrived, or
// nothing when the child closed its output first or the time ran out (`why` says which).
std::optional<double> AwaitMarker(int fd, double started, std::string& why) {
    std::string pending;
    char buf[4096];
    for (;;) {
        int left = kTimeoutMs - static_cast<int>(NowMs() - started);
        pollfd pfd{fd, POLLIN, 0};
        int ready = left > 0 ? poll(&pfd, 1, left) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            why = "no \"first-paint\" line within the time limit";
            return std::nullopt;
        }
        ssize_t n = read(fd, buf, sizeof buf);
        double arrived = NowMs();
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            why = "ended its output without a \"first-paint\" line";
            return std::nullopt;
        }
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t start = 0, nl; (nl = pending.find('\n', start)) != std::string::npos;
             start = nl + 1) {
            if (std::string_view(pending).substr(start, nl - start).starts_with(kMarker)) {
                return arrived;
            }
        }
    }
}

// Drains whatever the child still writes so that it never blocks on a full pipe.
void Drain(int fd) {
    char buf[4096];
    while (read(fd, buf, sizeof buf) > 0) {
    }
}

std::optional<Run> RunOnce(const Program& program, std::string& error) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = "pipe: " + std::string(std::strerror(errno));
        return std::nullopt;
    }
    double started = NowMs();
    pid_t pid = fork();
    if (pid < 0) {
        error = "fork: " + std::string(std::strerror(errno));
        return std::nullopt;
    }
    if (pid == 0) {
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string why;
    std::optional<double> painted = AwaitMarker(out[0], started, why);
    if (!painted) {
        kill(pid, SIGKILL);
    }
    Drain(out[0]);
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!painted) {
        error = program.name + ": " + why;
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = program.name + ": did not exit cleanly after its first paint";
        return std::nullopt;
    }
    return Run{*painted - started, usage.ru_maxrss};  // ru_maxrss is in kilobytes on Linux
}

template <typename T>
void PrintArray(const std::vector<T>& values) {
    std::printf("[");
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::printf(i ? ", %s" : "%s", std::to_string(values[i]).c_str());
    }
    std::printf("]");
}

// Names and paths come from scripts/bench: plain words and build paths, no quoting needed.
void PrintJson(const std::vector<Program>& programs) {
    std::printf("{\"programs\": [\n");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const Program& p = programs[i];
        std::printf("  {\"name\": \"%s\", \"path\": \"%s\",\n   \"first_paint_ms\": ",
                    p.name.c_str(), p.path.c_str());
        PrintArray(p.firstPaintMs);
        std::printf(",\n   \"peak_rss_kb\": ");
        PrintArray(p.peakRssKb);
        std::printf("}%s\n", i + 1 < programs.size() ? "," : "");
    }
    std::printf("]}\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [NAME=PROGRAM ...]\n", argv[0]);
        return 2;
    }
    int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::size_t eq = arg.find('=');
        if (eq == std::string_view::npos || eq == 0 || runs <= 0) {
            std::fprintf(stderr, "bad argument: %s\n", argv[i]);
            return 2;
        }
        Program program;
        program.name = arg.substr(0, eq);
        program.path = arg.substr(eq + 1);
        programs.push_back(std::move(program));
    }

    // Round r runs the programs forwards when r is even, backwards when odd, so that none of them
    // always comes first after another one warmed the caches.
    for (int round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& p = programs[round % 2 == 0 ? k : programs.size() - 1 - k];
            std::string error;
            std::optional<Run> run = RunOnce(p, error);
            if (!run) {
                std::fprintf(stderr, "startup_probe: %s\n", error.c_str());
                return 1;
            }
            p.firstPaintMs.push_back(run->firstPaintMs);
            p.peakRssKb.push_back(run->peakRssKb);
        }
    }
    PrintJson(programs);
    return 0;
}
