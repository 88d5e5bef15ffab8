// A fractional equation over its common denominator: each term as a numerator over its
// denominator (a fraction inside a fraction brought to one), the denominators taken apart into
// the factors a pupil finds, their least common multiple, and both sides multiplied by it as a
// tree for the methods of its kind. The ОДЗ and the roots' check are fractional.cpp's.
#pragma once

#include <string_view>
#include <vector>

#include "solve.h"

namespace morvela::writeup::reducible {

struct CommonDenominator {
    // «Упростим дробь: …», «Разложим знаменатели на множители: …», where there is any.
    std::vector<Line> lines;
    math::Expr written;  // «x(x − 3)», «2(x − 1)²»; 1 when every denominator is a number 1
    bool one = false;
    equation::Equation multiplied;
};

CommonDenominator OverCommonDenominator(const equation::Equation& equation,
                                       std::string_view letter);

}  // namespace morvela::writeup::reducible
