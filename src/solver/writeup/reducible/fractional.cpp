/*
 * Solves an equation with the unknown below a fraction bar, as a pupil does. First the values that
 * each written denominator excludes give the ОДЗ line. The fractions are then cleared, either by
 * the rule of a fraction equal to zero or by multiplying by a common denominator. SolveNamed
 * solves the equation this gives and names its roots, and each root is checked against the
 * excluded values with Same. An equation true for every value ends with an answer that lists only
 * the exceptions.
 */
#include "fractional.h"

#include <algorithm>

#include "common_denominator.h"
#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;

// A constant denominator has no zeros. Otherwise its primitive form is solved with a copy of the
// context whose namer is cleared, so the denominator's roots go through no namer.
std::vector<ExactValue> ZerosOf(const Polynomial& p, const Context& context) {
    if (p.Degree() < 1) {
        return {};
    }
    Context quiet = context;
    quiet.namer = nullptr;
    return SolveWholePolynomial(p.Primitive(), quiet).roots;
}

// The values the denominators as written exclude, each once, in the order they come.
std::vector<ExactValue> Excluded(const equation::Reading& reading, std::string_view text,
                                 const Context& context) {
    std::vector<ExactValue> excluded;
    for (const equation::WrittenDenominator& d : reading.denominators) {
        std::vector<ExactValue> zeros;
        // A denominator the school methods cannot solve becomes a Refusal that quotes that
        // denominator's text and points at its span.
        try {
            zeros = ZerosOf(d.zeros, context);
        } catch (const NotReducible&) {
            throw Refusal{
                texts::Fill(texts::kDenominatorNotSolved,
                            {equation::QuotedPiece(text, d.written.span), context.letter}),
                d.written.span};
        }
        // Repeated zeros are kept once: x − 1 and x² − 1 give 1, then a second 1 that is dropped,
        // then −1, so the list is 1, −1.
        for (ExactValue& zero : zeros) {
            if (std::none_of(excluded.begin(), excluded.end(),
                             [&](const ExactValue& v) { return Same(v, zero); })) {
                excluded.push_back(std::move(zero));
            }
        }
    }
    return excluded;
}

// An empty relation lists the values alone, as after «кроме». Otherwise each value is written as
// «x ≠ v».
Runs ValuesRuns(const std::vector<ExactValue>& values, std::string_view letter,
                std::string_view relation) {
    Runs runs;
    for (const ExactValue& v : values) {
        if (!runs.empty()) {
            Append(runs, Txt(", "));
        }
        Append(runs, relation.empty() ? Print(v.written)
                                      : Chain({math::Letter(letter), v.written}, relation));
    }
    return runs;
}

Line DomainLine(const std::vector<ExactValue>& excluded, std::string_view letter) {
    if (excluded.empty()) {
        return StepLine(Txt(texts::Fill(texts::kDomainEveryNumber, {letter})));
    }
    Runs runs = Txt(texts::kDomain);
    Append(runs, ValuesRuns(excluded, letter, " \u2260 "));
    return StepLine(std::move(runs));
}

// «Умножим обе части уравнения на …: …», with «Общий знаменатель: …» before it.
std::vector<Line> MultiplyLines(const CommonDenominator& common, const equation::Reading& cleared,
                                std::string_view letter) {
    std::vector<Line> lines;
    Runs multiply;
    // When the common denominator is 1, neither the common denominator line nor the «multiply by»
    // phrase is written, and only the cleared equation remains. A sum is bracketed so that the
    // multiplier covers all of its terms.
    if (!common.one) {
        Runs runs = Txt(texts::kCommonDenominator);
        Append(runs, Print(common.written));
        lines.push_back(StepLine(std::move(runs)));
        multiply = Txt(texts::kMultiplyBothSidesBy);
        const bool sum = common.written.kind == math::Expr::Kind::Sum;
        Append(multiply, Print(sum ? math::Bracketed(common.written) : common.written));
        Append(multiply, Txt(": "));
    }
    Append(multiply, EquationRunsOf(cleared.equation, letter));
    lines.push_back(StepLine(std::move(multiply)));
    return lines;
}

// «Ответ: x — любое число, кроме 1, 2» for an equation true for every x of its ОДЗ.
Line EveryValueAnswer(const std::vector<ExactValue>& excluded, std::string_view letter) {
    Runs answer = excluded.empty() ? Txt(texts::Fill(texts::kAnswerAnyNumber, {letter}))
                                   : Txt(texts::Fill(texts::kAnswerAnyNumberExcept, {letter}));
    if (!excluded.empty()) {
        Append(answer, ValuesRuns(excluded, letter, ""));
    }
    return {LineRole::Answer, std::move(answer)};
}

