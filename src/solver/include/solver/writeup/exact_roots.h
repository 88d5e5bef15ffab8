// The lines the write-up adds after the sheet, worked out exactly from the typed coefficients:
// the roots in exact form for each kind of equation, the second way for an even b, Vieta's check
// and the answer. Every function may throw ExactOverflow when a number leaves the 64-bit range.
#pragma once

#include <vector>

#include "solver/solved_equation.h"
#include "solver/writeup/exact_number.h"
#include "solver/writeup/surd.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

// Thrown by VietaCheck when the roots do not give −b/a and c/a: the lines are then not written.
struct CheckFailed {};

struct Coefficients {
    Rational a, b, c;
};

// The roots found: none, one (a double root), or the pair (p − q√m)/r <= (p + q√m)/r.
struct ExactRoots {
    enum class Kind { None, One, Two };
    Kind kind = Kind::None;
    Rational one;
    Surd two;
};

struct ExactPart {
    std::vector<Line> lines;
    ExactRoots roots;
};

// Each for the typed equation of its kind; `solved` is the solve whose sheet precedes the lines:
// its single-precision coefficients and its verdict.
ExactPart CompleteEquationPart(const Coefficients& k, const SolvedEquation& solved);
ExactPart BZeroPart(const Coefficients& k);
ExactPart CZeroPart(const Coefficients& k);
ExactPart BCZeroPart();

// "Проверка по теореме Виета:" with the sum and the product of the roots against −b/a and c/a;
// nothing when there are no roots.
std::vector<Line> VietaCheck(const Coefficients& k, const ExactRoots& roots);

// "Ответ: …" with the roots in ascending order, or "Ответ: корней нет".
Line AnswerLine(const ExactRoots& roots);

}  // namespace morvela::writeup
