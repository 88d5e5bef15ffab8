// The worksheet's random numbers: the engine is the standard's, so a seed gives the same sheet
// everywhere, and the range mapping stays inside its bounds and reaches every value in them.
#include "solver/worksheet/seeded_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

namespace morvela::worksheet {
namespace {

TEST(SeededRandom, FullRangeIsTheStandardEngine) {
    // The standard fixes the 10000th output of mt19937_64 with its default seed 5489.
    SeededRandom random(5489);
    std::int64_t value = 0;
    for (int i = 0; i < 10000; ++i) {
        value = random.Between(std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max());
    }
    EXPECT_EQ(static_cast<std::uint64_t>(value), 9981545732273789042ULL);
}

TEST(SeededRandom, RangesStayInsideAndReachEveryValue) {
    struct Range {
        std::int64_t lo, hi;
    };
    for (const Range range : {Range{0, 1}, Range{-12, 12}, Range{2, 9}, Range{5, 5}}) {
        SeededRandom random(42);
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t value = random.Between(range.lo, range.hi);
            ASSERT_GE(value, range.lo);
            ASSERT_LE(value, range.hi);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.hi - range.lo + 1))
            << range.lo << ".." << range.hi;
    }
}

TEST(SeededRandom, NonZeroSkipsZeroOnly) {
    SeededRandom random(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.NonZeroBetween(-3, 3));
    }
    EXPECT_EQ(seen, (std::set<std::int64_t>{-3, -2, -1, 1, 2, 3}));
}

TEST(SeededRandom, SameSeedSameNumbers) {
    SeededRandom a(2026);
    SeededRandom b(2026);
    SeededRandom c(2027);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::int64_t x = a.Between(-1000, 1000);
        EXPECT_EQ(x, b.Between(-1000, 1000));
        differs = differs || x != c.Between(-1000, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace morvela::worksheet
