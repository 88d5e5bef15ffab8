// The check of a pupil's solution line by line: a solution of twenty lines (a biquadratic by
// substitution, D worked out twice, each root back in x, the answer) checked whole, as the
// command line does it and as the notebook redoes it on every keystroke; the goal is under 5 ms
// median. Beside it, the program's own write-up of the same task.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "solver/check/check.h"
#include "solver/writeup/typed_equation.h"

namespace {

constexpr std::string_view kTwentyLines =
    "x⁴ − 13x² + 36 = 0\n"
    "Пусть x² = t, t ≥ 0\n"
    "t² − 13t + 36 = 0\n"
    "a = 1, b = −13, c = 36\n"
    "D = b² − 4ac = (−13)² − 4 · 1 · 36 = 169 − 144 = 25\n"
    "D > 0, значит, уравнение имеет два корня.\n"
    "t₁ = (13 − 5)/(2 · 1) = 8/2 = 4\n"
    "t₂ = (13 + 5)/(2 · 1) = 18/2 = 9\n"
    "t₁ + t₂ = 13, t₁ · t₂ = 36\n"
    "Вернёмся к замене:\n"
    "x² = 4\n"
    "x² − 4 = 0\n"
    "(x − 2)(x + 2) = 0\n"
    "x = −2 или x = 2\n"
    "x² = 9\n"
    "x² − 9 = 0\n"
    "(x − 3)(x + 3) = 0\n"
    "x = −3 или x = 3\n"
    "Корни найдены.\n"
    "Ответ: x₁ = −3; x₂ = −2; x₃ = 2; x₄ = 3\n";

void BM_CheckSolution(benchmark::State& st) {
    const morvela::check::CheckResult once = morvela::check::CheckSolution(kTwentyLines);
    if (!once.report || once.report->verdict != morvela::check::Verdict::Right) {
        st.SkipWithError("the solution does not check as right");
        return;
    }
    for (auto _ : st) {
        auto result = morvela::check::CheckSolution(kTwentyLines);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_CheckSolution)->Name("BM_CheckSolution/twenty_lines");

void BM_WriteupOfTheTask(benchmark::State& st) {
    morvela::writeup::WriteupOptions options;
    options.graph = false;
    for (auto _ : st) {
        auto typed = morvela::writeup::ComposeTypedEquation("x⁴ − 13x² + 36 = 0", options);
        benchmark::DoNotOptimize(typed);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WriteupOfTheTask)->Name("BM_CheckSolution/writeup_of_the_task");

}  // namespace
