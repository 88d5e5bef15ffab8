/*
 * Judges the lines of the quadratic route: the coefficients, the discriminant D or D₁ and its
 * sign, and Vieta's sum and product. WithCoefficients lays the task's a, b, c and k = b/2 under
 * the letters the pupil has recorded. Once JudgeCoefficients or JudgeNamedChain records a value,
 * later lines are checked against the pupil's own numbers. JudgeCoefficients and JudgeVieta judge
 * nothing when the task gives no quadratic.
 */
#include "judge_state.h"
#include "solver/check_texts.h"
#include "solver/texts.h"

namespace morvela::check {
namespace {

using algebra::Polynomial;
using texts::Fill;

// Only a letter recorded with a rational value counts; its p is returned.
std::optional<BigRational> RationalLetter(const Letters& letters, const std::string& name) {
    const auto found = letters.find(name);
    if (found == letters.end() || !found->second.IsRational()) {
        return std::nullopt;
    }
    return found->second.p;
}

}  // namespace

// try_emplace keeps a letter already recorded, so the pupil's own a, b, c or k, even if wrong, win
// over the task's. For 2x² + 6x − 1, k is 3.
Letters WithCoefficients(const JudgeState& state) {
    Letters letters = state.letters;
    if (state.quadratic) {
        letters.try_emplace("a", Rational(state.quadratic->a));
        letters.try_emplace("b", Rational(state.quadratic->b));
        letters.try_emplace("c", Rational(state.quadratic->c));
        letters.try_emplace("k", Rational(state.quadratic->b / 2));
    }
    return letters;
}

Judged JudgeCoefficients(JudgeState& state, const PupilLine& line) {
    if (!state.quadratic) {
        return {};
    }
    const Quadratic& q = *state.quadratic;
    Judged judged{Mark::Right, {}};
    for (const NamedLinks& item : line.items) {
        const ChainValues chain = WorkChain(item, WithCoefficients(state));
        // Any name other than a, b or c is checked as k = b/2.
        const BigRational expected = item.name == "a"   ? q.a
                                     : item.name == "b" ? q.b
                                     : item.name == "c" ? q.c
                                                        : q.b / 2;
        // Only the first fault in the line is kept. A chain with several values, or none, is not
        // compared.
        if (!chain.reasons.empty() && judged.mark == Mark::Right) {
            judged = Judged{Mark::Wrong, chain.reasons};
        } else if (chain.values.size() == 1 && !(chain.values.front() == Rational(expected)) &&
                   judged.mark == Mark::Right) {
            judged = Judged{Mark::Wrong,
                            {Fill(texts::kCoefficientWrong,
                                  {item.name, q.text, ValueText(Rational(expected))})}};
        }
        // Every item is recorded, right or wrong, and the next item in the same line sees it.
        Record(state.letters, item.name, chain.values);
    }
    return judged;
}

Judged JudgeNamedChain(JudgeState& state, const PupilLine& line) {
    const NamedLinks& item = line.items.front();
    const Letters letters = WithCoefficients(state);
    const ChainValues chain = WorkChain(item, letters);
    // Recorded before judging, so a wrong D still feeds later lines.
    Record(state.letters, item.name, chain.values);
    if (!chain.reasons.empty()) {
        return Judged{Mark::Wrong, chain.reasons};
    }
    const auto a = RationalLetter(letters, "a");
    const auto b = RationalLetter(letters, "b");
    const auto c = RationalLetter(letters, "c");
    // Without a quadratic, without rational a, b and c, or without exactly one value, a chain that
    // has values is let stand as right. An empty chain is not judged.
    if (!state.quadratic || !a || !b || !c || chain.values.size() != 1) {
        return chain.values.empty() ? Judged{} : Judged{Mark::Right, {}};
    }
    const BigRational k = RationalLetter(letters, "k").value_or(*b / 2);
    // The coefficients come from the letters, so after a slip in a coefficient, D is expected for
    // the pupil's values. For a = 1, b = −6, c = 5: D = 36 − 20 = 16, and with k = −3, D₁ = 9 − 5
    // = 4. Any name other than D is taken as D₁.
    const BigRational expected =
        item.name == "D" ? BigRational(*b * *b - 4 * *a * *c) : BigRational(k * k - *a * *c);
    if (chain.values.front() == Rational(expected)) {
        return Judged{Mark::Right, {}};
    }
    const std::string shown = item.name == "D" ? "D" : "D₁";
    return Judged{Mark::Wrong,
                  {Fill(texts::kDiscriminantWrong,
                        {shown, state.quadratic->text, ValueText(Rational(expected))})}};
}

Judged JudgeDiscriminantSign(JudgeState& state, const PupilLine& line) {
    const std::string& name = line.items.front().name;
    const Letters letters = WithCoefficients(state);
    // The pupil's recorded value comes first. Only without it is D, or D₁ = b²/4 − ac, worked out
    // from the task.
    std::optional<BigRational> d = RationalLetter(letters, name);
    if (!d && state.quadratic) {
        const Quadratic& q = *state.quadratic;
        d = name == "D" ? BigRational(q.b * q.b - 4 * q.a * q.c)
                        : BigRational(q.b * q.b / 4 - q.a * q.c);
    }
    if (!d) {
        return {};
    }
    // Only a comparison with 0 by >, < or = is accepted; ≥, ≤ or a comparison with another number
    // is marked wrong.
    if (line.body != "0" || line.sign == equation::Relation::GreaterOrEqual ||
        line.sign == equation::Relation::LessOrEqual) {
        return Judged{Mark::Wrong, {std::string(texts::kRootsCountWrong)}};
    }
    const int sign = d->sign();
    const int claimed = line.sign == equation::Relation::Greater ? 1
                        : line.sign == equation::Relation::Less  ? -1
                                                                 : 0;
    const std::string shown = name == "D" ? "D" : "D₁";
    if (sign != claimed) {
        return Judged{Mark::Wrong,
                      {Fill(texts::kDiscriminantSignWrong, {shown, ValueText(Rational(*d))})}};
    }
    // D > 0 means two roots, D = 0 one, and D < 0 none. A negative claimedRootCount skips this
    // check.
    const int count = sign > 0 ? 2 : sign == 0 ? 1 : 0;
    if (line.claimedRootCount >= 0 && line.claimedRootCount != count) {
        return Judged{Mark::Wrong, {std::string(texts::kRootsCountWrong)}};
    }
    return Judged{Mark::Right, {}};
}

Judged JudgeVieta(JudgeState& state, const PupilLine& line) {
    if (!state.quadratic) {
        return {};
    }
    const Quadratic& q = *state.quadratic;
    // These come from the task's quadratic, not the pupil's letters; for x² − 5x + 6 the sum is 5
    // and the product 6. An item not named sum is taken as the product, and the first fault ends
    // the line.
    const BigRational sum = -q.b / q.a;
    const BigRational product = q.c / q.a;
    for (const NamedLinks& item : line.items) {
        const ChainValues chain = WorkChain(item, WithCoefficients(state));
        if (!chain.reasons.empty()) {
            return Judged{Mark::Wrong, chain.reasons};
        }
        const BigRational& expected = item.name == "sum" ? sum : product;
        if (chain.values.size() == 1 && !(chain.values.front() == Rational(expected))) {
            return Judged{Mark::Wrong,
                          {Fill(texts::kVietaWrong,
                                {ValueText(Rational(sum)), ValueText(Rational(product))})}};
        }
    }
    return Judged{Mark::Right, {}};
}

}  // namespace morvela::check
