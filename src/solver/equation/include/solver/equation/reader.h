// Reads one line of text, as a pupil types or pastes an equation, into the equation as written,
// both sides with brackets opened and the collected left side minus right side (a·x² + b·x + c
// up to the square, an exact polynomial of any degree), or, when the unknown stands in a
// denominator, the denominators as written and the values each excludes; or into one Russian
// sentence saying what is wrong and where. Whether the school's methods solve an equation of a
// higher degree or a fractional one is the write-up's question, not the reader's. Everything is
// exact; no input makes the call throw (short of running out of memory), crash or take long, and no
// input is silently misread: a reading that changed more than blanks and symbol forms says so in
// showUnderstood.
//
// What it accepts:
//  - numbers: digits with at most one decimal point or comma between digits («3,5», «0.25»);
//  - the unknown: Latin x or X, Cyrillic х or Х (all of them x), the Cyrillic у (y), or one of
//    the Latin t, y, z, u, v, w (kept as written); one unknown letter per equation, any other
//    letter is an error;
//  - + and every minus pages use (- − – — ‐ ‑ ‒ ― ﹣ －); multiplication * × · ⋅ ∙ or implied
//    («2x», «3(x + 1)», «x(x - 1)», «(x - 1)(x + 3)», «(x + 1)x»); division / ÷ : ∕ ⁄, by a
//    number or by an expression with the unknown («2/(x - 3)», «1/(1 + 1/x)»);
//  - powers x², x^2, x**2 (superscript or whole exponent 1 to 9, after ^ or ** also in brackets,
//    «x^(2)», «x^{2}»), and «x2»: a 2 written right after the unknown, with no blank, is a
//    square, the only digit read that way («x 2» and «x3» are errors, not guesses);
//  - brackets ( ) [ ] { }, nested at most kMaxNesting deep;
//  - square roots √, sqrt, \sqrt of a bracket, a number or the unknown, only with
//    ReadOptions::cancelRoots and only as terms that cancel (CancelledRoots); otherwise refused;
//  - blanks anywhere, the no-break, thin and other Unicode spaces and tabs included;
//  - the TeX that formula pages copy (tex_commands.h): \frac{a}{b}, \dfrac, \tfrac, \cdot,
//    \times, \left, \right, «\,» and «\ », and «$…$», «\(…\)» or «{\displaystyle …}» around
//    the whole; any other command is an error naming it. A reading with TeX always shows
//    `understood`;
//  - «=» once, or not at all (then the right side is 0); or one sign of an inequality (< > ≤ ≥
//    ⩽ ⩾, <= >= =< =>, \le \ge \leq \geq \leqslant \geqslant), read into Equation::relation. An
//    inequality is read as an equation is, and besides, when one side is 0 and the other a
//    product of factors (Reading::factored), that side may have the unknown in a denominator and
//    may be above the second degree, which is what the interval method solves;
//  - one sign before a term or a factor after an operation sign («x + -3», «2 · -3»), read as
//    if in brackets;
//  - at most kMaxChars characters; a longer text is refused before any other work. The standard
//    form (`understood`) must read again, so a text whose standard form would have more than
//    kMaxChars characters, or brackets more than kMaxNesting deep, is refused too. These caps
//    are the text's: an equation the program builds (ReadBuilt) has none of them.
// Bounds that keep every reading fast: exponents 1 to 9, powers of the unknown up to
// kMaxDegree while brackets are opened (and in the numerator and the denominator of each side of
// a fractional equation brought to one fraction), numerators and denominators up to about
// kMaxDigits decimal digits, and kWorkBudget for the arithmetic on long fractions; past each the
// reading is refused with its own message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/algebra/polynomial.h"
#include "solver/equation/expression.h"
#include "solver/equation/polynomial.h"
#include "solver/exact/big_number.h"

