// The whole write-up of an equation typed as text (read, brought to whole coefficients step by
// step, solved as the fields solve it, composed), beside the plain solve of the coefficients it
// comes to, the solve command on the three field texts. A window redoes the write-up on every
// keystroke, so it has to stay well within a frame.
// scripts/bench pairs BM_TypedWriteup/<case> with BM_PlainSolve/<case>.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <variant>

#include "plain_solve.h"
#include "solver/writeup/typed_equation.h"

namespace {

using morvela::writeup::ComposeTypedEquation;
using morvela::writeup::TypedSolution;

struct Case {
    std::string_view text;
    std::array<std::string_view, 3> fields;  // the whole coefficients it comes to
};

const Case kProduct{"(x − 1)(x + 3) = 12", {"1", "2", "-15"}};
const Case kStandard{"3x² − 2x − 4 = 0", {"3", "-2", "-4"}};

// The benchmark must time the write-up it is named for: read, reduced to its coefficients and
// answered.
bool WritesUp(const Case& c) {
    const auto typed = ComposeTypedEquation(c.text);
    const auto* solution = std::get_if<TypedSolution>(&typed);
    return solution && solution->fieldTexts && (*solution->fieldTexts)[0] == c.fields[0] &&
           (*solution->fieldTexts)[1] == c.fields[1] && (*solution->fieldTexts)[2] == c.fields[2] &&
           solution->solution.exact;
}

void BM_TypedWriteup(benchmark::State& st, const Case& c) {
    if (!WritesUp(c)) {
        st.SkipWithError("the text is not written up to its coefficients");
        return;
    }
    for (auto _ : st) {
        auto typed = ComposeTypedEquation(c.text);
        benchmark::DoNotOptimize(typed);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_TypedWriteup, product, kProduct);
BENCHMARK_CAPTURE(BM_TypedWriteup, standard, kStandard);

// Baseline: the solve command on the same coefficients typed into the three fields.
BENCHMARK_CAPTURE(BM_PlainSolve, product, kProduct.fields);
BENCHMARK_CAPTURE(BM_PlainSolve, standard, kStandard.fields);

}  // namespace
