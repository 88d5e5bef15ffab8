// What the methods of reducible equations share: the context a solution is written in, what a
// method gives back, and the methods themselves, each in its own file. Every method writes the
// lines after the equation it solves (the caller has written that equation) and returns the roots
// it found; a root is named in the lines by a mark that the page replaces, once every root is
// known, by the name its place among them gives it: roots are numbered in the order the lines
// write them (RootSet in root_set.h), and the page writes the answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/algebra/polynomial.h"
#include "solver/equation/reader.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/reducible/root_set.h"

namespace morvela::writeup::reducible {

// The marks that stand for the names of roots in lines written before all the roots are known:
// a root gets its name (x₂) only from its place among all of them.
class Namer {
  public:
    // The mark of a root: the same for the same number.
    std::string MarkOf(const ExactValue& v);
    // Marks for the two roots of a quadratic not yet solved, lower first; Register() then tells
    // what they stand for.
    TwoRootNames QuadraticMarks();
    void Register(const TwoRootNames& marks, const std::vector<ExactValue>& roots);
    // The roots in the order the lines first name them (those never named after them, as
    // found), every mark in the lines replaced by the name that order gives its number.
    RootSet Name(std::vector<Line>& lines, const std::vector<ExactValue>& found,
                 std::string_view letter) const;

  private:
    std::string NewMark();
    std::vector<std::pair<std::string, ExactValue>> marks_;
    int unused_ = 0;  // marks handed out, registered or not
};

// What the methods wrote on the way that the page's optional parts depend on.
struct QuadraticsSolved {
    // Quadratics with real roots solved by the formula, their roots named on the page: each is
    // checked by Vieta's theorem when the page asks for it.
    int withRealRoots = 0;
};

struct Context {
    std::string letter = "x";            // the pupil's unknown
    Namer* namer = nullptr;              // none: roots are written with the letter alone
    bool vietaCheck = false;             // Vieta's check after each quadratic solved by the formula
    QuadraticsSolved* solved = nullptr;  // none: nothing noted
};

struct Solved {
    std::vector<Line> lines;
    std::vector<ExactValue> roots;  // as found: a root found twice is here twice
    bool everyValue = false;        // the equation holds for every value of the unknown
    bool shortWay = false;          // solved as written, without bringing it to a·x² + b·x + c
};

// Thrown where the school's methods stop: a polynomial none of them reduces, numbers past what
// they handle. The page turns it into the refusal of the pupil's equation.
struct NotReducible {
    enum class Reason {
        Method,           // no school method reduces it
        NumbersTooLarge,  // its numbers grew past what the exact work is bounded to
    };
    Reason reason = Reason::Method;
};

// Methods, from the most particular: the kinds that read the equation as written
// (written_kinds.cpp, substitution.cpp), then by the degree of what it collects to.
Solved SolveReading(const equation::Reading& reading, const Context& context);
// The same with the roots named as the solution's answer names them.
struct Named {
    Solved solved;
    RootSet roots;
};
Named SolveNamed(const equation::Reading& reading, const Context& context);

// A written kind when one fits the equation as written; nothing otherwise.
std::optional<Solved> SolveWrittenKind(const equation::Reading& reading, const Context& context);
std::optional<Solved> SolveSubstitution(const equation::Reading& reading, const Context& context);
std::optional<Solved> SolveProductSubstitution(const equation::Reading& reading,
                                               const Context& context);
std::optional<Solved> SolveCommonBracket(const equation::Reading& reading, const Context& context);
std::optional<Solved> SolveSquaresOnBothSides(const equation::Reading& reading,
                                              const Context& context);
std::optional<Solved> SolveSumOfSquares(const equation::Reading& reading, const Context& context);

// P = 0 with whole coefficients, no common factor, a positive leading one, degree 3 or more:
// a power of x alone, a binomial, a common factor, a trinomial in x^k, grouping, a root among the
// divisors. Throws NotReducible.
Solved SolvePolynomial(const algebra::Polynomial& whole, const Context& context);
// The last of them: a rational root r among the candidates a pupil tries, Horner's scheme
// dividing by x − r, then the product; nothing without a rational root.
std::optional<Solved> SolveByDivisorRoot(const algebra::Polynomial& p, const Context& context);
// A polynomial written by decreasing powers: «x³ + 2x² − 5x − 6».
math::Expr PolynomialFormula(const algebra::Polynomial& p, std::string_view letter);
// P = 0 for a polynomial of any degree from 1 with whole coefficients and a positive leading
// one, written from its first line on (the caller wrote «P = 0»).
Solved SolveWholePolynomial(const algebra::Polynomial& whole, const Context& context);

// The quadratic's write-up with the roots named as the context names them.
QuadraticSolution SolveNamedQuadratic(const BigInt& a, const BigInt& b, const BigInt& c,
                                      const Context& context);
// The quadratic in a new unknown («t² − 5t + 4 = 0»), its roots «t₁», «t₂».
QuadraticSolution SolveQuadraticInNew(const BigInt& a, const BigInt& b, const BigInt& c,
                                      std::string_view letter, const Context& context);

// A factor of a product equal to zero: how «F = 0» is written, its polynomial and, when the pupil
// wrote it, its tree (read again to be solved as written).
struct Factor {
    math::Expr written;
    algebra::Polynomial polynomial;
    const equation::Node* node = nullptr;
};
// «F₁ = 0 или F₂ = 0 …», then each factor solved in turn.
Solved SolveProduct(const std::vector<Factor>& factors, const Context& context);

// B^n = v, B = p·x + q written as `base` (n ≥ 1, p ≠ 0): the root taken («B = ±√v»), then x.
// With `restated` the line «B^n = v» comes first, after that lead («Разделим обе части
// уравнения на 3: »; none when empty).
Solved SolvePowerOfLinear(const math::Expr& base, const BigRational& p, const BigRational& q, int n,
                          const ExactValue& v, bool decimal,
                          const std::optional<std::string>& restated, const Context& context);

// The same for E^n = v, E of degree 2 or more as the pupil wrote it in `inner`: «E = ±w», then
// each «E = w» solved in turn.
Solved SolvePowerOfExpression(const equation::Node& inner, const algebra::Polynomial& e, int n,
                              const ExactValue& v, bool decimal,
                              const std::optional<std::string>& restated, const Context& context);

// E = v for a quadratic polynomial E and an irrational v = (p ± q√m)/r: brought to
// A·x² + B·x + C = 0 with whole A, B and C = C₀ + C₁√m, solved by the discriminant, whose root is
// a nested radical. The caller wrote «E = v».
Solved SolveQuadraticWithSurd(const math::Expr& written, const algebra::Polynomial& e,
                              const ExactValue& v, const Context& context);

// The real values of y with y^n = v, and how they are written after «y = ».
struct PowerRoot {
    std::vector<ExactValue> values;  // ascending: none, one, or −w and w
    std::vector<math::Expr> steps;  // «±√(3/2)», «±√6/2»; «∛2»; «±0,7»; none without roots
};
PowerRoot RootOfPower(int n, const ExactValue& v, bool decimal);

// The name of a root in the lines: its mark, or the letter alone without a namer.
std::string NameOf(const Context& context, const ExactValue& v);
// «x = v» lines' pieces.
math::Expr Unknown(const Context& context);

// The reading of an equation the write-up built (a tree, never its text), or NotReducible with
// the bound the reader met.
equation::Reading ReadAgain(const equation::Equation& equation, const Context& context);

}  // namespace morvela::writeup::reducible
