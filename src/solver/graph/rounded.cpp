#include "rounded.h"

#include <cmath>

namespace morvela::graph {
namespace {

// A long double keeps 64 bits; the bits cut off below them change a term by less than 2^-63 of
// itself, so the quotient of the two cut terms is as good as a long double can be.
constexpr long long kKeptBits = 64;

long long Bits(const BigInt& magnitude) {
    return static_cast<long long>(boost::multiprecision::msb(magnitude));
}

}  // namespace

long long MagnitudeBits(const BigRational& v) {
    return Bits(abs(numerator(v))) - Bits(denominator(v));
}

long double Rounded(const BigRational& v) {
    if (v == 0) {
        return 0;
    }
    BigInt num = abs(numerator(v));
    BigInt den = denominator(v);
    long long numShift = std::max(0LL, Bits(num) - kKeptBits);
    long long denShift = std::max(0LL, Bits(den) - kKeptBits);
    num >>= numShift;
    den >>= denShift;
    long double q = num.convert_to<long double>() / den.convert_to<long double>();
    q = std::ldexp(q, static_cast<int>(numShift - denShift));
    return v < 0 ? -q : q;
}

std::optional<BigRational> RationalSqrt(const BigRational& v) {
    // In lowest terms p/q is a square of a rational only when p and q are squares of integers.
    const BigInt& p = numerator(v);
    const BigInt& q = denominator(v);
    BigInt rp = sqrt(p);
    BigInt rq = sqrt(q);
    if (rp * rp != p || rq * rq != q) {
        return std::nullopt;
    }
    return BigRational(rp, rq);
}

}  // namespace morvela::graph
