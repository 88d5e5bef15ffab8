// The main window's copy: the model solution of its three fields (no graph), composed when the
// pupil copies or prints, beside the plain solve of the same coefficients; and the slowest
// write-up found: coefficients at the exact arithmetic's cap, every part switched on.
// scripts/bench pairs BM_Compose/<case> with BM_PlainSolve/<case>.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "plain_solve.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/plain_text.h"

namespace {

using Texts = std::array<std::string_view, 3>;

const Texts kComplete{"3", "-2", "-4"};  // irrational roots
const Texts kReduced{"1", "2", "-15"};   // whole roots

// Whether the solution is written exactly and has this answer line.
bool Answers(const morvela::writeup::WorkedSolution& solution, std::string_view answer) {
    const std::string text = morvela::writeup::RenderPlainText(solution);
    return solution.exact && text.find(std::string(answer) + "\n") != std::string::npos;
}

// The benchmark must time the model solution of the coefficients it is named for.
void BM_Compose(benchmark::State& st, const Texts& texts, std::string_view answer) {
    morvela::SolverState state;
    const auto outcome = morvela::SolveCommand(state, texts);
    if (!outcome.solved) {
        st.SkipWithError("no sheet");
        return;
    }
    morvela::writeup::WriteupOptions copy;  // the model solution, as the window copies it
    copy.graph = false;
    if (!Answers(morvela::writeup::ComposeFieldsSolution(outcome.solved->texts, copy), answer)) {
        st.SkipWithError("not the model solution");
        return;
    }
    for (auto _ : st) {
        auto solution = morvela::writeup::ComposeFieldsSolution(outcome.solved->texts, copy);
        benchmark::DoNotOptimize(solution);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_Compose, complete, kComplete, "Ответ: x₁ = (1 − √13)/3; x₂ = (1 + √13)/3");
BENCHMARK_CAPTURE(BM_Compose, reduced, kReduced, "Ответ: x₁ = −5; x₂ = 3");

// Baseline: the solve command on the same coefficients typed into the three fields.
BENCHMARK_CAPTURE(BM_PlainSolve, complete, kComplete);
BENCHMARK_CAPTURE(BM_PlainSolve, reduced, kReduced);

// The slowest found: three whole coefficients of 1,000 digits, the cap, every part switched on.
// Its discriminant has 2,000 digits with no small factor to take out of the radical, so the
// roots stay irrational and every part that applies is written with them.
void BM_ComposeAtCap(benchmark::State& st) {
    std::mt19937_64 random(3);
    auto digits = [&] {
        std::string text(1, static_cast<char>('1' + random() % 9));
        while (text.size() < morvela::writeup::kMaxExactDigits) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    const std::array<std::string, 3> texts{digits(), digits(), "-" + digits()};
    const auto all = morvela::writeup::WriteupOptions::All();
    const auto check = morvela::writeup::ComposeFieldsSolution(texts, all);
    if (!check.exact || check.lines.size() < 10 ||
        morvela::writeup::RenderPlainText(check).find("Ответ: x₁ = ") == std::string::npos) {
        st.SkipWithError("not written exactly with its parts");
        return;
    }
    for (auto _ : st) {
        auto solution = morvela::writeup::ComposeFieldsSolution(texts, all);
        benchmark::DoNotOptimize(solution);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
