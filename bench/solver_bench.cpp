// Throughput of the solver: whole solve commands (input check, case, every caption of the sheet)
// and the factorization line. Each sits beside a baseline that does only the number work the same
// command cannot avoid: formatting the numbers it prints with std::to_chars (or, for a rejected
// input, reading its texts with std::from_chars). scripts/bench pairs them by name:
// BM_Solve/<case> with BM_ToChars/<case>, BM_Factorization/<case> with BM_ToChars/<case>_factors.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "plain_solve.h"
#include "solver/factorization.h"
#include "solver/number_text.h"
#include "solver/roots.h"
#include "solver/solve_command.h"

namespace {

using morvela::Slot;
using Texts = std::array<std::string_view, 3>;

// A complete equation with two irrational roots (the root of D is written as a radical), an
// incomplete one (B = 0, two roots under the radical sign) and an input the check rejects at its
// last step, after reading every field.
constexpr Texts kComplete = {"1", "1", "-1"};
constexpr Texts kIncomplete = {"2", "0", "-8"};
constexpr Texts kRejected = {"1", "2", "1/0"};

// The benchmarks below must time the path they are named for; a solver change that sends an
// input down another path would make the figure meaningless, so it stops the benchmark instead.
const char* WrongPath(const Texts& texts, const morvela::SolveOutcome& outcome) {
    if (texts == kRejected) {
        return outcome.solved ? "the rejected input was solved" : nullptr;
    }
    if (!outcome.solved || !outcome.messages.empty()) {
        return "the equation was not solved";
    }
    const morvela::SolutionSheet& sheet = outcome.solved->sheet;
    if (texts == kComplete && !(sheet[Slot::RoundingNote].visible && sheet.factorEnabled)) {
        return "the complete equation did not give two roots with a radical";
    }
    if (texts == kIncomplete && !sheet[Slot::Radicand].visible) {
        return "the incomplete equation did not give a root under the radical sign";
    }
    return nullptr;
}

void BM_Solve(benchmark::State& st, Texts texts) {
    morvela::SolverState state;
    if (const char* error = WrongPath(texts, morvela::SolveCommand(state, texts))) {
        st.SkipWithError(error);
        return;
    }
    TimeSolveCommand(st, state, texts);
}
BENCHMARK_CAPTURE(BM_Solve, complete, kComplete);
BENCHMARK_CAPTURE(BM_Solve, incomplete, kIncomplete);
BENCHMARK_CAPTURE(BM_Solve, rejected, kRejected);

void BM_Factorization(benchmark::State& st, Texts texts) {
    morvela::SolverState state;
    if (const char* error = WrongPath(texts, morvela::SolveCommand(state, texts))) {
        st.SkipWithError(error);
        return;
    }
    for (auto _ : st) {
        std::string line = morvela::FactorizationText(state);
        benchmark::DoNotOptimize(line);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_Factorization, complete, kComplete);

// ---- Baselines ----

// A number as a line shows it: single-precision values with 7 significant digits, double ones
// with 15, always through the double overload as the solver formats them.
struct Shown {
    double value;
    int digits;
};
constexpr int kSingle = 7;
constexpr int kDouble = 15;

// The numbers of the complete sheet of 1, 1, -1. With A = 1 and B = 1 the restated equation
// carries no digits for them («x² + x - 1 = 0»), so only |C| is formatted there.
std::vector<Shown> CompleteSheetNumbers() {
    const float a = 1, b = 1, c = -1;
    morvela::Discriminant d = morvela::ComputeDiscriminant(a, b, c);
    morvela::RootPair x = morvela::ComputeRoots(a, b, c, d.exact);
    return {
        {morvela::Magnitude(c), kDouble},                   // restated equation
        {b, kSingle},                                       // discriminant line: coefficients,
        {a, kSingle},                                       //
        {c, kSingle},                                       //
        {static_cast<double>(b) * b, kDouble},              // the two products,
        {(a * -4.0) * c, kSingle},                          //
        {d.exact, kDouble},                                 // D
        {static_cast<float>(std::sqrt(d.exact)), kSingle},  // is the root of D exact?
        {static_cast<float>(d.exact), kSingle},             // radical
        {-b, kSingle},                                      // numerators
        {2.0 * a, kSingle},                                 // denominators
        {x.plus, kSingle},                                  // roots
        {x.minus, kSingle},
    };
}

// The numbers of the sheet of 2x² - 8 = 0: the prefix 2, |C|, A, the quotient 4 and, under the
// radical sign, 4 and its root 2.
std::vector<Shown> IncompleteSheetNumbers() {
    return {{2, kSingle}, {8, kDouble}, {2, kSingle}, {4, kSingle}, {4, kSingle}, {2, kSingle}};
}

// The numbers of «x² + x - 1 = (x - 0.618034)(x + 1.618034)»: |C| and the magnitudes of the roots.
std::vector<Shown> FactorNumbers() {
    morvela::Discriminant d = morvela::ComputeDiscriminant(1, 1, -1);
    morvela::RootPair x = morvela::ComputeRoots(1, 1, -1, d.exact);
    return {{1, kDouble}, {std::fabs(x.plus), kSingle}, {std::fabs(x.minus), kSingle}};
}

void BM_ToChars(benchmark::State& st, std::vector<Shown> numbers) {
    std::array<char, 64> buf{};
    for (auto _ : st) {
        for (const Shown& n : numbers) {
            auto result = std::to_chars(buf.data(), buf.data() + buf.size(), n.value,
                                        std::chars_format::general, n.digits);
            benchmark::DoNotOptimize(result.ptr);
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_ToChars, complete, CompleteSheetNumbers());
BENCHMARK_CAPTURE(BM_ToChars, incomplete, IncompleteSheetNumbers());
BENCHMARK_CAPTURE(BM_ToChars, complete_factors, FactorNumbers());

// A rejected input prints nothing: its baseline is reading the decimals of its three texts once.
void BM_FromChars(benchmark::State& st, std::vector<std::string_view> decimals) {
    for (auto _ : st) {
        for (std::string_view text : decimals) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_FromChars, rejected, std::vector<std::string_view>{"1", "2", "1", "0"});

}  // namespace
