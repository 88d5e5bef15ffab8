// Exact numbers of any size for everything the solver works out without rounding: the pupil's
// numbers as read from an equation, the coefficients after reduction, the exact roots. Boost's
// header-only cpp_int keeps small values in place without touching the heap, builds the same on
// every compiler, and needs no run-time library. How large a number may grow before a caller
// gives up is each caller's documented cap, not this header's.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace morvela {

using BigInt = boost::multiprecision::cpp_int;
using BigRational = boost::multiprecision::cpp_rational;

}  // namespace morvela
