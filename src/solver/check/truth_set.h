// The set of real numbers a line of a solution describes, kept as the conditions that define it
// (an equation, an inequality, «x = 0 или x − 5 = 0», «x ∈ (−∞; 1) ∪ [3; +∞)», the domain), and
// two such sets compared exactly: the real line is cut at every point where some condition may
// change, each of those points is an exact real root, and each condition is decided at each point
// and between them. Which lines describe which sets is the judge's business.
#pragma once

#include <string>
#include <vector>

#include "quad_value.h"
#include "solver/algebra/polynomial.h"
#include "solver/algebra/real_roots.h"

namespace morvela::check {

enum class Rel { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

// num/den rel 0 (false where den is 0), or, for a point condition, x rel `point`.
struct Condition {
    algebra::Polynomial num;
    algebra::Polynomial den = algebra::Polynomial::Constant(1);
    Rel rel = Rel::Equal;
    bool isPoint = false;
    QuadValue point;
};

// A union of intersections: {} is the empty set, {{}} every real number.
struct TruthSet {
    std::vector<std::vector<Condition>> any;
};

// The relation with its sides swapped: < for >, ≤ for ≥; = and ≠ themselves.
Rel Mirrored(Rel rel);

// num/den rel 0.
Condition FunctionIs(algebra::Polynomial num, algebra::Polynomial den, Rel rel);
// num rel 0.
Condition PolynomialIs(algebra::Polynomial num, Rel rel);
// x rel v.
Condition PointIs(const QuadValue& v, Rel rel);

TruthSet Everything();
TruthSet Nothing();
TruthSet Both(const TruthSet& a, const TruthSet& b);
TruthSet Either(const TruthSet& a, const TruthSet& b);
TruthSet OfCondition(Condition c);

// A real number where two sets may differ: a point exactly, or a whole open stretch between two
// such points (`gap`, with a rational inside it as its `sample`).
struct Place {
    bool gap = false;
    algebra::RootInterval where;  // a point's isolating interval, or the gap's sample as a point
    algebra::Polynomial source;   // the square-free polynomial the point is a root of
    bool inFirst = false;
    bool inSecond = false;
};

// Every place where the two sets differ, in increasing order; none when they are equal.
std::vector<Place> Differences(const TruthSet& first, const TruthSet& second);

// Every place of the set's own cut of the line, in order (a gap, a point, a gap, …), with
// `inFirst` saying whether it is in the set.
std::vector<Place> AllPlaces(const TruthSet& set);

// Whether every number of `part` is in `whole`.
bool Within(const TruthSet& part, const TruthSet& whole);

// The points of a set that is finite (an equation's roots), ascending; none when it is not
// finite — `finite` says which.
struct PointList {
    bool finite = true;
    std::vector<Place> points;
};
PointList PointsOf(const TruthSet& set);

// The place's number in the exercise book's notation: «−3», «1/2», «1 − √5», or «≈ 0,62».
std::string PlaceText(const Place& place);
// Its value in the checker's numbers when it is rational or a quadratic surd.
std::optional<QuadValue> PlaceValue(const Place& place);

// The number's text in the exercise book's notation: «−2,5» when decimal.
std::string ValueText(const QuadValue& v, bool decimal = false);

}  // namespace morvela::check
