// Reading an equation as a pupil writes it, beside the plain solve of the coefficients it gives
// (the solve command on the three field texts), and the slowest 1,000-character inputs found:
// nested powers of long fractions and of brackets that the bounds must keep fast.
// scripts/bench pairs BM_ReadEquation/<case> with BM_PlainSolve/<case>.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "plain_solve.h"
#include "solver/equation/reader.h"

namespace {

using morvela::equation::ReadEquation;
using morvela::equation::ReadError;
using morvela::equation::Reading;

struct Case {
    std::string_view text;
    std::array<std::string_view, 3> coefficients;  // as read, for the plain solve
};

const Case kProduct{"(x − 1)(x + 3) = 12", {"1", "2", "-15"}};
const Case kStandard{"3x² − 2x − 4 = 0", {"3", "-2", "-4"}};

// The benchmark must time the reading it is named for.
bool ReadsTo(const Case& c) {
    const auto result = ReadEquation(c.text);
    const Reading* r = std::get_if<Reading>(&result);
    const auto is = [](const morvela::BigRational& value, std::string_view text) {
        return value == morvela::BigRational(std::string(text));
    };
    return r && is(r->a, c.coefficients[0]) && is(r->b, c.coefficients[1]) &&
           is(r->c, c.coefficients[2]);
}

void BM_ReadEquation(benchmark::State& st, const Case& c) {
    if (!ReadsTo(c)) {
        st.SkipWithError("the text does not read to its coefficients");
        return;
    }
    for (auto _ : st) {
        auto result = ReadEquation(c.text);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_ReadEquation, product, kProduct);
BENCHMARK_CAPTURE(BM_ReadEquation, standard, kStandard);

// Baseline: the solve command on the same coefficients typed into the three fields.
BENCHMARK_CAPTURE(BM_PlainSolve, product, kProduct.coefficients);
BENCHMARK_CAPTURE(BM_PlainSolve, standard, kStandard.coefficients);

// `term` repeated, alternately added and subtracted, up to nearly `length` characters.
std::string Repeated(std::string_view term, std::size_t length = 1000) {
    std::string text;
    for (int i = 0; text.size() + term.size() + 4 < length; ++i) {
        text.push_back(i % 2 ? '-' : '+');
        text.append(term);
    }
    return text + "=x";
}

struct Worst {
    std::string text;
    bool read;  // read, or refused by a bound
};

// The slowest inputs found: long fractions raised and multiplied until the work budget stops
// them, and powers of brackets up to degree 16 that cancel.
void BM_ReadWorst(benchmark::State& st, const Worst& worst) {
    if (std::holds_alternative<Reading>(ReadEquation(worst.text)) != worst.read) {
        st.SkipWithError(worst.read ? "the text was refused" : "the text was read");
        return;
    }
    for (auto _ : st) {
        auto result = ReadEquation(worst.text);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK_CAPTURE(BM_ReadWorst, fraction_powers,
                  Worst{Repeated("(((7^9)^9)^9x/((3^9)^9)^9)^2"), false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadWorst, fraction_binomials,
                  Worst{Repeated("(x/(7^9)^9+1/(3^9)^9)^8"), false})
    ->Unit(benchmark::kMillisecond);
// Written back with blanks around its signs, a text of brackets grows by a quarter: the longest
// that still reads is about 790 characters (the rest refused for its restatement's length).
BENCHMARK_CAPTURE(BM_ReadWorst, bracket_powers, Worst{Repeated("(x+1)^8(x-1)^8", 790), true})
    ->Unit(benchmark::kMillisecond);

}  // namespace
