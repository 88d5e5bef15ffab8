#include "solver/writeup/numbers/surd.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace morvela::writeup {
namespace {

using U64 = std::uint64_t;

bool FitsU64(const BigInt& n) {
    return Bits(n) <= 64;
}

U64 ISqrt64(U64 n) {
    auto s = static_cast<U64>(std::sqrt(static_cast<long double>(n)));
    // Rounding can leave s one off either way; s² is compared as s <= n / s to stay in range.
    while (s > 0 && s > n / s) {
        --s;
    }
    while (s + 1 <= n / (s + 1)) {
        ++s;
    }
    return s;
}

// The primes below the bound. A number past 64 bits is reduced modulo the product of a group of
// them in one pass over its limbs, and the primes are then tried on that 64-bit remainder.
constexpr std::size_t kPrimeCount = 6542;  // primes below 65536
static_assert(kSquareSplitPrimeBound == 65536);

std::array<U64, kPrimeCount> Primes() {
    std::array<bool, kSquareSplitPrimeBound> composite{};
    std::array<U64, kPrimeCount> primes{};
    std::size_t count = 0;
    for (U64 n = 2; n < kSquareSplitPrimeBound; ++n) {
        if (composite[n]) {
            continue;
        }
        primes[count++] = n;
        for (U64 multiple = n * n; multiple < kSquareSplitPrimeBound; multiple += n) {
            composite[multiple] = true;
        }
    }
    return primes;
}
// Sieved once, on first use (about a tenth of a millisecond): more work than the compilers
// agree to do at compile time.
const std::array<U64, kPrimeCount>& SmallPrimes() {
    static const std::array<U64, kPrimeCount> primes = Primes();
    return primes;
}

void TakeFactor(SquareSplit& split, U64 d, int power) {
    for (int i = 0; i < power / 2; ++i) {
        split.outside *= d;
    }
    if (power % 2 == 1) {
        split.inside *= d;
    }
}

// What is left after the trial division goes outside whole when it is a perfect square.
template <class Number>
void TakeRest(SquareSplit& split, const Number& rest, const Number& root) {
    if (rest > 1 && root * root == rest) {
        split.outside *= root;
    } else {
        split.inside *= rest;
    }
}

// Squares modulo 64, 63 and 65 turn away most non-squares before the square root is taken.
bool MayBeSquare(const BigInt& n) {
    auto residue = [&](unsigned m) { return static_cast<unsigned>(n % m); };
    auto isSquareMod = [](unsigned r, unsigned m) {
        for (unsigned x = 0; x < m; ++x) {
            if (x * x % m == r) {
                return true;
            }
        }
        return false;
    };
    return isSquareMod(residue(64), 64) && isSquareMod(residue(63), 63) &&
           isSquareMod(residue(65), 65);
}

// A binary floating value m · 2^e with 0.5 <= |m| < 1, or m = 0, whose exponent has no range
// limit: the decimals of roots far beyond long double's range.
struct Binary {
    long double m = 0;
    std::int64_t e = 0;
};

Binary Normalized(long double m, std::int64_t e) {
    if (m == 0) {
        return {};
    }
    int k = 0;
    m = std::frexp(m, &k);
    return {m, e + k};
}

Binary FromBigInt(const BigInt& v) {
    std::size_t bits = Bits(v);
    std::size_t shift = bits > 64 ? bits - 64 : 0;
    BigInt top = Abs(v) >> shift;
    auto m = static_cast<long double>(top.convert_to<U64>());
    return Normalized(v < 0 ? -m : m, static_cast<std::int64_t>(shift));
}

Binary Times(const Binary& x, const Binary& y) {
    return Normalized(x.m * y.m, x.e + y.e);
}

Binary Over(const Binary& x, const Binary& y) {
    return Normalized(x.m / y.m, x.e - y.e);
}

Binary Plus(const Binary& x, const Binary& y) {
    if (x.m == 0 || y.m == 0) {
        return x.m == 0 ? y : x;
    }
    const Binary& big = x.e >= y.e ? x : y;
    const Binary& small = x.e >= y.e ? y : x;
    std::int64_t gap = big.e - small.e;
    if (gap > 2 * std::numeric_limits<long double>::digits) {
        return big;
    }
    return Normalized(big.m + std::ldexp(small.m, -static_cast<int>(gap)), big.e);
}

Binary SquareRoot(const Binary& x) {  // x >= 0
    long double m = x.m;
    std::int64_t e = x.e;
    if (e % 2 != 0) {
        m *= 2;
        e -= 1;
    }
    return Normalized(std::sqrt(m), e / 2);
}

Decimal ToDecimal(const Binary& x) {
    if (x.m == 0) {
        return {};
    }
    // log10|x| = log10|m| + e · log10 2; its fractional part gives the mantissa. For the exponents
    // that reach here (a few hundred thousand at most) the product keeps 13 decimals.
    const long double log10of2 = 0.301029995663981195213738894724493027L;
    long double exponent = std::log10(std::fabs(x.m)) + static_cast<long double>(x.e) * log10of2;
    long double whole = std::floor(exponent);
    long double mantissa = std::pow(10.0L, exponent - whole);
    if (mantissa >= 10) {  // rounding at the edge
        mantissa /= 10;
        whole += 1;
    }
    return {x.m < 0 ? -mantissa : mantissa, static_cast<std::int64_t>(whole)};
}

}  // namespace