namespace morvela::equation {

inline constexpr std::size_t kMaxChars = 1000;  // characters (code points) of the text
inline constexpr int kMaxExponent = 9;          // largest exponent written
inline constexpr int kMaxDegree = 16;           // largest power of the unknown while expanding
inline constexpr int kMaxDigits = 2000;         // about; the cap is kMaxBits
inline constexpr std::size_t kMaxBits = 6644;   // of a numerator or denominator: 2000 digits
inline constexpr int kMaxNesting = 32;          // brackets inside brackets
// Work on long fractions, in limb operations: Boost reduces every fraction by a gcd whose time
// grows with the square of the length, so a reading that would need more than this (a few
// milliseconds) is refused. Numbers of a pupil's size spend a few hundred.
inline constexpr std::uint64_t kWorkBudget = 20'000'000;

// A side with its brackets opened: every product of brackets as pairwise products in order
// («(x - 1)(x + 3)» gives x², 3x, -x, -3), except two two-term brackets that the formulas of
// short multiplication multiply («(x − 3)(x + 3)» gives x², −9, «(x + 3)(x + 3)» x², 6x, 9); the
// square of a two-term bracket by the school formula («(2x + 1)²» gives 4x², 4x, 1), a number
// times a bracket distributed, division by a number applied to each term. Like terms are not
// collected, except inside a bracket that is multiplied or raised to a power (a pupil collects
// «(x + x)» before multiplying) and in powers above the square, which come out collected.
struct ExpandedSide {
    std::vector<Monomial> terms;
    bool bracketsOpened = false;  // the side has brackets: the step «Раскроем скобки» applies
};

// The degree of the collected equation.
enum class Degree {
    AllZero = -1,  // every coefficient is 0: true for every x
    Zero = 0,      // c ≠ 0 only: true for no x
    One = 1,
    Two = 2,
    Higher = 3,    // above the square: Reading::difference has the equation; an inequality above
                   // the square written as factors compared with 0 is read only as factors
                   // (Reading::factored), its sides not expanded
    Fraction = 4,  // an inequality with the unknown in a denominator, read as factors only
};

// A denominator with the unknown in it, as the pupil wrote it: «x − 3» of «2/(x − 3)», «1 + 1/x»
// of «1/(1 + 1/x)». The values of the unknown that make it zero are the real roots of `zeros`:
// the denominator itself for a polynomial, the numerator of its value worked out over the
// product of its own denominators for one with a fraction inside (whose own denominators are
// listed separately, so that the restriction each gives is kept even where the nesting cancels).
struct WrittenDenominator {
    Node written;               // without the brackets around it
    algebra::Polynomial zeros;  // never the zero polynomial: that is a division by zero
};

// A factor with the unknown of a product compared with 0, as the pupil wrote it.
struct Factor {
    Node written;          // without its brackets and its power: «x − 2», «x», «x² − 4»
    int power = 1;         // «(x − 2)³»: 3
    bool divisor = false;  // it stands under a fraction's bar or after «/»
    std::vector<Monomial> terms;  // collected, of degree 1 or 2, each power where it first came
};

// A side written as a product of factors, or as a quotient of such products, whose other side
// is 0: «x(x − 2)(x + 4) ≥ 0», «(x − 2)/(x + 3) < 0», «−2(x − 1)²(x + 3) ≤ 0».
struct Factored {
    bool onRight = false;  // the product is the right side: «0 < …»
    // The factors without the unknown multiplied together (divided where they divide), with −1
    // for each minus before a factor: −2 for «−2(x − 1)(x + 3)»; 1 when there are none.
    BigRational number = 1;
    bool numberDecimal = false;   // some number among them was written as a decimal
    std::vector<Factor> factors;  // in the order written; at least one
};

// Square roots that stand as terms of an equation and cancel: the same root added, or
// subtracted, on both sides («x² − 4x + √(2 − x) = √(2 − x) + 5»). The reading is then that of
// `rest`, and the equation's roots are those of `rest` at which every radicand is ≥ 0.
struct CancelledRoot {
    Node written;   // its term as written: «√(2 − x)», «2√x» (the first of them)
    Node radicand;  // without its brackets: «2 − x»
    algebra::Polynomial value;  // the radicand collected
    // +1: it is added on each side, once, with the same coefficient; −1: subtracted so; 0: any
    // other way its terms come to nothing («√x − √x» on one side, «√x + √x = 2√x»).
    int sign = 0;
};
struct CancelledRoots {
    Equation rest;                     // without them: «x² − 4x = 5»
    std::vector<CancelledRoot> roots;  // each radicand once, in the order of the text
};

struct Reading {
    Equation equation;    // as written
    std::string unknown;  // the letter to print: "x" for x, X, х and Х, else the pupil's letter
    std::string understood;  // the equation in standard notation (EquationText)
    // Whether to show `understood` to the pupil: the reading changed more than blanks and the
    // forms of signs. Decided on tokens: the pupil's, each in its standard form (every minus
    // «-», every multiplication sign and a product written side by side «·», «/» for ÷ and :,
    // round brackets, «^n» for every power, the decimal comma, x for X, х and Х), against those
    // of `understood`. So «= 0» added, a unary plus dropped or a signed factor put in brackets
    // show it; and it is always true when «x2» was read as x², or when a product with no sign
    // followed a quotient or a caret power («1/2x» read as 1/2 · x, «x^2x» as x² · x).
    bool showUnderstood = false;
    bool squareFromDigit = false;  // some «x2» was read as x²
    // The rest is for an equation without the unknown in a denominator; for a fractional one,
    // left and right have no terms, a, b, c, difference are 0 and degree is AllZero: what it
    // comes to depends on the common denominator, which the write-up chooses. An inequality
    // read as factors only (degree Higher or Fraction with `factored`) has nothing here but
    // `factored`.
    ExpandedSide left;
    ExpandedSide right;
    // left − right collected: a·x² + b·x + c = 0 up to the square. Signs are as they come
    // (15x = 4x² − 9 gives a = −4): making a positive is a step of the write-up. For a higher
    // degree a, b, c are 0 and only `difference` has the equation.
    BigRational a, b, c;
    Degree degree = Degree::AllZero;
    // left − right collected, of every degree up to kMaxDegree: for Two it is a·x² + b·x + c.
    algebra::Polynomial difference;
    // Every denominator with the unknown, each time it is written, in the order of the text, an
    // inner one before the fraction around it («1/(1 + 1/x)»: x, then 1 + 1/x). Empty unless
    // the equation is fractional.
    std::vector<WrittenDenominator> denominators;

