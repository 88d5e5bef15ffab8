// The whole write-up of an inequality typed as text (read, brought to whole coefficients, solved
// by the parabola or by intervals, answered in interval notation), beside the plain solve of the
// coefficients of its trinomial, the solve command on the three field texts. A window redoes the
// write-up on every keystroke.
// scripts/bench pairs BM_InequalityWriteup/<case> with BM_PlainSolve/<case>.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "plain_solve.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace {

using morvela::writeup::ComposeTypedEquation;
using morvela::writeup::TypedSolution;

struct Case {
    std::string_view text;
    std::string_view answer;                 // its answer line
    std::array<std::string_view, 3> fields;  // its trinomial's coefficients, for the baseline
};

const Case kParabola{"x² − 5x + 6 > 0", "Ответ: x ∈ (−∞; 2) ∪ (3; +∞)", {"1", "-5", "6"}};
const Case kProduct{"x(x − 2)(x + 4) ≥ 0", "Ответ: x ∈ [−4; 0] ∪ [2; +∞)", {"1", "2", "-8"}};
const Case kQuotient{"(x − 2)/(x + 3) ≥ 0", "Ответ: x ∈ (−∞; −3) ∪ [2; +∞)", {"1", "1", "-6"}};

// The benchmark must time the write-up it is named for, to its answer.
bool WritesUp(const Case& c) {
    const auto typed = ComposeTypedEquation(c.text);
    const auto* solution = std::get_if<TypedSolution>(&typed);
    return solution != nullptr &&
           morvela::writeup::RenderPlainText(solution->solution).find(c.answer) !=
               std::string::npos;
}

void BM_InequalityWriteup(benchmark::State& st, const Case& c) {
    if (!WritesUp(c)) {
        st.SkipWithError("the inequality is not written up to its answer");
        return;
    }
    for (auto _ : st) {
        auto typed = ComposeTypedEquation(c.text);
        benchmark::DoNotOptimize(typed);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_InequalityWriteup, parabola, kParabola);
BENCHMARK_CAPTURE(BM_InequalityWriteup, product, kProduct);
BENCHMARK_CAPTURE(BM_InequalityWriteup, quotient, kQuotient);

// Baseline: the solve command on the trinomial's coefficients typed into the three fields.
BENCHMARK_CAPTURE(BM_PlainSolve, parabola, kParabola.fields);
BENCHMARK_CAPTURE(BM_PlainSolve, product, kProduct.fields);
BENCHMARK_CAPTURE(BM_PlainSolve, quotient, kQuotient.fields);

}  // namespace
