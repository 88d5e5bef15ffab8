#include "scale_ladder.h"

#include <array>
#include <cmath>

#include "rounded.h"

namespace morvela::graph {
namespace {

constexpr std::array kMantissas = {1, 2, 5};

}  // namespace

BigRational Scale::Value() const {
    BigRational power(PowerOfTen(std::abs(exponent)));
    if (exponent >= 0) {
        return mantissa * power;
    }
    return mantissa / power;
}

long double Units(Scale s) {
    return s.mantissa * std::pow(10.0L, static_cast<long double>(s.exponent));
}

Scale AtLeast(long double units) {
    Scale s{1, static_cast<int>(std::floor(std::log10(units)))};
    // log10 may land a hair on either side of a power of ten: step down once and walk up from
    // there. A step within a part in 10¹² of `units` counts as reaching it, so that 0,2 needed
    // gives 0,2 and not 0,5.
    s.exponent -= 1;
    while (Units(s) < units * (1 - 1e-12L)) {
        s = NextCoarser(s);
    }
    return s;
}

Scale NextCoarser(Scale s) {
    for (std::size_t i = 0; i + 1 < kMantissas.size(); ++i) {
        if (s.mantissa == kMantissas[i]) {
            return {kMantissas[i + 1], s.exponent};
        }
    }
    return {kMantissas.front(), s.exponent + 1};
}

bool IsFiner(Scale s, Scale than) {
    return s.exponent != than.exponent ? s.exponent < than.exponent : s.mantissa < than.mantissa;
}

}  // namespace morvela::graph
