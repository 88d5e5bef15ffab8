// A fractional equation over its common denominator: each term as a numerator over its
// denominator (a fraction inside a fraction brought to one), the denominators taken apart into
// the factors a pupil finds, their least common multiple, and both sides multiplied by it as a
// tree for the methods of its kind. The ОДЗ and the roots' check are fractional.cpp's.
#pragma once

#include <optional>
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

// `negative`: multiplied by the common denominator taken with a minus.
CommonDenominator OverCommonDenominator(const equation::Equation& equation, std::string_view letter,
                                        bool negative = false);

// An equation with numbers only under its fraction bars, cleared of them at once as a pupil does:
// «(x − 1)/3 = (x² − 1)/4» gives «Умножим обе части уравнения на 12: 4(x − 1) = 3(x² − 1)».
struct ClearedNumbers {
    std::vector<Line> lines;    // the lines OverCommonDenominator writes, then the multiplication
    equation::Reading reading;  // the multiplied equation, read from its tree
};

// Nothing for an inequality, a fractional equation, one without a quotient, or one whose
// multiplied equation is past the reader's bounds.
std::optional<ClearedNumbers> ClearNumberDenominators(const equation::Reading& reading);

}  // namespace morvela::writeup::reducible
