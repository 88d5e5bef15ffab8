// The whole write-up of equations that reduce to quadratics, typed as text: a fractional equation
// (read, its ОДЗ, the common denominator, the multiplied equation read again and solved, each
// root checked) and a substitution (the equation in t, each E = t read again and solved), each
// with its roots named in two passes. A window redoes the write-up on every keystroke; the goal
// is under 200 µs median each. Beside them, the typed quadratic's write-up of the same size.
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
    std::string_view answer;  // the page's last line, so that the benchmark times this page
};

const Case kFractional{"2/(x − 3) + 1/x = 1", "Ответ: x₁ = 3 − √6; x₂ = 3 + √6"};
const Case kSubstitution{"(x² − 2x)² − 2(x² − 2x) − 3 = 0", "Ответ: x₁ = −1; x₂ = 3; x₃ = 1"};
const Case kQuadratic{"x² − 6x + 3 = 0", "Ответ: x₁ = 3 − √6; x₂ = 3 + √6"};

bool WritesUp(const Case& c, const morvela::writeup::WriteupOptions& options) {
    const auto typed = ComposeTypedEquation(c.text, options);
    const auto* solution = std::get_if<TypedSolution>(&typed);
    return solution && !solution->solution.lines.empty() &&
           morvela::writeup::LinearText(solution->solution.lines.back().runs) == c.answer;
}

void BM_ReducibleWriteup(benchmark::State& st, const Case& c) {
    morvela::writeup::WriteupOptions options;
    options.graph = false;
    if (!WritesUp(c, options)) {
        st.SkipWithError("the text is not written up to its answer");
        return;
    }
    for (auto _ : st) {
        auto typed = ComposeTypedEquation(c.text, options);
        benchmark::DoNotOptimize(typed);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_ReducibleWriteup, fractional, kFractional);
BENCHMARK_CAPTURE(BM_ReducibleWriteup, substitution, kSubstitution);
BENCHMARK_CAPTURE(BM_ReducibleWriteup, quadratic, kQuadratic);

}  // namespace
