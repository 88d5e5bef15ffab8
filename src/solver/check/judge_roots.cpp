/*
 * Judges lines that give values of roots, «x₁ = …», and lines that accept or reject a root.
 * JudgeRoots works each item's chain with the pupil's letters, asks RootTarget for the equation
 * the root must satisfy, and checks membership, adding hints for common formula slips. A lone «x =
 * 5» written after an equation with more roots becomes an equation step instead. A root count that
 * contradicts the discriminant overrides the verdict. JudgeRootVerdict checks verdicts against the
 * substitution's range and the domain. Named values go into state.letters for later chains.
 */
#include "judge_state.h"
#include "solver/check_texts.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::check {
namespace {

using algebra::Polynomial;
using texts::Fill;

// «x1» as the pupil writes it: «x₁».
std::string ShownName(const std::string& key) {
    // Each character after the first is read as a digit and printed as a subscript, so «x1»
    // becomes «x₁».
    std::string out(1, key.front());
    for (std::size_t i = 1; i < key.size(); ++i) {
        out += writeup::SubscriptText(key[i] - '0');
    }
    return out;
}

QuadValue ValueAt(const Polynomial& p, const QuadValue& x) {
    // Uses Horner's scheme from the highest power: x² − 4 at 2 goes 1, then 2, then 2·2 − 4 = 0.
    QuadValue out = Rational(0);
    for (int power = p.Degree(); power >= 0; --power) {
        out = *Add(*Multiply(out, x), Rational(p[power]));
    }
    return out;
}

// The denominator of the task that is zero at v, as written.
std::string VanishingDenominator(const JudgeState& state, const QuadValue& v) {
    // Finds the first written denominator whose zeros polynomial vanishes at v, and returns empty
    // text if none does.
    for (const equation::WrittenDenominator& d : state.denominators) {
        if (Sign(ValueAt(d.zeros, v)) == 0) {
            return writeup::LinearText(
                writeup::Print(writeup::FormulaOf(d.written, state.unknown)));
        }
    }
    return {};
}

// The equation a root belongs to: the last one in its letter; under an inequality, the
// equation of its zeros, written or not.
std::optional<Step> RootTarget(const JudgeState& state, char letter) {
    // A substitution letter uses its last equation; if there is none, the root is not judged.
    if (state.substitution && std::string(1, letter) == state.substitution->letter) {
        return state.lastSub;
    }
    if (state.task.inequality && state.zeros) {
        return state.zeros;
    }
    const Step& last = state.last ? *state.last : state.task;
    // A last inequality with no zeros equation is replaced by a step built here, whose set is the
    // zeros of its function.
    if (last.inequality) {
        Step zeros = last;
        zeros.set = ZerosOf(last);
        zeros.inequality = false;
        return zeros;
    }
    return last;
}

// «x = 5» written after an equation with more roots, as a pupil writes it after dividing by x.
std::optional<Step> EquationOfOneRoot(const JudgeState& state, const PupilLine& line,
                                      const ChainValues& chain, std::string_view written) {
    // Qualifies only one named unknown with one link and one rational value. It does not apply
    // while a disjunction is split outside a substitution, or under an inequality that has no
    // zeros equation yet.
    if (line.items.size() != 1 || line.items.front().name.size() != 1 ||
        line.items.front().links.size() != 1 || chain.values.size() != 1 ||
        !chain.values.front().IsRational() || (state.splitting && !state.substitution) ||
        line.items.front().name != state.unknown || (state.task.inequality && !state.zeros)) {
        return std::nullopt;
    }
    const Step& target = state.task.inequality ? *state.zeros
                         : state.last          ? *state.last
                                               : state.task;
    const PointList points = PointsOf(Both(target.set, state.domain));
    // The equation before must have a finite set of at least two roots on the domain, so that the
    // line drops roots.
    if (!points.finite || points.points.size() < 2) {
        return std::nullopt;
    }
    Step step;
    step.letter = state.unknown;
    // The new step is the polynomial Polynomial::Linear gives for the value, set equal to zero.
    const Polynomial linear = Polynomial::Linear(chain.values.front().p);
    step.value = algebra::RationalFunction(linear);
    step.set = OfCondition(PolynomialIs(linear, Rel::Equal));
    step.text = std::string(written);
    return step;
}

// Two different roots where D = 0, or a root where D < 0, for the quadratic in the roots' letter.
std::optional<Judged> RootCountAgainstD(const JudgeState& state, const PupilLine& line) {
    if (!state.quadratic) {
        return std::nullopt;
    }
    // The values come from the pupil's chains, but D comes from the stored quadratic. For x² − 4x
    // + 4, D = 16 − 16 = 0, and named values 2 and 3 are two different roots.
    std::vector<QuadValue> values;
    for (const NamedLinks& item : line.items) {
        const ChainValues chain = WorkChain(item, WithCoefficients(state));
        values.insert(values.end(), chain.values.begin(), chain.values.end());
    }
    const Quadratic& q = *state.quadratic;
    const BigRational d = q.b * q.b - 4 * q.a * q.c;
    // Only the first two values are compared.
    if (d == 0 && values.size() >= 2 && !(values[0] == values[1])) {
        return Judged{Mark::Wrong, {std::string(texts::kOneRootAtZeroD)}};
    }
    if (d < 0 && !values.empty()) {
        return Judged{Mark::Wrong, {std::string(texts::kNoRootsAtNegativeD)}};
    }
    return std::nullopt;
}

}  // namespace

void Record(Letters& letters, const std::string& name, const std::vector<QuadValue>& values) {
    // A three-character name with two values is the «±» case. The first value is stored under the
    // name's first two characters and the second under its first and third, so «x12» gives x1 and
    // x2. Otherwise the last value is kept, and no values store nothing.
    if (values.size() == 2 && name.size() == 3) {  // «x₁,₂»
        letters[name.substr(0, 2)] = values[0];
        letters[name.substr(0, 1) + name.substr(2, 1)] = values[1];
    } else if (!values.empty()) {
        letters[name] = values.back();
    }
}

