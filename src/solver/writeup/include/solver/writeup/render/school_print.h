// Formulas (formula.h) written as runs of a line, in the notation of a school exercise book: the
// minus sign «−» (U+2212), «·» for a product where the factors cannot stand side by side, «±»,
// the decimal comma, superscript powers, fractions over a drawn bar and radicals. This is the one
// place that decides signs and brackets: a negative number is bracketed after an operation sign,
// as a factor after the first and as the base of a power («3 − (−2) · (−2)», «(−2)²»); a sum is
// bracketed as a factor or a base; a coefficient 1 is never written (formula.h's Monomial). How
// runs become text, HTML or ink is the renderers' business.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

inline constexpr std::string_view kMinusSign = "\u2212";
inline constexpr std::string_view kTimesSign = "\u00B7";
inline constexpr std::string_view kPlusMinusSign = "\u00B1";

Runs Print(const math::Expr& e);

// Formulas joined by a relation: Chain({a, b, c}) is «a = b = c»; the relation is written with
// the blanks it is given.
Runs Chain(const std::vector<math::Expr>& parts, std::string_view relation = " = ");
// The same for formulas at hand, without copying them into a list: Chain(a, b, c).
void AppendChained(Runs& runs, const math::Expr& part);
template <class... Parts>
requires(sizeof...(Parts) >= 2 && (std::is_same_v<std::remove_cvref_t<Parts>, math::Expr> &&
                                   ...)) Runs Chain(const Parts&... parts) {
    Runs runs;
    (AppendChained(runs, parts), ...);
    return runs;
}

// A number's text without a bar: «−12», «0,25» (decimal), for what cannot hold a fraction run.
std::string NumberText(const BigRational& value, bool decimal);

// Whole numbers as a pupil writes them, with the minus sign: «−12».
std::string SignedIntText(const BigInt& value);

}  // namespace morvela::writeup
