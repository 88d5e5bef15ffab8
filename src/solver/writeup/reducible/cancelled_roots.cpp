/*
 * Solves an equation whose square roots cancelled between the two sides. A fractional reading is
 * refused. When some radicand holds the unknown, the ОДЗ line is written first, then the cancel
 * line, then the lines from SolveNamed on the remaining equation. An identity is refused. When
 * there is a domain, the roots are kept only if every radicand is non-negative at them. That sign
 * is computed exactly, by Horner's scheme over a + b√m for surd roots, and a root of any other
 * form triggers a refusal.
 */
#include "cancelled_roots.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::reducible {
namespace {

using equation::CancelledRoot;

// a + b√m, exactly.
struct OverRoot {
    BigRational a;
    BigRational b;
};

// When a and b agree in sign, or one of them is zero, that sign is the answer. Otherwise a² and
// b²m are compared. For example, a = 3, b = −1 and m = 5 give 9 > 5, so the sign of a, which is 1.
int SignOfOverRoot(const OverRoot& v, const BigInt& m) {
    const int sa = v.a > 0 ? 1 : v.a < 0 ? -1 : 0;
    const int sb = v.b > 0 ? 1 : v.b < 0 ? -1 : 0;
    if (sa == 0 || sb == 0 || sa == sb) {
        return sa != 0 ? sa : sb;
    }
    const BigRational square = v.a * v.a;
    const BigRational rootSquare = v.b * v.b * BigRational(m);
    return square == rootSquare ? 0 : square > rootSquare ? sa : sb;
}

// The sign of p at the value, exactly: by Horner's scheme over a + b√m for a surd. None for a
// value of another form.
std::optional<int> SignAt(const algebra::Polynomial& p, const ExactValue& v) {
    if (v.IsRational()) {
        const BigRational value = p.At(v.rational);
        return value > 0 ? 1 : value < 0 ? -1 : 0;
    }
    if (v.form != ExactValue::Form::Surd) {
        return std::nullopt;
    }
    const BigRational r(v.surd.r);
    // The surd (p ± q√m)/r is split into its rational part and its √m part. v.sign decides which
    // member of the pair this is.
    const OverRoot x{BigRational(v.surd.p) / r, BigRational(v.surd.q * v.sign) / r};
    OverRoot acc{0, 0};
    const auto& c = p.Coefficients();
    // The coefficients are read from the back, so the highest comes first. Each step is acc·x + c,
    // using (a + b√m)(xa + xb√m) = (a·xa + b·xb·m + c) + (a·xb + b·xa)√m.
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        acc = {acc.a * x.a + acc.b * x.b * BigRational(v.surd.m) + *it, acc.a * x.b + acc.b * x.a};
    }
    return SignOfOverRoot(acc, v.surd.m);
}

// «2 − x ≥ 0, x ≤ 2» for a radicand of the first degree, «x² − 4 ≥ 0» for another.
Runs ConditionRuns(const CancelledRoot& root, std::string_view letter) {
    Runs runs = Chain({FormulaOf(root.radicand, letter), math::Number(0)}, " \u2265 ");
    // A first-degree radicand px + c₀ also gets its bound −c₀/p, with ≥ when p > 0 and ≤ when p <
    // 0. For 2 − x, p = −1 and the bound is 2, so the line reads x ≤ 2. A bare unknown gets no
    // second condition.
    if (root.value.Degree() != 1 || root.radicand.kind == equation::NodeKind::Unknown) {
        return runs;
    }
    const BigRational p = root.value[1];
    const BigRational bound = -root.value[0] / p;
    Append(runs, Txt(", "));
    Append(runs, Chain({math::Letter(letter),
                        ValueExpr(RationalValue(bound), equation::HasDecimal(root.radicand))},
                       p > 0 ? " \u2265 " : " \u2264 "));
    return runs;
}

// Whether some radicand has the unknown: then there is an ОДЗ to write and check.
bool Restricts(const equation::CancelledRoots& cancelled) {
    // A constant radicand places no condition on the unknown, so the ОДЗ line skips it.
    return std::any_of(cancelled.roots.begin(), cancelled.roots.end(),
                       [](const CancelledRoot& root) { return root.value.Degree() >= 1; });
}

