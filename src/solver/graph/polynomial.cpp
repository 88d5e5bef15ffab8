#include "polynomial.h"

#include <algorithm>
#include <cmath>

namespace morvela::graph {
namespace {

// Bisections of a bracket before it stops shrinking: a long double has 64 bits of mantissa, and
// the Fujiwara bound below is within a few powers of two of the largest root.
constexpr int kMostBisections = 200;

// Every real root lies within 2·max |p(n−k)/p(n)|^(1/k) of zero (Fujiwara's bound), far tighter
// than Cauchy's for coefficients of different sizes.
long double RootBound(const Coefficients& p) {
    const std::size_t n = p.size() - 1;
    long double bound = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        const long double ratio = std::fabs(p[n - k] / p[n]);
        if (ratio > 0) {
            bound = std::max(bound, std::pow(ratio, 1.0L / static_cast<long double>(k)));
        }
    }
    return 2 * bound + 1;
}

// The root of p in [lo, hi], where p(lo) and p(hi) have opposite signs and p is monotone.
long double Bisect(const Coefficients& p, long double lo, long double hi) {
    const bool risingAtLo = ValueAt(p, lo) < 0;
    for (int i = 0; i < kMostBisections; ++i) {
        const long double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) {
            break;
        }
        const long double v = ValueAt(p, mid);
        if (v == 0) {
            return mid;
        }
        ((v < 0) == risingAtLo ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
}

int SignOf(long double v) {
    return (v > 0) - (v < 0);
}

}  // namespace

long double ValueAt(const Coefficients& p, long double x) {
    long double v = 0;
    for (auto c = p.rbegin(); c != p.rend(); ++c) {
        v = v * x + *c;
    }
    return v;
}

Coefficients Derivative(const Coefficients& p) {
    Coefficients d;
    for (std::size_t k = 1; k < p.size(); ++k) {
        d.push_back(p[k] * static_cast<long double>(k));
    }
    return d;
}

// Between two neighbouring turning points (or beyond the outermost, up to the bound) p is
// monotone, so it changes sign there at most once.
std::vector<long double> RealRoots(const Coefficients& p) {
    if (p.size() < 2) {
        return {};
    }
    if (p.size() == 2) {
        return {-p[0] / p[1]};
    }
    const long double bound = RootBound(p);
    std::vector<long double> ends = {-bound};
    for (long double t : RealRoots(Derivative(p))) {
        if (t > ends.back() && t < bound) {
            ends.push_back(t);
        }
    }
    ends.push_back(bound);
    std::vector<long double> roots;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const int left = SignOf(ValueAt(p, ends[i]));
        const int right = SignOf(ValueAt(p, ends[i + 1]));
        if (left == 0 && i > 0) {
            roots.push_back(ends[i]);
        } else if (left * right < 0) {
            roots.push_back(Bisect(p, ends[i], ends[i + 1]));
        }
    }
    return roots;
}

BigRational ExactValueAt(const std::vector<BigRational>& p, const BigRational& x) {
    BigRational v = 0;
    for (auto c = p.rbegin(); c != p.rend(); ++c) {
        v = v * x + *c;
    }
    return v;
}

}  // namespace morvela::graph
