// What the methods of a system of two equations share: the system as they work on it, what a
// method gives back, and the methods, each in its own file. A method writes the lines after the
// system it solves (the caller has written the system) and returns the pairs it found; every
// equation in one unknown on the way is written by the one-unknown write-up (reducible/solve.h:
// the quadratic, the linear, the reducible ones), never here. The pairs are checked, ordered and
// answered by the page (system_page.cpp).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/equation/bivariate.h"
#include "solver/equation/expression.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/numbers/exact_value.h"

namespace morvela::writeup::system {

// How the lines name an equation of the system: the pupil's first or second, or one obtained on
// the way (by adding the two).
enum class Place { First, Second, Obtained };

struct Equations {
    std::array<equation::Equation, 2> written;      // each Unknown's letter 0 or 1
    std::array<equation::Bivariate, 2> polynomial;  // left − right collected
    std::array<std::string, 2> letters{"x", "y"};
    std::array<Place, 2> places{Place::First, Place::Second};

    std::array<std::string_view, 2> Letters() const { return {letters[0], letters[1]}; }
};

// A solution, in the order of the letters.
struct Pair {
    ExactValue first;
    ExactValue second;
};

// Infinitely many pairs: one unknown any number, the other an expression of it («(x; 5 − x)»,
// «(0; y)»).
struct Family {
    int free = 0;          // the unknown that is any number
    equation::Node other;  // the other unknown, its Unknown nodes the free one
};

struct Solved {
    std::vector<Line> lines;
    std::vector<Pair> pairs;  // as found
    // Where the equations left are one: each such branch.
    std::vector<Family> families;
};

// Thrown where the methods here stop: the page refuses the system in one sentence.
struct NotSolved {};

// The methods, from the most particular; each gives nothing where it does not apply. `depth`
// counts the systems inside systems (a product split, new unknowns), which go no deeper than one.
Solved SolveSystem(const Equations& system, int depth);
std::optional<Solved> SolveByProduct(const Equations& system, int depth);
// From an equation in which one unknown stands only in one term of the first degree; with
// `linearOnly`, only from an equation of the first degree.
std::optional<Solved> SolveBySubstitution(const Equations& system, bool linearOnly);
std::optional<Solved> SolveBySquares(const Equations& system);
std::optional<Solved> SolveOneUnknownFirst(const Equations& system);
std::optional<Solved> SolveByEqualSquareParts(const Equations& system);
std::optional<Solved> SolveByNewUnknowns(const Equations& system, int depth);
std::optional<Solved> SolveBySquareOfSum(const Equations& system, int depth);

// first + k · second, written as a pupil does it: «Сложим уравнения», «Вычтем из первого
// уравнения второе», or one equation, or both, multiplied by a whole number first.
equation::Bivariate Combine(const Equations& system, const BigRational& k,
                            std::vector<Line>& lines);

// The system as a school writes it: two lines under one brace.
std::vector<Line> SystemLines(const Equations& system);
// The same under its number among the systems a system falls into: «1) ⎧ …», «   ⎩ …».
std::vector<Line> CaseLines(const Equations& part, std::size_t number);

// An equation in one unknown, solved by the one-unknown write-up from its first step on (the
// caller wrote the equation): its lines, its roots in the order named, and their names.
struct OneUnknown {
    std::vector<Line> lines;
    std::vector<ExactValue> roots;
    std::vector<std::string> names;
    bool everyValue = false;
};
// Throws NotSolved where that write-up stops. The equation's unknowns are all `letter`.
OneUnknown SolveOneUnknown(const equation::Equation& equation, std::string_view letter);

// A polynomial in one unknown, Σ coefficients[k]·u^k, as a pupil writes it after «=»: by
// descending powers (a positive number first when the leading term is negative: «5 − x»), over
// one common denominator («(7 − 2x)/3»), or with `decimal`, when every coefficient has a finite
// decimal form, in decimals («0,5 − x»). Its Unknown nodes have `letter`.
equation::Node ExpressionNode(const std::vector<BigRational>& coefficients, int letter,
                              bool decimal = false);
// A term c·x^i·y^j of a polynomial of the system.
using Monomial = std::pair<equation::Bivariate::Powers, BigRational>;
// The terms by descending degree, then the power of the first unknown: x², xy, y², x, y, the
// number.
std::vector<Monomial> OrderedTerms(const equation::Bivariate& polynomial);
// The terms joined by their signs in the order given, «0» for none.
equation::Node MonomialSum(const std::vector<Monomial>& terms);
// «terms = number» of a polynomial of the system: the terms with unknowns on the left by
// descending degree, the number on the right.
equation::Equation CollectedEquation(const equation::Bivariate& polynomial);
// The tree with the unknown `letter` replaced by `value`, bracketed where the place needs it.
equation::Node Replace(const equation::Node& node, int letter, const equation::Node& value);
// Every Unknown of the tree made the first (the letter printed is the caller's).
void OneLetter(equation::Node& node);

// Whether the unknown stands in the polynomial only squared: «x²», never x or xy.
bool OnlySquareOf(const equation::Bivariate& p, int letter);

// «Выразим … из первого уравнения», «Подставим во второе уравнение»: the place's word.
std::string_view FromPlace(Place place);
std::string_view IntoPlace(Place place);

}  // namespace morvela::writeup::system
