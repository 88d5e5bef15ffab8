// Reads a system of two equations in two unknowns as a pupil types or pastes it: the equations
// separated by «;», a new line or a comma (one between two digits is a decimal comma), with or
// without a brace «{» before them (and its «}» after), or as TeX's «\begin{cases} … \\ …
// \end{cases}» and «\left\{ \begin{array}{l} … \\ … \end{array} \right.», «&» ignored. Each
// equation is read by the one-equation reader's lexer and parser, which take a second letter
// here only; its sides are then collected into a polynomial in both unknowns. What a text with
// one equation means is reader.h's business: a text with no second letter is no system.
// An equation with an unknown in a denominator is collected over the common denominator of its
// fractions (system_fraction.h). Refused, in one sentence each: a third letter or a third
// equation, an inequality, an equation without unknowns, above the second degree once whole
// (but for a product equal to zero whose factors are not), or with a fraction below a fraction
// bar. How a system is solved is the write-up's business.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "solver/equation/bivariate.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"
#include "solver/equation/system_fraction.h"

namespace morvela::equation {

// Expanding a side stops past this power: the equations a school solves are of degree two.
inline constexpr int kMaxSystemExpansion = 8;

struct SystemEquation {
    Equation equation;  // as written; each Unknown's `letter` is 0 or 1 as in `letters`
    // (left − right) · denominator collected, of degree 1 or 2 (or more for a product equal to
    // zero whose factors are of degree 1 or 2).
    Bivariate difference;
    Span where;  // the equation in the text
    // The common denominator of its fractions with an unknown below the bar once cancelled;
    // none without.
    Denominator denominator;
    // Every factor that stood below a bar, cancelled or not: each ≠ 0.
    std::vector<Bivariate> excluded;
};

struct SystemReading {
    std::array<SystemEquation, 2> equations;
    // The letters to print for the first and the second unknown: x and y, or the two the pupil
    // used in the order of the alphabet.
    std::array<std::string, 2> letters{"x", "y"};
};

// The polynomial of a side of a system's equation, or of a tree built from one: brackets opened,
// like terms collected. For trees whose divisors are numbers other than 0, as ReadSystem
// accepts them (the zero polynomial for another, which no method builds).
Bivariate PolynomialOf(const Node& node);

// The system, or the refusal of a text that is one; nothing for a text that is no system (one
// equation, or several each in one letter: the tasks of a homework list).
std::optional<std::variant<SystemReading, ReadError>> ReadSystem(std::string_view text);

}  // namespace morvela::equation
