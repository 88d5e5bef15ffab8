// Cost of solving after a whole megabyte has been pasted into the A field: the paste itself (the
// field's Change reads the coefficient again) and the solve command that turns the text away.
// Each text must get its one message; a solver change that lets it through stops the benchmark.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/input_check.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "solver/texts.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Digits only: a well-formed number whose value is infinite.
std::string Digits() {
    return std::string(kMegabyte, '7');
}

// Printable ASCII and Cyrillic letters in a fixed pseudo-random order.
std::string Junk() {
    const std::vector<std::string> pieces = {"a", "Z", " ", ",", "+", "e", "%", "ж", "Ё", "1", "."};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string text;
    while (text.size() < kMegabyte) {
        text += pieces[pick(random)];
    }
    return text;
}

// The only forbidden character at the very end: the character test reads the whole text.
std::string DigitsThenLetter() {
    return std::string(kMegabyte - 1, '7') + "x";
}

// One over a denominator beyond every double: a non-zero number that rounds to zero.
std::string FractionOfDigits() {
    return "1/" + std::string(kMegabyte - 2, '7');
}

void Report(benchmark::State& st, const std::string& text) {
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * text.size()));
}

void BM_SolvePastedMegabyte(benchmark::State& st, std::string (*make)(), std::string_view message) {
    const std::string text = make();
    morvela::SolverState state;
    morvela::SolveOutcome first = morvela::SolveCommand(state, {text, "1", "1"});
    if (first.solved || first.messages != std::vector<std::string_view>{message}) {
        st.SkipWithError("the pasted text did not get its message");
        return;
    }
    for (auto _ : st) {
        morvela::SolveOutcome outcome = morvela::SolveCommand(state, {text, "1", "1"});
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
    }
    Report(st, text);
}

void BM_PasteMegabyte(benchmark::State& st, std::string (*make)(), std::string_view) {
    const std::string text = make();
    morvela::SolverState state;
    for (auto _ : st) {
        morvela::ApplyFieldText(state, morvela::Field::A, text);
        benchmark::DoNotOptimize(state);
        benchmark::ClobberMemory();
    }
    Report(st, text);
}

struct PastedText {
    const char* name;
    std::string (*make)();
    std::string_view message;
};

const PastedText kPastedTexts[] = {
    {"digits", Digits, morvela::texts::kMsgBadA},
    {"junk", Junk, morvela::texts::kMsgNotNumeric},
    {"digits_then_letter", DigitsThenLetter, morvela::texts::kMsgNotNumeric},
    {"fraction_of_digits", FractionOfDigits, morvela::texts::kMsgBadA},
};

using Benchmark = void (*)(benchmark::State&, std::string (*)(), std::string_view);

const bool kRegistered = [] {
    const std::pair<const char*, Benchmark> benchmarks[] = {
        {"BM_SolvePastedMegabyte/", BM_SolvePastedMegabyte},
        {"BM_PasteMegabyte/", BM_PasteMegabyte},
    };
    for (auto [prefix, function] : benchmarks) {
        for (const PastedText& t : kPastedTexts) {
            benchmark::RegisterBenchmark((std::string(prefix) + t.name).c_str(), function, t.make,
                                         t.message)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
