// Worksheets: the text form of four variants of eight tasks (every task built, solved and keyed),
// beside the plain write-up of the same 32 tasks; and thirty variants of ten tasks with their
// solutions as a PDF, beside the text form of the same sheet.
// scripts/bench pairs BM_WorksheetText/four_by_eight with BM_TasksWrittenUp/four_by_eight and
// BM_WorksheetPdf/thirty_by_ten with BM_WorksheetText/thirty_by_ten.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <string>
#include <variant>
#include <vector>

#include "notebook/page_files.h"
#include "offscreen_benchmarks.h"
#include "solver/worksheet/sheet_text.h"
#include "solver/worksheet/verify.h"
#include "solver/worksheet/worksheet.h"
#include "solver/writeup/typed_equation.h"

namespace {

using morvela::worksheet::Kind;
using morvela::worksheet::Request;
using morvela::worksheet::Sheet;

// A worksheet request paired with whether each task's solution is written after the answers. Made
// finds a case by its address, so each Case passed to a benchmark must outlive the run, as the two
// constants below do.
struct Case {
    Request request;
    bool solutions = false;
};

// Eight kinds, one task of each, in four variants: 32 tasks in all. Solutions are off, so the text
// holds tasks and answers only.
const Case kFourByEight{{{{Kind::Full, 1},
                          {Kind::Incomplete, 1},
                          {Kind::Vieta, 1},
                          {Kind::Brackets, 1},
                          {Kind::Biquadratic, 1},
                          {Kind::Fractional, 1},
                          {Kind::Inequality, 1},
                          {Kind::Intervals, 1}},
                         4,
                         2026},
                        false};

// Builds one KindCount per row of kKinds, each with count 1. The thirty-variant sheet therefore
// follows the kinds table and grows when a kind is added to it.
std::vector<morvela::worksheet::KindCount> EveryKindOnce() {
    std::vector<morvela::worksheet::KindCount> kinds;
    for (const auto& row : morvela::worksheet::kKinds) {
        kinds.push_back({row.kind, 1});
    }
    return kinds;
}

// Thirty variants of every kind once, with solutions on, so the text and the PDF both carry each
// task's worked solution.
const Case kThirtyByTen{{EveryKindOnce(), 30, 2026}, true};

// Makes the case's sheet once and caches it by case address. A failed MakeSheet marks the
// benchmark skipped with the solver's message and returns nullptr; nothing is cached then, so a
// later call tries again.
const Sheet* Made(benchmark::State& st, const Case& c) {
    // Searched linearly by the Case pointer; the benchmarks here use only two cases.
    static std::vector<std::pair<const Case*, Sheet>> made;
    for (const auto& [key, sheet] : made) {
        if (key == &c) {
            return &sheet;
        }
    }
    auto sheet = morvela::worksheet::MakeSheet(c.request);
    // MakeSheet returns either the error text or the sheet.
    if (std::holds_alternative<std::string>(sheet)) {
        st.SkipWithError(std::get<std::string>(sheet).c_str());
        return nullptr;
    }
    made.emplace_back(&c, std::get<Sheet>(std::move(sheet)));
    return &made.back().second;
}

// Calls Made before timing only to prove the request makes a sheet. Without that check, std::get
// inside the loop could throw. Each iteration then times both making the sheet afresh and
// rendering it as text.
void BM_WorksheetText(benchmark::State& st, const Case& c) {
    if (Made(st, c) == nullptr) {
        return;
    }
    for (auto _ : st) {
        auto sheet = morvela::worksheet::MakeSheet(c.request);
        std::string text = morvela::worksheet::SheetPlainText(std::get<Sheet>(sheet), c.solutions);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(BM_WorksheetText, four_by_eight, kFourByEight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorksheetText, thirty_by_ten, kThirtyByTen)->Unit(benchmark::kMillisecond);

// Baseline: the plain write-up of the sheet's tasks, each from its text.
void BM_TasksWrittenUp(benchmark::State& st, const Case& c) {
    // Uses the cached sheet, so the loop times only the write-ups of its tasks and not the making
    // of the sheet.
    const Sheet* sheet = Made(st, c);
    if (sheet == nullptr) {
        return;
    }
    for (auto _ : st) {
        for (const auto& variant : sheet->variants) {
            for (const auto& task : variant.tasks) {
                // Each task is composed from its own text with the options for its kind.
                auto typed = morvela::writeup::ComposeTypedEquation(
                    task.text, morvela::worksheet::SheetOptions(task.kind));
                benchmark::DoNotOptimize(typed);
            }
        }
    }
}
BENCHMARK_CAPTURE(BM_TasksWrittenUp, four_by_eight, kFourByEight)->Unit(benchmark::kMillisecond);

// Times making the sheet and laying out its pages as PDF bytes, both anew on each iteration.
void BM_WorksheetPdf(benchmark::State& st, const Case& c) {
    if (Made(st, c) == nullptr) {
        return;
    }
    for (auto _ : st) {
        auto sheet = morvela::worksheet::MakeSheet(c.request);
        const QByteArray pdf = morvela::ui::DocumentsFileBytes(
            morvela::worksheet::SheetPages(std::get<Sheet>(sheet), c.solutions),
            morvela::ui::PageFormat::Pdf);
        // Bytes without the PDF header mean nothing usable was written. The run is skipped rather
        // than timed.
        if (!pdf.startsWith("%PDF-")) {
            st.SkipWithError("no PDF");
            return;
        }
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK_CAPTURE(BM_WorksheetPdf, thirty_by_ten, kThirtyByTen)->Unit(benchmark::kMillisecond);

}  // namespace

// Runs the registered benchmarks through RunOffscreenBenchmarks, passing a callback that does
// nothing.
int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] {});
}
