// Every view checked against its exact equation (graph_checks.h) over a grid of coefficients from
// school numbers to 10^±300, and over random exact coefficients of every size between.
#include <gtest/gtest.h>

#include <random>
#include <set>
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

// The texts of a pupil's quadratic, whole coefficients as the tasks have them, stand clear of both
// axes as well as of everything else, the box widened where that makes room; except in these
// pictures, where a root's label or the vertex's is hemmed in between the curve and both axes
// within two cells of the origin, and crossing an axis is the lesser fault. The list is exact: a
// picture that newly crosses, or one that no longer does, fails.
TEST(GraphViewProperties, SchoolQuadraticsKeepTheirTextsOffTheAxes) {
    const std::set<std::string> crowded = {
        "-3x² + 8x - 4", "-2x² + 6x - 5", "-2x² + 7x - 4", "-1x² - 7x - 11", "-1x² + 7x - 8",
        "1x² - 7x + 8",  "1x² + 7x + 11", "2x² - 7x + 4",  "3x² - 8x + 4",
    };
    std::set<std::string> crossing;
    const auto signed_ = [](int v) {
        return (v < 0 ? " - " : " + ") + std::to_string(std::abs(v));
    };
    for (int a = -4; a <= 4; ++a) {
        for (int b = -10; b <= 10; ++b) {
            for (int c = -12; c <= 12; ++c) {
                if (a == 0 && b == 0) {
                    continue;
                }
                const std::string name = std::to_string(a) + "x²" + signed_(b) + "x" + signed_(c);
                SCOPED_TRACE(name);
                const View v = CheckedView(WithRoots(a, b, c));
                if (crowded.contains(name)) {
                    if (testing::TextsCrossedByAxes(v) > 0) {
                        crossing.insert(name);
                    }
                } else {
                    testing::CheckTextsClearOfAxes(v);
                }
            }
        }
    }
    EXPECT_EQ(crossing, crowded);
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
