// The whole write-up of a system of two equations typed as text (read, solved by its method, each
// pair checked exactly, answered as pairs), beside the typed quadratic «x² − 5x + 6 = 0», the
// equation in one unknown the substitution of the first case comes to, in the same run.
// scripts/bench pairs BM_SystemWriteup/<case> with BM_SystemWriteup/quadratic.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <variant>

#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace {

using morvela::writeup::ComposeTypedEquation;
using morvela::writeup::TypedSolution;

struct Case {
    std::string_view text;
    std::string_view answer;  // its answer line
};

const Case kSubstitution{"x + y = 5; xy = 6", "Ответ: (2; 3), (3; 2)"};
const Case kAddition{"x² + y² = 25; x² − y² = 7", "Ответ: (−4; −3), (−4; 3), (4; −3), (4; 3)"};
const Case kSymmetric{"x² + y² = 10; xy = 3", "Ответ: (−3; −1), (−1; −3), (1; 3), (3; 1)"};
const Case kFractional{"1/x + 1/y = 5/6; x + y = 5", "Ответ: (2; 3), (3; 2)"};
const Case kSquareOfSum{"x² + xy = 15; y² + xy = 10", "Ответ: (−3; −2), (3; 2)"};
const Case kQuadratic{"x² − 5x + 6 = 0", "Ответ: x₁ = 2; x₂ = 3"};

// The benchmark must time the write-up it is named for, to its answer.
bool WritesUp(const Case& c) {
    const auto typed = ComposeTypedEquation(c.text);
    const auto* solution = std::get_if<TypedSolution>(&typed);
    return solution != nullptr &&
           morvela::writeup::RenderPlainText(solution->solution).find(c.answer) !=
               std::string::npos;
}

void BM_SystemWriteup(benchmark::State& st, const Case& c) {
    if (!WritesUp(c)) {
        st.SkipWithError("the task is not written up to its answer");
        return;
    }
    for (auto _ : st) {
        auto typed = ComposeTypedEquation(c.text);
        benchmark::DoNotOptimize(typed);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_SystemWriteup, substitution, kSubstitution);
BENCHMARK_CAPTURE(BM_SystemWriteup, addition, kAddition);
BENCHMARK_CAPTURE(BM_SystemWriteup, symmetric, kSymmetric);
BENCHMARK_CAPTURE(BM_SystemWriteup, fractional, kFractional);
BENCHMARK_CAPTURE(BM_SystemWriteup, square_of_sum, kSquareOfSum);
BENCHMARK_CAPTURE(BM_SystemWriteup, quadratic, kQuadratic);

}  // namespace
