/*
 * Keeps each distinct root once, in the order found or sorted ascending, and names a root by its
 * 1-based place among them, given the letter and how many roots there are.
 */
#include "solver/writeup/reducible/root_set.h"

#include <algorithm>

#include "solver/writeup/numbers/exact_forms.h"

namespace morvela::writeup::reducible {

RootSet::RootSet(const std::vector<ExactValue>& found, std::string_view letter) : letter_(letter) {
    for (const ExactValue& v : found) {
        // A root that Same() matches with one already kept is dropped, so only its first
        // occurrence stays.
        if (std::none_of(values_.begin(), values_.end(),
                         [&](const ExactValue& w) { return Same(v, w); })) {
            values_.push_back(v);
        }
    }
}

RootSet RootSet::Ascending(const std::vector<ExactValue>& found, std::string_view letter) {
    RootSet set(found, letter);
    // Duplicates are removed before sorting, so equal roots never sit next to each other.
    std::sort(set.values_.begin(), set.values_.end(),
              [](const ExactValue& x, const ExactValue& y) { return Compare(x, y) < 0; });
    return set;
}

std::string RootSet::NameOf(const ExactValue& v) const {
    const auto count = static_cast<int>(values_.size());
    for (int i = 0; i < count; ++i) {
        if (Same(values_[static_cast<std::size_t>(i)], v)) {
            return RootName(letter_, i + 1, count);
        }
    }
    // A value not in the set gets the bare letter.
    return letter_;
}

}  // namespace morvela::writeup::reducible