Line DomainLine(const equation::CancelledRoots& cancelled, std::string_view letter) {
    Runs runs = Txt(texts::kDomain);
    bool first = true;
    for (const CancelledRoot& root : cancelled.roots) {
        if (root.value.Degree() < 1) {
            continue;
        }
        if (!first) {
            Append(runs, Txt("; "));
        }
        first = false;
        Append(runs, ConditionRuns(root, letter));
    }
    return StepLine(std::move(runs));
}

// «Вычтем из обеих частей уравнения √(2 − x): x² − 4x = 5».
Line CancelLine(const equation::CancelledRoots& cancelled, std::string_view letter) {
    Runs roots;
    // Needs at least one root. sign becomes the common sign of all the cancelled roots, or 0 when
    // they differ, and then the line says "collect like terms" instead. The roots replace the
    // three characters of "{1}" in the pattern.
    int sign = cancelled.roots.front().sign;
    for (const CancelledRoot& root : cancelled.roots) {
        if (!roots.empty()) {
            Append(roots, Txt(texts::kRootsJoined));
        }
        Append(roots, Print(FormulaOf(root.written, letter)));
        sign = root.sign == sign ? sign : 0;
    }
    Runs runs;
    if (sign == 0) {
        runs = Txt(texts::kCollectLikeTerms);
    } else {
        const std::string_view pattern =
            sign > 0 ? texts::kSubtractFromBothSides : texts::kAddToBothSides;
        const std::size_t at = pattern.find("{1}");
        runs = Txt(pattern.substr(0, at));
        Append(runs, std::move(roots));
        Append(runs, Txt(pattern.substr(at + 3)));
    }
    Append(runs, EquationRunsOf(cancelled.rest, letter));
    return StepLine(std::move(runs));
}

bool InDomain(const equation::CancelledRoots& cancelled, const ExactValue& root,
              std::string_view text) {
    for (const CancelledRoot& radical : cancelled.roots) {
        // A root whose sign cannot be found refuses the whole equation, quoting the root and the
        // text.
        const std::optional<int> sign = SignAt(radical.value, root);
        if (!sign) {
            const equation::Span whole{0, text.size()};
            throw Refusal{texts::Fill(texts::kRootNotChecked, {LinearText(Print(root.written)),
                                                               equation::QuotedPiece(text, whole)}),
                          whole};
        }
        // Zero is allowed. Only a negative radicand at the root removes it.
        if (*sign < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

FractionalSolution SolveCancelledRoots(const equation::Reading& reading, std::string_view text,
                                       const Context& context) {
    const equation::CancelledRoots& cancelled = *reading.cancelledRoots;
    const equation::Span whole{0, text.size()};
    if (reading.fractional()) {
        throw Refusal{
            texts::Fill(texts::kRootsAfterCancelFractional, {equation::QuotedPiece(text, whole)}),
            whole};
    }
    const std::string_view letter = context.letter;
    FractionalSolution out;
    const bool restricts = Restricts(cancelled);
    if (restricts) {
        out.lines.push_back(DomainLine(cancelled, letter));
    }
    out.lines.push_back(CancelLine(cancelled, letter));
    // The copy carries only the remaining equation, with the cancelled roots cleared, before it is
    // solved.
    equation::Reading rest = reading;
    rest.equation = cancelled.rest;
    rest.cancelledRoots.reset();
    Named named = SolveNamed(rest, context);
    // An equation that holds for every value is refused here, since the domain check needs a
    // finite list of roots.
    if (named.solved.everyValue) {
        throw Refusal{texts::Fill(texts::kRootsLeaveIdentity, {equation::QuotedPiece(text, whole)}),
                      whole};
    }
    for (Line& line : named.solved.lines) {
        out.lines.push_back(std::move(line));
    }
    // With a domain, CheckedAgainstDomain filters the roots through InDomain and writes its lines
    // into out.lines. Without one, every root found is kept.
    const std::vector<ExactValue> kept =
        restricts
            ? CheckedAgainstDomain(
                  named, [&](const ExactValue& root) { return InDomain(cancelled, root, text); },
                  out.lines)
            : named.roots.Values();
    // The answer is taken from the kept roots through RootSet, and the answer line ends the
    // solution.
    out.answer = RootSet(kept, letter).Values();
    out.lines.push_back(AnswerLine(out.answer, letter));
    return out;
}

}  // namespace morvela::writeup::reducible
