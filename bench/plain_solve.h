// The yardstick of the benchmarks that read or write up an equation: the solve command on the
// three field texts of the coefficients, timed in the same process as the figure it is beside;
// and its timed loop, which the solver's own benchmark runs after its checks of the path taken.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "solver/solve_command.h"
#include "solver/solver_state.h"

// The timed loop: the solve command again and again on one state, as the window runs it.
inline void TimeSolveCommand(benchmark::State& st, morvela::SolverState& state,
                             const std::array<std::string_view, 3>& fields) {
    for (auto _ : st) {
        morvela::SolveOutcome outcome = morvela::SolveCommand(state, fields);
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

inline void BM_PlainSolve(benchmark::State& st, const std::array<std::string_view, 3>& fields) {
    morvela::SolverState state;
    if (!morvela::SolveCommand(state, fields).solved) {
        st.SkipWithError("the coefficients were not solved");
        return;
    }
    TimeSolveCommand(st, state, fields);
}
