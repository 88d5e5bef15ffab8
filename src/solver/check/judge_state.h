// What the judge of a solution knows as it goes down the lines: the task and its domain, the
// pupil's last equation or inequality in each letter, the substitution, the quadratic the
// coefficients and D belong to, and the values the pupil has named. Each kind of line is judged by
// its own function against this state; the functions return the line's mark and reasons and
// move the state on to what the pupil wrote, right or wrong, so that later lines are judged given
// an earlier slip.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "line_reading.h"
#include "solver/algebra/rational_function.h"
#include "solver/check/check.h"
#include "truth_set.h"
#include "value_expr.h"

namespace morvela::check {

// One equation or inequality of the pupil's, or several joined by «или», in one letter.
struct Step {
    std::string letter;
    TruthSet set;                                    // without the task's domain
    std::optional<algebra::RationalFunction> value;  // left − right, for a single relation
    Rel rel = Rel::Equal;
    bool disjunction = false;
    bool inequality = false;
    std::string text;                             // as the exercise book writes it
    std::vector<equation::Monomial> left, right;  // the sides' terms, brackets opened
};

struct Quadratic {
    BigRational a, b, c;
    std::string text;  // «x² − 5x + 6 = 0»
};

struct Substitution {
    std::string letter;
    algebra::Polynomial g;  // the letter stands for g(unknown)
    std::string gText;
    TruthSet before;  // the unknown's set when the substitution was made
};

struct Judged {
    Mark mark = Mark::NotJudged;
    std::vector<std::string> reasons;
};

struct JudgeState {
    std::string unknown;
    TruthSet domain;
    std::vector<equation::WrittenDenominator> denominators;
    Step task;
    std::optional<Step> last;     // the last relation in the unknown (an inequality's main line)
    std::optional<Step> whole;    // the last relation the answer must match (not a case)
    std::optional<Step> zeros;    // an inequality's «нули функции» equation
    std::optional<Step> lastSub;  // the last relation in the substitution's letter
    std::optional<Substitution> substitution;
    bool splitting = false;  // the last whole step was «… или …», or the substitution is undone
    std::optional<Quadratic> quadratic;
    Letters letters;  // a, b, c, k, D, D1, x1, … as the pupil gave them
    bool answered = false;
    bool erred = false;            // some line so far was wrong
    std::vector<QuadValue> found;  // the roots the pupil has named since the last equation
};

// A step of a reading; none when it cannot be worked out (a division by a zero polynomial).
std::optional<Step> StepOf(const std::vector<equation::Reading>& readings);
// The step of a set in `letter` with `value` rel 0.
Rel RelOf(equation::Relation relation);
std::string PolynomialText(const algebra::Polynomial& p, std::string_view letter);
// p(g(x)).
algebra::Polynomial Compose(const algebra::Polynomial& p, const algebra::Polynomial& g);
TruthSet ComposedSet(const TruthSet& set, const algebra::Polynomial& g);
// The equation's quadratic when it is one equation of degree two.
std::optional<Quadratic> QuadraticOf(const Step& step);
std::string RootText(std::string_view letter, const QuadValue& v);
std::string PlacesText(std::string_view letter, const std::vector<Place>& places);

// The unknown's set the answer must match: the last whole step, or what the equations in the
// substitution's letter give back.
TruthSet ExpectedWhole(const JudgeState& state);
// A step in the unknown judged against the one before, as a line of its own would be.
Judged JudgeStep(JudgeState& state, const Step& step);
// The two steps' sets compared on the domain, with the reasons where they differ.
Judged CompareSteps(const Step& before, const Step& now, const TruthSet& domain);
// The zeros of an inequality's function: its numerator's and denominator's roots.
TruthSet ZerosOf(const Step& inequality);
// Whether a condition written for the substitution's letter («t ≥ 0») is the one it has.
bool ConditionFits(const Substitution& sub, const std::string& condition);
// The values a line names kept under their names; «x₁,₂» names two.
void Record(Letters& letters, const std::string& name, const std::vector<QuadValue>& values);
// a, b, c (and k) as the pupil gave them, or else the quadratic's.
Letters WithCoefficients(const JudgeState& state);
// Whether v is in the set.
bool Contains(const TruthSet& set, const QuadValue& v);

Judged JudgeRelation(JudgeState& state, const PupilLine& line);
Judged JudgeSubstitution(JudgeState& state, const PupilLine& line);
Judged JudgeRoots(JudgeState& state, const PupilLine& line, std::string_view written);
Judged JudgeRootVerdict(JudgeState& state, const PupilLine& line);
Judged JudgeCoefficients(JudgeState& state, const PupilLine& line);
Judged JudgeNamedChain(JudgeState& state, const PupilLine& line);
Judged JudgeDiscriminantSign(JudgeState& state, const PupilLine& line);
Judged JudgeVieta(JudgeState& state, const PupilLine& line);
Judged JudgeDomain(JudgeState& state, const PupilLine& line);
Judged JudgeAnswer(JudgeState& state, const PupilLine& line);
Judged JudgeValueCheck(const PupilLine& line);

// The links of a chain checked in turn; the reasons for the first one that breaks it. The chain's
// values (two for «±») on success.
struct ChainValues {
    bool worked = false;  // every link has a value
    std::vector<QuadValue> values;
    std::optional<QuadValue> firstDenominator;
    std::vector<std::string> reasons;
};
ChainValues WorkChain(const NamedLinks& named, const Letters& letters);

}  // namespace morvela::check
