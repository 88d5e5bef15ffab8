// The whole write-up with the default options (the parts a window shows on every keystroke),
// beside the plain solve of the same coefficients, and the slowest compose found: coefficients at
// the exact arithmetic's cap. scripts/bench pairs BM_Compose/<case> with BM_PlainSolve/<case>.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "plain_solve.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/plain_text.h"

namespace {

using morvela::BigInt;
using morvela::BigRational;
using Texts = std::array<std::string_view, 3>;

const Texts kComplete{"3", "-2", "-4"};  // irrational roots, D₁
const Texts kReduced{"1", "2", "-15"};   // whole roots: the Vieta guess and the substitution check

// The benchmark must time a whole exact write-up of the coefficients it is named for.
void BM_Compose(benchmark::State& st, const Texts& texts, std::string_view answer) {
    morvela::SolverState state;
    auto outcome = morvela::SolveCommand(state, texts);
    const morvela::writeup::WriteupOptions options;
    if (!outcome.solved) {
        st.SkipWithError("no sheet");
        return;
    }
    auto check = morvela::writeup::ComposeWorkedSolution(*outcome.solved, options);
    if (!check.exact ||
        morvela::writeup::RenderPlainText(check).find(answer) == std::string::npos) {
        st.SkipWithError("not the exact write-up");
        return;
    }
    for (auto _ : st) {
        auto solution = morvela::writeup::ComposeWorkedSolution(*outcome.solved, options);
        benchmark::DoNotOptimize(solution);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_Compose, complete, kComplete, "Ответ: x₁ = (1 - √13)/3; x₂ = (1 + √13)/3");
BENCHMARK_CAPTURE(BM_Compose, reduced, kReduced, "Ответ: x₁ = -5; x₂ = 3");

// Baseline: the solve command on the same coefficients typed into the three fields.
BENCHMARK_CAPTURE(BM_PlainSolve, complete, kComplete);
BENCHMARK_CAPTURE(BM_PlainSolve, reduced, kReduced);

// The slowest found: three whole coefficients of 1,000 digits, the cap, every part switched on.
// Its discriminant has 2,000 digits with no small factor to take out of the radical.
void BM_ComposeAtCap(benchmark::State& st) {
    std::mt19937_64 random(3);
    auto digits = [&] {
        std::string text(1, static_cast<char>('1' + random() % 9));
        while (text.size() < morvela::writeup::kMaxExactDigits) {
            text += static_cast<char>('0' + random() % 10);
        }
        return BigRational(BigInt(text));
    };
    const BigRational a = digits(), b = digits(), c = -digits();
    morvela::writeup::WriteupOptions all;
    all.completingSquare = true;
    all.complexRoots = true;
    if (!morvela::writeup::ComposeExactSolution(a, b, c, all).exact) {
        st.SkipWithError("not written exactly");
        return;
    }
    for (auto _ : st) {
        auto solution = morvela::writeup::ComposeExactSolution(a, b, c, all);
        benchmark::DoNotOptimize(solution);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
