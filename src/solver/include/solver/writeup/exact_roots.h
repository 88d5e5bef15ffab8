// The roots worked out exactly from the typed coefficients, and the lines that show how: the
// integer equation the write-up works on, the roots in exact form for each kind of equation, the
// second way for an even b, Vieta's check and the answer. The optional methods and the table
// that orders every part are compose.cpp's.
#pragma once

#include <vector>

#include "solver/solved_equation.h"
#include "solver/writeup/exact_number.h"
#include "solver/writeup/surd.h"
#include "solver/writeup/worked_solution.h"

namespace morvela::writeup {

// Thrown by a check when the roots do not give what they must: the lines are then not written.
struct CheckFailed {};

struct Coefficients {
    BigRational a, b, c;
};

// The typed equation multiplied by the common denominator n of its coefficients:
// A·x² + B·x + C = 0 with whole A, B, C.
struct IntegerForm {
    BigInt n = 1;
    BigInt A, B, C;
};
// Throws ExactOverflow when a coefficient passes the cap (exact_number.h), before or after the
// denominators are cleared.
IntegerForm IntegerFormOf(const Coefficients& k);

// The kind that the exact coefficients have; a ≠ 0.
EquationKind KindOf(const Coefficients& k);

// The roots found: none, one (a double root), or the pair (p − q√m)/r <= (p + q√m)/r.
struct ExactRoots {
    enum class Kind { None, One, Two };
    Kind kind = Kind::None;
    BigRational one;
    Surd two;
};

struct ExactPart {
    std::vector<Line> lines;
    ExactRoots roots;
};

// The complete equation. After a sheet (`solved` given) the lines add what the sheet lacks: the
// integer equation and its discriminant when the sheet computed with other numbers, a note when
// its verdict differs, then the roots. Without a sheet they write the whole way: the integer
// equation when it differs from the typed one, the discriminant worked out, the verdict, the
// roots.
ExactPart CompleteEquationPart(const Coefficients& k, const IntegerForm& e,
                               const SolvedEquation* solved);
// The incomplete ones after their sheet: the roots in exact form.
ExactPart BZeroPart(const Coefficients& k);
ExactPart CZeroPart(const Coefficients& k);
ExactPart BCZeroPart();
// The same without a sheet, written with the integer equation's coefficients: the school's steps
// for an incomplete equation, then the roots.
ExactPart IncompleteEquationPart(const IntegerForm& e);

// The shorter formula for an even B of an equation typed with whole coefficients: k = b/2, D₁,
// x = (−k ± √D₁)/a. Nothing for any other.
std::vector<Line> SecondFormulaLines(const IntegerForm& e);

// "Проверка по теореме Виета:" with the sum and the product of the roots against −b/a and c/a;
// nothing when there are no roots. Throws CheckFailed when they disagree.
std::vector<Line> VietaCheck(const Coefficients& k, const ExactRoots& roots);

// "Ответ: …" with the roots in ascending order, or "Ответ: корней нет".
Line AnswerLine(const ExactRoots& roots);

}  // namespace morvela::writeup
