// Cost of the graph's view, which the window works out again on every keystroke before it
// repaints the page: for 3x² − 2x − 4, beside a baseline of the number work no view can avoid,
// evaluating the parabola at the polyline's points and writing the labels' numbers with
// std::to_chars. scripts/bench pairs BM_GraphView/<case> with BM_GraphBaseline/<case>.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <vector>

#include "solver/graph/view.h"

namespace {

using morvela::BigRational;
using morvela::graph::Equation;
using morvela::graph::View;

// Two irrational roots, (1 ± √13)/3, a vertex with fractions, and (0; −4).
Equation Complete() {
    return {3, -2, -4, {-0.868517091819053L, 1.535183758485720L}};
}

void BM_GraphView(benchmark::State& st, Equation eq) {
    if (!morvela::graph::ViewOf(eq)) {
        st.SkipWithError("no view");
        return;
    }
    for (auto _ : st) {
        auto view = morvela::graph::ViewOf(eq);
        benchmark::DoNotOptimize(view);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_GraphView, complete, Complete());

// The same number of points and labels as the view of `eq` has.
void BM_GraphBaseline(benchmark::State& st, Equation eq) {
    const auto view = morvela::graph::ViewOf(eq);
    if (!view) {
        st.SkipWithError("no view");
        return;
    }
    const double a = eq.a.convert_to<double>();
    const double b = eq.b.convert_to<double>();
    const double c = eq.c.convert_to<double>();
    std::vector<double> xs;
    for (const auto& p : view->curve) {
        xs.push_back(p.x);
    }
    // Ticks, the vertex's two numbers, the roots and (0; c).
    const std::size_t labels = view->xTicks.size() + view->yTicks.size() + 2 + view->roots.size() +
                               (view->intercept ? 1 : 0);
    std::array<char, 64> buf{};
    for (auto _ : st) {
        for (double x : xs) {
            benchmark::DoNotOptimize(a * x * x + b * x + c);
        }
        for (std::size_t i = 0; i < labels; ++i) {
            auto result =
                std::to_chars(buf.data(), buf.data() + buf.size(),
                              static_cast<double>(i) * 0.5 - 4.25, std::chars_format::fixed, 2);
            benchmark::DoNotOptimize(result.ptr);
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_GraphBaseline, complete, Complete());

}  // namespace
