// Every view checked against its exact equation (graph_checks.h) over a grid of coefficients from
// school numbers to 10^±300, and over random exact coefficients of every size between.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "graph_checks.h"
#include "solver/graph/view.h"

namespace morvela::graph {
namespace {

using testing::CheckedView;
using testing::CheckOptions;
using testing::WithRoots;

using testing::TenTo;

// Zero, school numbers, fractions, and the extremes mixed in every way: a vertex at the origin,
// double roots, no roots, lines, and coefficients 10^600 apart.
TEST(GraphViewProperties, GridOfCoefficients) {
    const std::vector<BigRational> values = {
        0,         1,         -1,         -3,           BigRational(1, 3), BigRational(7, 2),
        TenTo(-8), -TenTo(8), TenTo(300), -TenTo(-300),
    };
    for (const BigRational& a : values) {
        for (const BigRational& b : values) {
            for (const BigRational& c : values) {
                CheckedView(WithRoots(a, b, c));
            }
        }
    }
}

// A random exact number ±p/q · 10^k, p up to 10⁶, q up to 10³, k within ±300; zero now and then.
BigRational RandomCoefficient(std::mt19937_64& random, int zeroOneIn) {
    if (std::uniform_int_distribution<int>(1, zeroOneIn)(random) == 1) {
        return 0;
    }
    const long long p = std::uniform_int_distribution<long long>(1, 1000000)(random);
    const long long q = std::uniform_int_distribution<long long>(1, 1000)(random);
    const int k = std::uniform_int_distribution<int>(-300, 300)(random);
    const BigRational v = BigRational(p, q) * TenTo(k);
    return std::uniform_int_distribution<int>(0, 1)(random) ? v : BigRational(-v);
}

TEST(GraphViewProperties, RandomCoefficientsOfEveryMagnitude) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 1500; ++i) {
        const BigRational a = RandomCoefficient(random, 16);
        const BigRational b = RandomCoefficient(random, 8);
        const BigRational c = RandomCoefficient(random, 8);
        SCOPED_TRACE("case " + std::to_string(i));
        CheckedView(WithRoots(a, b, c));
    }
}

// Random magnitudes near each other, as typed equations have them, in boxes of random sizes.
TEST(GraphViewProperties, RandomBoxes) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> size(2, 60);
    std::uniform_int_distribution<int> small(-30, 30);
    for (int i = 0; i < 1500; ++i) {
        const CheckOptions options{{size(random), size(random)}, false};
        SCOPED_TRACE("case " + std::to_string(i) + ", box " +
                     std::to_string(options.available.columns) + "×" +
                     std::to_string(options.available.rows));
        CheckedView(WithRoots(small(random), small(random), small(random)), options);
    }
}

}  // namespace
}  // namespace morvela::graph
