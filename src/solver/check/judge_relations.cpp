/*
 * Judges a pupil's equation or inequality line against the step before it and moves the JudgeState
 * on. JudgeRelation reads the line into a Step and sends it on by letter. Steps in the unknown go
 * to JudgeInUnknown and steps in the substitution's letter go to JudgeInSubstitution. A step that
 * is the last equation with x^k replaced starts an inferred substitution. Most verdicts come from
 * Compared, which cuts both steps' sets to the domain and, where they differ, asks EquationReasons
 * or InequalityReasons why. JudgeSubstitution checks a written substitution and stores it for the
 * lines after it.
 */
#include <algorithm>

#include "judge_state.h"
#include "solver/check_texts.h"
#include "solver/texts.h"

namespace morvela::check {
namespace {

using algebra::Polynomial;
using algebra::RationalFunction;
using texts::Fill;

// The λ with q = λ · p, if there is one.
std::optional<BigRational> Ratio(const Polynomial& q, const Polynomial& p) {
    // Zero polynomials and unequal degrees are never multiples. Otherwise λ can only be the ratio
    // of the leading coefficients, and scaling p by it must give q exactly. For q = 2x² + 4 and p
    // = x² + 2, λ = 2 and the check passes; for q = 2x² + 5 it fails.
    if (p.IsZero() || q.IsZero() || p.Degree() != q.Degree()) {
        return std::nullopt;
    }
    const BigRational lambda = q.Leading() / p.Leading();
    if (p.Scaled(lambda) == q) {
        return lambda;
    }
    return std::nullopt;
}

// The λ with g = λ · f for two sides' values brought to one side.
std::optional<BigRational> ValueRatio(const RationalFunction& g, const RationalFunction& f) {
    // With g = gn/gd and f = fn/fd, g = λ·f holds exactly when gn·fd = λ·fn·gd, so the cross
    // products are compared as polynomials.
    return Ratio(g.Numerator() * f.Denominator(), f.Numerator() * g.Denominator());
}

bool Flipped(Rel a, Rel b) {
    // A relation that equals its own mirror never counts as flipped.
    return Mirrored(a) == b && a != b;
}

// A term of the step before moved to the other side with its sign kept: the new difference is
// the right one plus or minus twice that term.
std::optional<std::string> MovedWithoutSign(const Step& before, const Step& now) {
    if (!before.value || !now.value || !before.value->IsPolynomial() ||
        !now.value->IsPolynomial()) {
        return std::nullopt;
    }
    const Polynomial& right = before.value->Numerator();
    const Polynomial& wrote = now.value->Numerator();
    // Each term of either side of the step before is tried as the one that was moved.
    std::vector<equation::Monomial> terms = before.left;
    terms.insert(terms.end(), before.right.begin(), before.right.end());
    for (const equation::Monomial& m : terms) {
        // Moving a left term m across without changing its sign turns left − right into the old
        // difference − 2m; moving a right term gives + 2m. Ratio also accepts sides that were
        // scaled or swapped. «x + 3 = 5» has x − 2, and «x = 5 + 3» has x − 8 = (x − 2) − 2·3, so
        // the term 3 is reported.
        const Polynomial twice = Polynomial::Term(m.coefficient * 2, m.power);
        for (const Polynomial& candidate : {right + twice, right - twice}) {
            if (!candidate.IsZero() && Ratio(wrote, candidate)) {
                return PolynomialText(Polynomial::Term(m.coefficient, m.power), before.letter);
            }
        }
    }
    return std::nullopt;
}

// The factor both sides were divided by, when the new equation is the old one without it.
std::optional<Polynomial> DividedFactor(const Step& before, const Step& now) {
    if (!before.value || !now.value || !before.value->IsPolynomial() ||
        !now.value->IsPolynomial()) {
        return std::nullopt;
    }
    const Polynomial& p = before.value->Numerator();
    const Polynomial& q = now.value->Numerator();
    // The new equation must have a lower degree and divide the old one exactly; the quotient is
    // what was cancelled. For «x² − 3x = 0» then «2x − 6 = 0», the quotient x/2 is made monic,
    // giving x.
    if (q.IsZero() || q.Degree() >= p.Degree()) {
        return std::nullopt;
    }
    const algebra::Division d = algebra::Divide(p, q);
    if (!d.remainder.IsZero()) {
        return std::nullopt;
    }
    return d.quotient.Monic();
}

// Keeps the differing points, not the gaps, that have the given inFirst flag. EquationReasons
// reads inFirst true as roots the new step lost and false as roots it gained.
std::vector<Place> Only(const std::vector<Place>& places, bool inFirst) {
    std::vector<Place> out;
    std::copy_if(places.begin(), places.end(), std::back_inserter(out),
                 [&](const Place& p) { return !p.gap && p.inFirst == inFirst; });
    return out;
}

std::vector<std::string> EquationReasons(const Step& before, const Step& now,
                                         const std::vector<Place>& differences) {
    std::vector<std::string> reasons;
    const std::vector<Place> lost = Only(differences, true);
    const std::vector<Place> gained = Only(differences, false);
    const std::string& letter = now.letter;
    // Lost and gained roots each get a reason; after them comes at most one explanation, tried in
    // order.
    if (!lost.empty()) {
        reasons.push_back(Fill(lost.size() == 1 ? texts::kLostRoot : texts::kLostRoots,
                               {PlacesText(letter, lost)}));
    }
    if (!gained.empty()) {
        reasons.push_back(Fill(gained.size() == 1 ? texts::kGainedRoot : texts::kGainedRoots,
                               {PlacesText(letter, gained)}));
    }
    if (const auto moved = MovedWithoutSign(before, now)) {
        reasons.push_back(Fill(texts::kSignNotChanged, {*moved}));
    } else if (const auto factor = DividedFactor(before, now); factor && !lost.empty()) {
        const std::string text = PolynomialText(*factor, letter);
        // A factor that prints as the letter itself, as in the x/2 case, gets the text for
        // dividing by the unknown.
        reasons.push_back(text == letter ? Fill(texts::kDividedByUnknown, {text})
                                         : Fill(texts::kDividedByFactor, {text, letter}));
    } else if (lost.empty() && gained.empty()) {
        reasons.emplace_back(texts::kNotEquivalentEquation);
    }
    return reasons;
}

std::vector<std::string> InequalityReasons(const Step& before, const Step& now,
                                           const std::vector<Place>& differences) {
    // If both sides were multiplied by a number λ, its sign says whether the relation had to turn.
    // For «−2x < 4» then «x < −2», the differences −2x − 4 and x + 2 give λ = −1/2, and keeping
    // «<» is a missed turn.
    if (before.value && now.value) {
        if (const auto lambda = ValueRatio(*now.value, *before.value)) {
            if (*lambda < 0 && !Flipped(before.rel, now.rel)) {
                return {std::string(texts::kInequalityTurnMissed)};
            }
            if (*lambda > 0 && Flipped(before.rel, now.rel)) {
                return {std::string(texts::kInequalityTurnedWrongly)};
            }
        }
    }
    if (const auto moved = MovedWithoutSign(before, now)) {
        return {Fill(texts::kSignNotChanged, {*moved})};
    }
    // When every difference is a single point and none is a gap, only endpoints went in or out, as
    // between x < 3 and x ≤ 3.
    const bool onlyPoints =
        std::none_of(differences.begin(), differences.end(), [](const Place& p) { return p.gap; });
    if (onlyPoints) {
        return {std::string(texts::kStrictnessChanged)};
    }
    return {std::string(texts::kNotEquivalentInequality)};
}

// False only for two polynomial equations of one degree that are not multiples of each other.
bool SameUpToANumber(const Step& before, const Step& now) {
    // Without one polynomial value on each side there is nothing to compare, so the pair passes.
    if (!before.value || !now.value || before.disjunction || now.disjunction ||
        !before.value->IsPolynomial() || !now.value->IsPolynomial()) {
        return true;
    }
    const Polynomial& p = before.value->Numerator();
    const Polynomial& q = now.value->Numerator();
    // Different degrees and constants are left to the set comparison. For «x² + 2 = 0» then «x² =
    // −3», λ = 1 but x² + 2 ≠ x² + 3, so this returns false.
    if (p.Degree() != q.Degree() || p.Degree() < 1) {
        return true;
    }
    return Ratio(q, p).has_value();
}

Judged Compared(const Step& before, const Step& now, const TruthSet& domain) {
    // Both sets are cut to the domain first, so roots gained or lost only outside it do not count.
    const std::vector<Place> differences =
        Differences(Both(before.set, domain), Both(now.set, domain));
    if (differences.empty()) {
        // Equations of one degree with the same roots are multiples of each other, unless a
        // number slipped: «x² + 2 = 0», then «x² = −3».
        if (!before.inequality && !now.inequality && !SameUpToANumber(before, now)) {
            return Judged{Mark::Wrong, {std::string(texts::kTransformationSlip)}};
        }
        return Judged{Mark::Right, {}};
    }
    // An inequality on either side is enough to use the inequality reasons.
    if (before.inequality || now.inequality) {
        return Judged{Mark::Wrong, InequalityReasons(before, now, differences)};
    }
    return Judged{Mark::Wrong, EquationReasons(before, now, differences)};
}

void ClaimChecked(Judged& judged, const PupilLine& line, const Step& step) {
    // Only a line that claims no roots is checked. If the step's set still has points, the mark
    // turns Wrong and a reason is added after any already there.
    if (!line.claimsNoRoots) {
        return;
    }
    const PointList points = PointsOf(step.set);
    if (!points.points.empty()) {
        judged.mark = Mark::Wrong;
        judged.reasons.push_back(
            Fill(texts::kClaimedNoRootsButHas, {PlacesText(step.letter, points.points)}));
    }
}

// «g(x) = v» with v one of the values found for the substitution's letter (or no such form).
bool OfAFoundValue(const JudgeState& state, const Step& step) {
    const Substitution& sub = *state.substitution;
    // A step that is not a polynomial, differs in degree from g, or keeps a term of degree ≥ 1
    // after λ·g is taken away passes, since only «g(x) = v» is checked.
    if (!step.value || !step.value->IsPolynomial()) {
        return true;
    }
    const Polynomial& p = step.value->Numerator();
    const auto lambda =
        p.Degree() == sub.g.Degree() ? std::optional(p.Leading() / sub.g.Leading()) : std::nullopt;
    if (!lambda) {
        return true;
    }
    const Polynomial rest = p - sub.g.Scaled(*lambda);
    if (rest.Degree() >= 1) {
        return true;  // not of the form g(x) = v
    }
    // From p = λ·g + rest₀ = 0 it follows that g = −rest₀/λ. For g = x² and «x² = 1»: λ = 1, rest
    // = −1, so v = 1.
    const BigRational v = -rest[0] / *lambda;
    for (const auto& [name, value] : state.letters) {
        // Named values are matched by the first character of their name, so t1 and t2 both count
        // for t.
        if (name.substr(0, 1) == sub.letter && value == Rational(v)) {
            return true;
        }
    }
    return false;
}

Judged JudgeInUnknown(JudgeState& state, const Step& step) {
    // The checks run in order, and each one that applies returns before the general comparison
    // below.
    const Step& before = state.last ? *state.last : state.task;
    // «x² − 9 = (x − 3)(x + 3)»: an identity, true for every x, written on the way.
    if (step.value && step.value->Numerator().IsZero() && !step.disjunction) {
        return Judged{Mark::Right, {}};
    }
    // «Найдём нули функции: …» under an inequality, and the steps that solve that equation.
    if (!step.inequality && before.inequality) {
        const bool zeros = before.value && before.value->IsPolynomial()
                               ? Differences(step.set, ZerosOf(before)).empty()
                               : Within(step.set, ZerosOf(before));
        // The zeros are stored even when wrong, so the next zeros equation is compared with what
        // was written.
        state.zeros = step;
        state.quadratic = QuadraticOf(step);
        if (zeros) {
            return Judged{Mark::Right, {}};
        }
        return Judged{Mark::Wrong,
                      {Fill(texts::kZerosNotOfInequality,
                            {PolynomialText(before.value ? before.value->Numerator() : Polynomial(),
                                            step.letter)})}};
    }
    // Later equations while the task is an inequality are compared with the previous zeros
    // equation over all numbers, and last is left untouched.
    if (!step.inequality && state.zeros && state.task.inequality) {
        Judged judged = Compared(*state.zeros, step, Everything());
        state.zeros = step;
        state.quadratic = QuadraticOf(step);
        return judged;
    }
    // The substitution undone: «x² = 1» for t₁ = 1, its roots some of the whole's.
    if (state.substitution && !step.inequality) {
        // A case must have its roots within the expected whole on the domain and, through
        // OfAFoundValue, match a value found for the letter.
        const bool within =
            Within(Both(step.set, state.domain), Both(ExpectedWhole(state), state.domain)) &&
            OfAFoundValue(state, step);
        state.last = step;
        state.quadratic = QuadraticOf(step);
        if (within) {
            return Judged{Mark::Right, {}};
        }
        return Judged{Mark::Wrong, {std::string(texts::kCaseNotOfEquation)}};
    }
    // A case of «… или …»: its roots are some of the whole's.
    if (state.splitting && !step.inequality &&
        Within(Both(step.set, state.domain), Both(ExpectedWhole(state), state.domain))) {
        state.last = step;
        state.quadratic = QuadraticOf(step);
        return Judged{Mark::Right, {}};
    }
    // This is a new whole step. Found roots are dropped, whole and last move to it, and any
    // substitution ends. Later steps in the old letter then go to PowerSubstitution or are not
    // judged.
    Judged judged = Compared(before, step, state.domain);
    state.found.clear();
    state.last = step;
    state.whole = step;
    // splitting follows «или», so the cases that come next are judged against this step.
    state.splitting = step.disjunction;
    state.substitution.reset();
    state.lastSub.reset();
    state.quadratic = QuadraticOf(step);
    return judged;
}

Judged JudgeInSubstitution(JudgeState& state, const Step& step) {
    const Substitution& sub = *state.substitution;
    Judged judged;
    // The first equation in the letter is mapped back through g and compared with the unknown's
    // set at the time of the substitution. With g = x², t ∈ {1, 4} gives x ∈ {±1, ±2}, the same
    // roots as «x⁴ − 5x² + 4 = 0».
    if (!state.lastSub) {
        const TruthSet back = ComposedSet(step.set, sub.g);
        const bool same =
            Differences(Both(back, state.domain), Both(sub.before, state.domain)).empty();
        judged = same ? Judged{Mark::Right, {}}
                      : Judged{Mark::Wrong, {std::string(texts::kNotEquivalentEquation)}};
    } else {
        // Later equations in the letter are compared with the previous one over all numbers,
        // because the domain belongs to the unknown.
        judged = Compared(*state.lastSub, step, Everything());
    }
    // lastSub moves on even after a wrong step.
    state.lastSub = step;
    state.quadratic = QuadraticOf(step);
    return judged;
}

// The substitution x^k = t that turns the last equation in the unknown into `step`'s, when one
// does: P(x) a multiple of Q(x^k).
std::optional<Substitution> PowerSubstitution(const JudgeState& state, const Step& step) {
    const Step& before = state.last ? *state.last : state.task;
    if (!step.value || !before.value || !step.value->IsPolynomial() ||
        !before.value->IsPolynomial() || step.inequality || before.inequality) {
        return std::nullopt;
    }
    const Polynomial& p = before.value->Numerator();
    const Polynomial& q = step.value->Numerator();
    // Q must have a lower degree that divides P's degree; an equal degree gives no substitution.
    if (q.Degree() < 1 || p.Degree() <= q.Degree() || p.Degree() % q.Degree() != 0) {
        return std::nullopt;
    }
    // Only g = x^k with k = deg P / deg Q is tried. For «x⁴ − 5x² + 4 = 0» then «t² − 5t + 4 = 0»,
    // k = 4/2 = 2 and Q(x²) is P itself, with ratio 1.
    const int k = p.Degree() / q.Degree();
    const Polynomial g = Polynomial::Term(1, k);
    if (!Ratio(Compose(q, g), p)) {
        return std::nullopt;
    }
    Substitution sub;
    sub.letter = step.letter;
    sub.g = g;
    sub.gText = PolynomialText(g, state.unknown);
    sub.before = before.set;
    return sub;
}

}  // namespace

// The zeros of an inequality's function: the numerator's and the denominator's roots.
TruthSet ZerosOf(const Step& inequality) {
    // A step with no single value, as with «… или …», gives all numbers. The product is zero where
    // either part is, so «(x − 1)/(x + 2) ≥ 0» has zeros 1 and −2.
    if (!inequality.value) {
        return Everything();
    }
    return OfCondition(
        PolynomialIs(inequality.value->Numerator() * inequality.value->Denominator(), Rel::Equal));
}

// The unknown's set the answer must match: the last whole step, or what the equations in the
// substitution's letter give back.
TruthSet ExpectedWhole(const JudgeState& state) {
    // When equations in the letter have been written, the last one's set mapped back through g is
    // used. A substitution with none yet falls back to the set it was made on.
    if (state.substitution && state.lastSub) {
        return ComposedSet(state.lastSub->set, state.substitution->g);
    }
    if (state.substitution) {
        return state.substitution->before;
    }
    return state.whole ? state.whole->set : state.task.set;
}

Judged CompareSteps(const Step& before, const Step& now, const TruthSet& domain) {
    return Compared(before, now, domain);
}

// Only g = c·x^(2k) with c > 0 and no other terms calls for a condition, and it must read exactly
// «t ≥ 0» in the letter. Any other g accepts every condition.
bool ConditionFits(const Substitution& sub, const std::string& condition) {
    // «t ≥ 0» for t = c·x²ᵏ, c > 0: the condition an even power gives.
    const bool evenPower = sub.g.Degree() % 2 == 0 && sub.g.Leading() > 0 &&
                           sub.g == Polynomial::Term(sub.g.Leading(), sub.g.Degree());
    return !evenPower || condition == sub.letter + " ≥ 0";
}

Judged JudgeStep(JudgeState& state, const Step& step) {
    return JudgeInUnknown(state, step);
}

Judged JudgeRelation(JudgeState& state, const PupilLine& line) {
    // An unreadable line returns a default Judged, which is NotJudged.
    const std::optional<Step> step = StepOf(line.readings);
    if (!step) {
        return {};
    }
    // The first item's chain is worked with no letters, and a broken link decides the line before
    // the relation is compared.
    if (!line.items.empty()) {
        const ChainValues chain = WorkChain(line.items.front(), {});
        if (!chain.reasons.empty()) {
            return Judged{Mark::Wrong, chain.reasons};
        }
    }
    Judged judged;
    if (step->letter == state.unknown) {
        judged = JudgeInUnknown(state, *step);
    } else if (state.substitution && step->letter == state.substitution->letter) {
        judged = JudgeInSubstitution(state, *step);
    } else if (auto inferred = PowerSubstitution(state, *step)) {
        // «t² − 5t + 4 = 0» after «x⁴ − 5x² + 4 = 0», with no «Пусть x² = t» written.
        state.substitution = std::move(inferred);
        state.lastSub.reset();
        state.splitting = false;
        judged = JudgeInSubstitution(state, *step);
    } else {
        // A letter that is neither the unknown nor the substitution's leaves the line not judged.
        return {};
    }
    ClaimChecked(judged, line, *step);
    return judged;
}

Judged JudgeSubstitution(JudgeState& state, const PupilLine& line) {
    const equation::Reading& reading = line.readings.front();
    const Step before = state.last ? *state.last : state.task;
    Substitution sub;
    sub.letter = line.substitutionLetter;
    // g is the reading's difference, taken as what the letter stands for.
    sub.g = reading.difference;
    sub.gText = PolynomialText(sub.g, state.unknown);
    sub.before = before.set;
    Judged judged{Mark::Right, {}};
    // A fractional or constant g leaves the line not judged, and the state is not changed.
    if (reading.fractional() || sub.g.Degree() < 1) {
        return {};
    }
    // The equation must be a polynomial in g: each remainder on dividing by g a number.
    if (before.value && before.value->IsPolynomial()) {
        // Dividing by g again and again must leave only constant remainders. x⁴ − 5x² + 4 over x²
        // gives x² − 5 with remainder 4, then 1 with remainder −5, so it fits. x³ + x over x²
        // leaves x, of degree 1, and fails.
        Polynomial rest = before.value->Numerator();
        while (rest.Degree() >= 1) {
            const algebra::Division d = algebra::Divide(rest, sub.g);
            if (d.remainder.Degree() >= 1) {
                judged = Judged{Mark::Wrong, {Fill(texts::kSubstitutionDoesNotFit, {sub.letter})}};
                break;
            }
            rest = d.quotient;
        }
    }
    // The condition is checked only when the fit found no fault, so only one reason is given.
    if (!line.body.empty() && !ConditionFits(sub, line.body) && judged.mark == Mark::Right) {
        judged =
            Judged{Mark::Wrong, {Fill(texts::kSubstitutionCondition, {sub.letter, sub.gText})}};
    }
    // The substitution is stored even when wrong, so the lines after it are judged in its letter.
    state.substitution = sub;
    state.lastSub.reset();
    state.splitting = false;
    return judged;
}

}  // namespace morvela::check
