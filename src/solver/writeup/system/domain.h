// A system with an unknown in a denominator, as the school solves it: the ОДЗ from every
// denominator as written («ОДЗ: x ≠ 0, y ≠ 0», «x ≠ y»), each such equation multiplied by its
// common denominator («Умножим обе части первого уравнения на 6xy: 6y + 6x = 5xy»), the whole
// system written out for the methods, and after them each pair checked against the ОДЗ exactly
// («(0; 5) — не входит в ОДЗ»). Solving the whole system is the methods' business.
#pragma once

#include <array>
#include <vector>

#include "methods.h"
#include "solver/equation/system.h"

namespace morvela::writeup::system {

struct Cleared {
    Equations whole;
    std::vector<equation::Bivariate> excluded;  // each factor of a denominator once: ≠ 0
};

// The lines up to the whole system under its brace, appended; nothing when no equation has an
// unknown below a fraction bar.
std::optional<Cleared> ClearDenominators(const Equations& system,
                                         const std::array<equation::SystemEquation, 2>& read,
                                         std::vector<Line>& lines);

// «(2; 3) — входит в ОДЗ» or «— не входит в ОДЗ» for each pair in order; the pairs that do.
// Throws NotSolved for a value no exact check takes.
std::vector<Pair> PairsInDomain(const std::vector<equation::Bivariate>& excluded,
                                const std::vector<Pair>& pairs, std::vector<Line>& lines);

}  // namespace morvela::writeup::system