    bool fractional() const { return !denominators.empty(); }
    // An inequality one side of which is 0 and the other a product of factors of degree 1 or 2
    // (possibly raised to powers) and numbers, or a quotient of such products. A single factor
    // counts: «x² − 5x + 6 > 0» has one.
    std::optional<Factored> factored;
    // With ReadOptions::cancelRoots, for an equation with square roots that cancel; `equation`
    // then has them and everything else is read from `rest`.
    std::optional<CancelledRoots> cancelledRoots;
};

struct ReadOptions {
    // Square roots are read where they cancel (Reading::cancelledRoots) rather than refused:
    // for a write-up that writes the domain they give and checks the roots against it.
    bool cancelRoots = false;
};

// Which bound a refused reading met; None for a text that is wrong rather than too large.
enum class ReadLimit { None, Length, Nesting, Degree, Digits, Work };

struct ReadError {
    std::string message;  // one Russian sentence quoting the piece of the text at fault
    Span where;           // that piece, in bytes of the text, for underlining it
    ReadLimit limit = ReadLimit::None;
};

// The pupil's text: read into a tree (the caps of a text: its characters, its nesting, its
// standard form), then the tree into a reading (the bounds of the work on it).
std::variant<Reading, ReadError> ReadEquation(std::string_view text, ReadOptions options = {});

// The second stage alone, for an equation the program built from a reading: no text and no caps
// of one, but the degree, number and work bounds as for the pupil's. Its messages quote the
// equation's standard form.
std::variant<Reading, ReadError> ReadBuilt(const Equation& equation, std::string_view unknown);

// The characters of a UTF-8 text as the reader counts them against kMaxChars: code points, an
// invalid byte one character. For every count of characters in the program.
std::size_t CharacterCount(std::string_view text);

// A piece of the text as the reader's messages quote it between «»: blanks made plain, a long
// piece cut in the middle. For the messages of a write-up that refuses what the reader accepted.
std::string QuotedPiece(std::string_view text, Span piece);

}  // namespace morvela::equation
