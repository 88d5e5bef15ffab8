// The worksheet's random numbers: the same seed gives the same numbers with every compiler and
// standard library. std::mt19937_64's output is fixed by the standard, but the distributions are
// not, so the range mapping is this class's own (rejection of the uneven top of the 64-bit range).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace morvela::worksheet {

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // A whole number from lo to hi, both included; lo ≤ hi.
    std::int64_t Between(std::int64_t lo, std::int64_t hi);
    // The same, but never 0; lo < 0 < hi.
    std::int64_t NonZeroBetween(std::int64_t lo, std::int64_t hi);
    // True with the chance 1/2.
    bool Coin() { return Between(0, 1) == 1; }
    // One of the values.
    template <class T>
    const T& OneOf(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(
            Between(0, static_cast<std::int64_t>(values.size()) - 1))];
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace morvela::worksheet
