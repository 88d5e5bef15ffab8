#include "solver/worksheet/seeded_random.h"

#include <limits>

namespace morvela::worksheet {

std::int64_t SeededRandom::Between(std::int64_t lo, std::int64_t hi) {
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    if (span == std::numeric_limits<std::uint64_t>::max()) {
        return static_cast<std::int64_t>(engine_());
    }
    const std::uint64_t count = span + 1;
    // The largest multiple of count that the engine's range holds: values at or above it would
    // make the low results likelier, so they are drawn again.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % count;
    std::uint64_t value = engine_();
    while (value >= limit) {
        value = engine_();
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + value % count);
}

std::int64_t SeededRandom::NonZeroBetween(std::int64_t lo, std::int64_t hi) {
    // 0 is mapped to hi + 1's place: the values lo..hi without 0, evenly.
    const std::int64_t value = Between(lo, hi - 1);
    return value >= 0 ? value + 1 : value;
}

}  // namespace morvela::worksheet