BigInt ISqrt(const BigInt& n) {
    if (FitsU64(n)) {
        return ISqrt64(n.convert_to<U64>());
    }
    // Newton's iteration from above, started within a factor of 1 + 2^-30 of the root, so that it
    // takes a handful of divisions rather than one step per bit.
    std::size_t bits = Bits(n);
    std::size_t shift = bits - 62;
    shift += shift % 2;
    auto top = static_cast<long double>((n >> shift).convert_to<U64>());
    BigInt x = (BigInt(static_cast<U64>(std::sqrt(top))) + 2) << (shift / 2);
    for (;;) {
        BigInt y = (x + n / x) >> 1;
        if (y >= x) {
            return x;
        }
        x = std::move(y);
    }
}

SquareSplit SplitSquare(const BigInt& n) {
    const std::array<U64, kPrimeCount>& primes = SmallPrimes();
    SquareSplit split;
    BigInt rest = n;
    std::size_t i = 0;
    while (i < primes.size() && !FitsU64(rest)) {
        std::size_t end = i;
        U64 product = 1;
        while (end < primes.size() && product <= std::numeric_limits<U64>::max() / primes[end]) {
            product *= primes[end++];
        }
        auto remainder = static_cast<U64>(rest % product);
        for (; i < end; ++i) {
            if (remainder % primes[i] != 0) {
                continue;
            }
            int power = 0;
            while (rest % primes[i] == 0) {
                rest /= primes[i];
                ++power;
            }
            TakeFactor(split, primes[i], power);
        }
    }
    if (!FitsU64(rest)) {
        BigInt root = MayBeSquare(rest) ? ISqrt(rest) : BigInt(0);
        TakeRest(split, rest, root);
        return split;
    }
    // Past the cube root of what is left, the rest has at most two prime factors, so it is a
    // prime, the square of one, or two distinct ones: the split is then complete.
    U64 small = rest.convert_to<U64>();
    for (; i < primes.size() && primes[i] <= small / primes[i] / primes[i]; ++i) {
        int power = 0;
        while (small % primes[i] == 0) {
            small /= primes[i];
            ++power;
        }
        TakeFactor(split, primes[i], power);
    }
    TakeRest(split, small, ISqrt64(small));
    return split;
}

PlusMinusSteps SimplifyPlusMinus(const BigInt& P, const BigInt& R, const BigInt& S) {
    PlusMinusSteps steps{P, R, S, {}, {}};
    SquareSplit root = SplitSquare(R);
    // (P ± k√m)/S with S < 0 is the same pair as (−P ± k√m)/(−S).
    Surd s{S < 0 ? BigInt(-P) : P, root.outside, root.inside, Abs(S)};
    BigInt g = Gcd(Gcd(s.p, s.q), s.r);
    steps.reduced = Surd{s.p / g, s.q / g, s.m, s.r / g};
    steps.simplified = std::move(s);
    return steps;
}

BigRational LowerRational(const Surd& s) {
    return Ratio(s.p - s.q * ISqrt(s.m), s.r);
}

BigRational UpperRational(const Surd& s) {
    return Ratio(s.p + s.q * ISqrt(s.m), s.r);
}

BigRational SumOf(const Surd& s) {
    return Ratio(2 * s.p, s.r);
}

BigRational ProductOf(const Surd& s) {
    return Ratio(s.p * s.p - s.q * s.q * s.m, s.r * s.r);
}

namespace {

Binary BinaryOf(const BigRational& v) {
    return Over(FromBigInt(Num(v)), FromBigInt(Den(v)));
}

Binary ApproximateBinary(const Surd& s, int sign) {
    Binary root = Times(FromBigInt(s.q), SquareRoot(FromBigInt(s.m)));
    int larger = s.p < 0 ? -1 : 1;  // the sign that adds magnitudes
    Binary signedRoot{larger * root.m, root.e};
    Binary big = Over(Plus(FromBigInt(s.p), signedRoot), FromBigInt(s.r));
    if (sign == larger || big.m == 0) {
        return big;
    }
    return Over(BinaryOf(ProductOf(s)), big);
}

long double ToLongDouble(const Binary& x) {
    constexpr std::int64_t kRange = std::numeric_limits<long double>::max_exponent + 64;
    if (x.e > kRange) {
        return x.m < 0 ? -std::numeric_limits<long double>::infinity()
                       : std::numeric_limits<long double>::infinity();
    }
    return x.e < -kRange ? 0 : std::ldexp(x.m, static_cast<int>(x.e));
}

}  // namespace

long double LongDoubleOf(const BigRational& v) {
    return ToLongDouble(BinaryOf(v));
}

Decimal Approximate(const Surd& s, int sign) {
    return ToDecimal(ApproximateBinary(s, sign));
}

long double ApproximateLongDouble(const Surd& s, int sign) {
    return ToLongDouble(ApproximateBinary(s, sign));
}

long double ToLongDouble(const Decimal& d) {
    if (d.mantissa == 0 || d.exponent < -5000) {
        return 0;
    }
    if (d.exponent > 5000) {
        return d.mantissa < 0 ? -std::numeric_limits<long double>::infinity()
                              : std::numeric_limits<long double>::infinity();
    }
    return d.mantissa * std::pow(10.0L, static_cast<long double>(d.exponent));
}

}  // namespace morvela::writeup
