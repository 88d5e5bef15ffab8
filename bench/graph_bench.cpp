// Cost of the graph's view, which the window works out again on every keystroke before it
// repaints the page: for 3x² − 2x − 4, for x⁴ − 5x² + 4 and for the parabola of x² − 5x + 6 > 0
// with its solution along Ox, beside a baseline of the number work no view can avoid, evaluating
// the function at the polyline's points and writing the labels' numbers with std::to_chars; and
// the interval method's number line laid out. scripts/bench pairs BM_GraphView/<case> with
// BM_GraphBaseline/<case>.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <vector>

#include "solver/graph/number_line.h"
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

// Four roots, three turning points.
Equation Biquadratic() {
    return morvela::graph::PolynomialEquation({4, 0, -5, 0, 1}, {-2, -1, 1, 2});
}

// The parabola of x² − 5x + 6 > 0, its solution drawn thick along Ox with hollow ends.
Equation Inequality() {
    Equation eq{1, -5, 6, {2.0L, 3.0L}};
    eq.solution = {{{}, 2.0L, false, false}, {3.0L, {}, false, false}};
    return eq;
}

BENCHMARK_CAPTURE(BM_GraphView, biquadratic, Biquadratic());
BENCHMARK_CAPTURE(BM_GraphView, inequality, Inequality());

void BM_NumberLine(benchmark::State& st) {
    using Point = morvela::graph::NumberLine::Point;
    const morvela::graph::NumberLine line{
        {Point{-4, "−4", true}, Point{0, "0", true}, Point{2, "2", true}},
        {-1, 1, -1, 1},
        {false, true, false, true}};
    for (auto _ : st) {
        auto view =
            morvela::graph::LayOutNumberLine(line, morvela::graph::kExerciseBookGraph.columns);
        benchmark::DoNotOptimize(view);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NumberLine);

// The same number of points and labels as the view of `eq` has.
void BM_GraphBaseline(benchmark::State& st, Equation eq) {
    const auto view = morvela::graph::ViewOf(eq);
    if (!view) {
        st.SkipWithError("no view");
        return;
    }
    std::vector<double> coefficients;
    for (const BigRational& k : morvela::graph::CoefficientsOf(eq)) {
        coefficients.push_back(k.convert_to<double>());
    }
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
            double y = 0;
            for (auto k = coefficients.rbegin(); k != coefficients.rend(); ++k) {
                y = y * x + *k;
            }
            benchmark::DoNotOptimize(y);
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
BENCHMARK_CAPTURE(BM_GraphBaseline, biquadratic, Biquadratic());
BENCHMARK_CAPTURE(BM_GraphBaseline, inequality, Inequality());

}  // namespace
