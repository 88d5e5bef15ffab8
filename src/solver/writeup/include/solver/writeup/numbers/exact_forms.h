// Exact values written as formulas (formula.h): the roots (p ± q√m)/r of a quadratic, a root's
// name with its index, and the decimal value a line writes after «≈», rounded to hundredths as
// school answers round.
#pragma once

#include <string>
#include <string_view>

#include "solver/writeup/model/formula.h"
#include "solver/writeup/numbers/surd.h"

namespace morvela::writeup {

// (p − q√m)/r for sign −1, (p + q√m)/r for +1, (p ± q√m)/r for 0; with p = 0 the sign stands
// before the bar («−√15/3», «±√6/2»), with r = 1 there is no bar, with q = 1 no «1». A rational
// surd with a sign is its number. A result puts a positive surd before a negative p («√2 − 1»);
// a step of the working keeps the order of the formula it came from («(−2 + 4√3)/2»).
enum class SurdOrder { PositiveFirst, AsComputed };
math::Expr SurdExpr(const Surd& s, int sign, SurdOrder order = SurdOrder::PositiveFirst);

// A value rounded to hundredths, with the decimal comma and the minus sign: «−1,54», «0,76»,
// «3»; a value below a hundredth or of a million or more to three significant digits: «1,23 · 10⁸»,
// «−4,5 · 10⁻³». 0 is «0».
std::string ApproximateText(const Decimal& v);

// «₁», «₁₂».
std::string SubscriptText(int n);

// The name of the index-th of `count` roots (index from 1): the letter alone for one root, with
// the index below it otherwise: «x», «x₁», «t₂».
std::string RootName(std::string_view letter, int index, int count);

}  // namespace morvela::writeup
