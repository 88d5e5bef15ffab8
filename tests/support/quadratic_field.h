// Exact numbers of the form r + s·√m, for putting irrational roots into an equation as written
// (the reader's Evaluate) and getting an exact answer: shared by the reader's and the write-up's
// property tests.
#pragma once

#include "solver/exact/big_number.h"

namespace morvela::testing {

// r + s·√m for one non-square integer m (negative for complex roots): a field, so every
// operation of the tree is exact in it. Every value in one computation carries the same m.
struct Surd {
    BigRational r;
    BigRational s;
    BigInt m;

    friend Surd operator+(const Surd& a, const Surd& b) { return {a.r + b.r, a.s + b.s, a.m}; }
    friend Surd operator-(const Surd& a, const Surd& b) { return {a.r - b.r, a.s - b.s, a.m}; }
    friend Surd operator*(const Surd& a, const Surd& b) {
        return {a.r * b.r + a.s * b.s * a.m, a.r * b.s + a.s * b.r, a.m};
    }
    friend Surd operator/(const Surd& a, const Surd& b) {
        const BigRational norm = b.r * b.r - b.s * b.s * b.m;  // never 0: m is no square
        const Surd conjugate{b.r / norm, -b.s / norm, b.m};
        return a * conjugate;
    }
    Surd operator-() const { return {-r, -s, m}; }
    friend bool operator==(const Surd& a, const Surd& b) { return a.r == b.r && a.s == b.s; }
};

// Whether n is a perfect square, and its root.
inline bool IsSquare(const BigInt& n, BigInt& root) {
    if (n < 0) {
        return false;
    }
    root = boost::multiprecision::sqrt(n);
    return root * root == n;
}

}  // namespace morvela::testing