// The numerator of «N/D = 0» or «0 = N/D», one fraction with the unknown below its bar and none
// inside it: solved by the rule of a fraction equal to zero instead of a common denominator.
const Node* ZeroFractionNumerator(const equation::Equation& equation) {
    // The left side is tried as the fraction first, then the right. The fraction needs the unknown
    // in its denominator and no nested fraction in either part.
    for (const auto& [fraction, zero] :
         {std::pair{&equation.left, &equation.right}, std::pair{&equation.right, &equation.left}}) {
        const Node& quotient = Inside(*fraction);
        if (IsZeroNumber(*zero) && quotient.kind == NodeKind::Divide &&
            equation::ContainsUnknown(quotient.operands[1]) && !HasFraction(quotient.operands[0]) &&
            !HasFraction(quotient.operands[1])) {
            return &Inside(quotient.operands[0]);
        }
    }
    return nullptr;
}

// «Общий знаменатель: …» and «Умножим обе части уравнения на …» with the equation they give, or
// for a fraction equal to zero, the rule and its numerator equal to zero.
std::pair<std::vector<Line>, equation::Reading> ClearedLines(const equation::Reading& reading,
                                                             const Context& context) {
    const std::string_view letter = context.letter;
    if (const Node* numerator = ZeroFractionNumerator(reading.equation)) {
        equation::Equation zero{*numerator, equation::ValueNode(0)};
        equation::Reading cleared = ReadAgain(zero, context);
        Runs rule = Txt(texts::kFractionIsZero);
        Append(rule, EquationRunsOf(cleared.equation, letter));
        return {{StepLine(std::move(rule))}, std::move(cleared)};
    }
    const CommonDenominator common = OverCommonDenominator(reading.equation, letter);
    equation::Reading cleared = ReadAgain(common.multiplied, context);
    // The lines that take the denominators apart into factors come before the common denominator
    // line.
    std::vector<Line> lines = common.lines;
    for (Line& line : MultiplyLines(common, cleared, letter)) {
        lines.push_back(std::move(line));
    }
    return {std::move(lines), std::move(cleared)};
}

}  // namespace

// One line is written per root, in the order of named.roots. Names come from the full set of
// roots, so a root that is dropped keeps its name, for example x₂.
std::vector<ExactValue> CheckedAgainstDomain(const Named& named,
                                             const std::function<bool(const ExactValue&)>& in,
                                             std::vector<Line>& lines) {
    std::vector<ExactValue> kept;
    for (const ExactValue& root : named.roots.Values()) {
        const bool inDomain = in(root);
        Runs runs = Chain({math::Letter(named.roots.NameOf(root)), root.written});
        Append(runs, Txt(inDomain ? texts::kInDomain : texts::kNotInDomain));
        lines.push_back(StepLine(std::move(runs)));
        if (inDomain) {
            kept.push_back(root);
        }
    }
    return kept;
}

FractionalSolution SolveFractional(const equation::Reading& reading, std::string_view text,
                                   const Context& context) {
    const std::string_view letter = context.letter;
    FractionalSolution out;
    const std::vector<ExactValue> excluded = Excluded(reading, text, context);
    out.lines.push_back(DomainLine(excluded, letter));
    auto [clearedLines, cleared] = ClearedLines(reading, context);
    Named named = SolveNamed(cleared, context);
    for (std::vector<Line>* part : {&clearedLines, &named.solved.lines}) {
        for (Line& line : *part) {
            out.lines.push_back(std::move(line));
        }
    }
    // A root is kept unless it is Same as an excluded value.
    const std::vector<ExactValue> kept = CheckedAgainstDomain(
        named,
        [&](const ExactValue& root) {
            return std::none_of(excluded.begin(), excluded.end(),
                                [&](const ExactValue& v) { return Same(v, root); });
        },
        out.lines);
    // An equation true for every value ignores the kept roots, and its answer lists the excluded
    // values instead.
    if (named.solved.everyValue) {
        out.lines.push_back(EveryValueAnswer(excluded, letter));
        return out;
    }
    out.answer = RootSet(kept, letter).Values();
    out.lines.push_back(AnswerLine(out.answer, letter));
    return out;
}

}  // namespace morvela::writeup::reducible
