/*
 * Writes the factor «x − x₀» for a given zero x₀, switching to «x + …» when subtracting would put
 * a minus on a negative number or a negative leading part, so the factor never reads «x − (−3)».
 */
#include "solver/writeup/inequality/linear_factor.h"

#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup {

math::Expr LinearFactorAt(std::string_view letter, const ExactValue& zero, bool decimals) {
    const math::Expr x = math::Letter(letter);
    if (zero.IsRational()) {
        const BigRational& v = zero.rational;
        // A zero at 0 gives the bare letter, with no «− 0».
        if (v == 0) {
            return x;
        }
        // Example: zero −3 gives x + 3, since the number is negated before it is written.
        return v > 0 ? math::Minus(x, math::Number(v, decimals))
                     : math::Plus(x, math::Number(BigRational(-v), decimals));
    }
    const Surd& s = zero.surd;
    if (s.p == 0) {  // ±q√m/r: the sign goes before the bar
        const math::Expr value = SurdValue(s, 1).written;
        return zero.sign < 0 ? math::Plus(x, value) : math::Minus(x, value);
    }
    if (s.p < 0) {  // x − (p ∓ q√m)/r = x + (−p ± q√m)/r
        // The example in the comment above, with the leading part negated so the bracket starts
        // positive.
        return math::Plus(x, SurdValue(Surd{-s.p, s.q, s.m, s.r}, -zero.sign).written);
    }
    return math::Minus(x, zero.written);
}

}  // namespace morvela::writeup
