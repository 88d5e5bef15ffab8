#include "exact_ops.h"

#include <algorithm>

#include "solver/equation/reader.h"

namespace morvela::equation {
namespace {

// 64-bit limbs, as the work is counted (the same on a platform of 32-bit limbs).
std::uint64_t Limbs(const BigInt& v) {
    return Bits(v) / 64 + 1;
}

}  // namespace

// The cost of an operation in limb operations, roughly: a product of whole numbers is a
// schoolbook multiplication; anything with a fraction in it costs Boost a binary gcd, about
// 64·L² for numbers of L limbs (twice that length after a product or a sum).
void BoundedArithmetic::Charge(const BigRational& a, const BigRational& b, bool multiply) {
    std::uint64_t cost = 0;
    if (IsWhole(a) && IsWhole(b)) {
        cost = multiply ? Limbs(Num(a)) * Limbs(Num(b)) : Limbs(Num(a)) + Limbs(Num(b));
    } else {
        const std::uint64_t longest =
            std::max({Limbs(Num(a)), Limbs(Den(a)), Limbs(Num(b)), Limbs(Den(b))});
        cost = 64 * (2 * longest) * (2 * longest);
    }
    spent_ += cost;
    if (spent_ > kWorkBudget) {
        throw LimitReached{true};
    }
}

void BoundedArithmetic::CheckSize(const BigRational& v) {
    if (Bits(Num(v)) > kMaxBits || Bits(Den(v)) > kMaxBits) {
        throw LimitReached{false};
    }
}

BigRational BoundedArithmetic::Times(const BigRational& a, const BigRational& b) {
    // A product's parts are at most one bit shorter than the sums of its factors' parts.
    if (Bits(Num(a)) + Bits(Num(b)) > kMaxBits + 1 || Bits(Den(a)) + Bits(Den(b)) > kMaxBits + 1) {
        throw LimitReached{false};
    }
    Charge(a, b, true);
    BigRational product = Product(a, b);
    CheckSize(product);
    return product;
}

BigRational BoundedArithmetic::Plus(const BigRational& a, const BigRational& b) {
    Charge(a, b, false);
    BigRational sum = Sum(a, b);
    CheckSize(sum);
    return sum;
}

BigRational BoundedArithmetic::Negate(const BigRational& a) {
    Charge(a, a, false);
    return Negative(a);
}

BigRational BoundedArithmetic::Inverse(const BigRational& a) {
    Charge(a, BigRational(1, 2), false);  // a reduction even when a is whole
    return 1 / a;
}

}  // namespace morvela::equation
