// The yardstick of the benchmarks that read or write up an equation: the solve command on the
// three field texts of the coefficients, timed in the same process as the figure it is beside.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "solver/solve_command.h"
#include "solver/solver_state.h"

inline void BM_PlainSolve(benchmark::State& st, const std::array<std::string_view, 3>& fields) {
    morvela::SolverState state;
    if (!morvela::SolveCommand(state, fields).solved) {
        st.SkipWithError("the coefficients were not solved");
        return;
    }
    for (auto _ : st) {
        morvela::SolveOutcome outcome = morvela::SolveCommand(state, fields);
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
