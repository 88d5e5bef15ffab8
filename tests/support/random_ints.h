// Whole numbers drawn for the property tests that build their tasks backwards from chosen values:
// the same seed gives the same cases on every run and every machine's library.
#pragma once

#include <random>

namespace morvela::testing {

class RandomInts {
  public:
    explicit RandomInts(unsigned seed = 20261214) : random_(seed) {}

    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    int NonZero(int low, int high) {
        int v = 0;
        while (v == 0) {
            v = Between(low, high);
        }
        return v;
    }

  private:
    std::mt19937 random_;
};

}  // namespace morvela::testing