Judged JudgeRoots(JudgeState& state, const PupilLine& line, std::string_view written) {
    // This is counted before any value is recorded; when it is present, it replaces the verdict at
    // the end.
    const std::optional<Judged> counted = RootCountAgainstD(state, line);
    Judged judged{Mark::Right, {}};
    const Letters letters = WithCoefficients(state);
    std::vector<QuadValue> all;
    for (const NamedLinks& item : line.items) {
        const std::optional<Step> target = RootTarget(state, item.name.front());
        const ChainValues chain = WorkChain(item, letters);
        if (!chain.reasons.empty()) {
            judged = Judged{Mark::Wrong, chain.reasons};
        }
        // Without a target or values, the item is recorded but not judged, unless its chain
        // already failed.
        if (!target || chain.values.empty()) {
            if (chain.reasons.empty()) {
                judged.mark = Mark::NotJudged;
            }
            Record(state.letters, item.name, chain.values);
            continue;
        }
        if (auto step = EquationOfOneRoot(state, line, chain, written)) {
            if (state.task.inequality) {
                // The zeros' equation solved as «x = 4»: compared with it, the inequality kept.
                const Judged judged = CompareSteps(*state.zeros, *step, Everything());
                state.zeros = *step;
                return judged;
            }
            if (!state.substitution) {
                return JudgeStep(state, *step);
            }
            // A case of the substitution undone, «x² = 1», solved as «x = 1».
            if (state.last && !state.last->disjunction) {
                Record(state.letters, item.name, chain.values);
                state.found.push_back(chain.values.front());
                return CompareSteps(*state.last, *step, state.domain);
            }
        }
        for (const QuadValue& v : chain.values) {
            // Once the mark is Wrong, later values add no second «not a root» reason.
            if (judged.mark == Mark::Wrong || Contains(Both(target->set, Everything()), v)) {
                continue;
            }
            judged =
                Judged{Mark::Wrong,
                       {Fill(texts::kNotARoot, {RootText(ShownName(item.name), v), target->text})}};
            const auto d = state.quadratic;
            // Two hints are tried. If the first denominator equals a and v/2 is a root, the pupil
            // divided by a instead of 2a: 6 for x² − 5x + 6, whose roots are 2 and 3. If −v is a
            // root, the sign of −b was lost.
            if (d && chain.firstDenominator && *chain.firstDenominator == Rational(d->a) &&
                Contains(target->set, *Divide(v, Rational(2)))) {
                judged.reasons.emplace_back(texts::kFormulaHalfDenominator);
            } else if (d && Contains(target->set, Negate(v))) {
                judged.reasons.emplace_back(texts::kFormulaMinusB);
            }
        }
        all.insert(all.end(), chain.values.begin(), chain.values.end());
        // Only values in the unknown's letter are added to found.
        if (item.name.substr(0, 1) == state.unknown) {
            state.found.insert(state.found.end(), chain.values.begin(), chain.values.end());
        }
        Record(state.letters, item.name, chain.values);
    }
    return counted ? *counted : judged;
}

Judged JudgeRootVerdict(JudgeState& state, const PupilLine& line) {
    const Letters letters = WithCoefficients(state);
    for (const NamedLinks& item : line.items) {
        const ChainValues chain = WorkChain(item, letters);
        // Each item must have exactly one value, or the line is not judged.
        if (chain.values.size() != 1) {
            return {};
        }
        const QuadValue v = chain.values.front();
        const std::string root = RootText(ShownName(item.name), v);
        if (state.substitution && item.name.substr(0, 1) == state.substitution->letter) {
            if (!v.IsRational()) {
                return {};
            }
            if (!line.body.empty() && !ConditionFits(*state.substitution, line.body)) {
                return Judged{Mark::Wrong,
                              {Fill(texts::kSubstitutionCondition,
                                    {state.substitution->letter, state.substitution->gText})}};
            }
            // The value fits when g(x) = v has points. With g = x², t = −4 leaves x² + 4 = 0 with
            // none, so t = −4 must be rejected.
            const Polynomial back = state.substitution->g - Polynomial::Constant(v.p);
            const bool fits = !PointsOf(OfCondition(PolynomialIs(back, Rel::Equal))).points.empty();
            if (line.rejected && fits) {
                return Judged{Mark::Wrong, {Fill(texts::kRejectedButFits, {root})}};
            }
            if (!line.rejected && !fits) {
                return Judged{Mark::Wrong,
                              {Fill(texts::kNotInRange,
                                    {root, state.substitution->gText + " = " + ValueText(v)})}};
            }
            continue;
        }
        // A root of the unknown must first satisfy its equation. After that, rejecting a root in
        // the task's set on the domain is wrong, and so is accepting one outside the domain, which
        // names the denominator that vanishes.
        if (const auto target = RootTarget(state, item.name.front());
            target && !Contains(target->set, v)) {
            return Judged{Mark::Wrong, {Fill(texts::kNotARoot, {root, target->text})}};
        }
        const bool inDomain = Contains(state.domain, v);
        if (line.rejected && Contains(Both(state.task.set, state.domain), v)) {
            return Judged{Mark::Wrong, {Fill(texts::kRejectedButInDomain, {root})}};
        }
        if (!line.rejected && !inDomain) {
            return Judged{
                Mark::Wrong,
                {Fill(texts::kAcceptedButOutside, {root, VanishingDenominator(state, v)})}};
        }
    }
    // Every item passed.
    return Judged{Mark::Right, {}};
}

}  // namespace morvela::check
