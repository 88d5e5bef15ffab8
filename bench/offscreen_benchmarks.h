// The main of the window benchmarks: creates the QApplication on the offscreen platform, runs the
// benchmarks the command line names, and lets the caller close its windows before the
// application goes.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <vector>

inline int RunOffscreenBenchmarks(int argc, char** argv,
                                  const std::function<void()>& closeWindows) {
    // The windows are drawn in memory, whatever the session: Qt takes "-platform offscreen" out
    // of the arguments, and Google Benchmark reads the rest.
    std::vector<char*> args(argv, argv + argc);
    char platformFlag[] = "-platform";
    char offscreen[] = "offscreen";
    args.insert(args.begin() + 1, {platformFlag, offscreen});
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(count, args.data());

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeWindows();
    return 0;
}
