// The roots of one solution, each once, in the order given (the order the solution writes them),
// named as its answer names them: x₁ … xₙ, or the letter alone for one root. Which method finds
// which root is the methods' business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup::reducible {

class RootSet {
  public:
    RootSet(const std::vector<ExactValue>& found, std::string_view letter);
    // The same values from the lowest to the highest.
    static RootSet Ascending(const std::vector<ExactValue>& found, std::string_view letter);

    const std::vector<ExactValue>& Values() const { return values_; }
    // The name the answer gives this value; the letter alone for a value not among them.
    std::string NameOf(const ExactValue& v) const;

  private:
    std::vector<ExactValue> values_;
    std::string letter_;
};

}  // namespace morvela::writeup::reducible
