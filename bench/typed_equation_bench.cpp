// The whole default write-up of an equation typed as text (read, brought to whole coefficients
// step by step, solved, answered, and the graph's lines after the answer), beside the plain solve
// of the coefficients it comes to, the solve command on the three field texts. The notebook window
// redoes the write-up on every keystroke, so it has to stay well within a frame.
// scripts/bench pairs BM_TypedWriteup/<case> with BM_PlainSolve/<case>.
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
    std::array<std::string_view, 3> fields;  // the whole coefficients it comes to
    std::string_view answer;                 // its answer line
};

const Case kProduct{"(x − 1)(x + 3) = 12", {"1", "2", "-15"}, "Ответ: x₁ = −5; x₂ = 3"};
const Case kStandard{
    "3x² − 2x − 4 = 0", {"3", "-2", "-4"}, "Ответ: x₁ = (1 − √13)/3; x₂ = (1 + √13)/3"};

// The benchmark must time the write-up it is named for: read, reduced to its coefficients,
// answered, and ended with the graph.
bool WritesUp(const Case& c) {
    const auto typed = ComposeTypedEquation(c.text);
    const auto* solution = std::get_if<TypedSolution>(&typed);
    if (!solution || !solution->fieldTexts || !solution->solution.exact ||
        solution->solution.lines.empty() ||
        solution->solution.lines.back().role != morvela::writeup::LineRole::Graph) {
        return false;
    }
    const auto& fields = *solution->fieldTexts;
    const std::string text = morvela::writeup::RenderPlainText(solution->solution);
    return fields[0] == c.fields[0] && fields[1] == c.fields[1] && fields[2] == c.fields[2] &&
           text.find(std::string(c.answer) + "\n") != std::string::npos;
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
