// Collecting like terms with a given addition: the reader passes one that gives up as soon as a
// sum passes its bounds, so that no addition works on larger numbers.
#pragma once

#include <span>
#include <vector>

#include "solver/equation/polynomial.h"

namespace morvela::equation {

template <class Plus>
std::vector<Monomial> Collect(std::span<const Monomial> terms, Plus&& plus) {
    std::vector<Monomial> out;
    for (const Monomial& m : terms) {
        auto same = out.begin();
        while (same != out.end() && same->power != m.power) {
            ++same;
        }
        if (same == out.end()) {
            out.push_back(m);
            continue;
        }
        same->coefficient = plus(same->coefficient, m.coefficient);
        same->decimal = same->decimal || m.decimal;
    }
    std::erase_if(out, [](const Monomial& m) { return m.coefficient == 0; });
    return out;
}

}  // namespace morvela::equation
