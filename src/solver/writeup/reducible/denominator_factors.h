// A denominator taken apart as a pupil does it, content · the factors found, each to its power,
// over the bases that all the denominators of one equation share; and its formulas. The common
// denominator is common_denominator.cpp's.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "solve.h"

namespace morvela::writeup::reducible {

// A denominator as content · the factors a pupil finds, each to its power: «2x − 6» is
// 2 · (x − 3), «x² − 4» is (x + 2)(x − 2). The factors are those of `bases`, which gathers them
// over all the denominators in the order they come: x − r for every rational root r (q·x − p
// for r = p/q), the rest as one factor.
struct Factored {
    BigRational content = 1;
    std::vector<int> powers;  // by index in bases
};

// The index of `base` in `bases`, added at the end when it is new.
std::size_t IndexOf(std::vector<algebra::Polynomial>& bases, const algebra::Polynomial& base);
Factored FactorDenominator(const algebra::Polynomial& d, std::vector<algebra::Polynomial>& bases);
// The power of bases[index] in f; 0 past its end.
int PowerOf(const Factored& f, std::size_t index);
bool IsX(const algebra::Polynomial& p);
// Whether a denominator is one factor as it stands, «x − 3», «x»: nothing to take apart.
bool OneFactor(const Factored& f);
math::Expr Formula(const algebra::Polynomial& p, std::string_view letter);
// content · x^k · (f₁)^k₁ …: «x(x − 3)», «2(x − 3)», «−(x − 3)».
math::Expr ProductFormula(const BigRational& content, const std::vector<algebra::Polynomial>& bases,
                          const std::vector<int>& powers, std::string_view letter);

}  // namespace morvela::writeup::reducible
