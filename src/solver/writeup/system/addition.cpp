// Adding or subtracting the equations, one or both multiplied by a number first where that makes
// the terms of an unknown cancel: where the other unknown stands in both only squared
// («x² + y² = 25; x² − y² = 7» gives «2x² = 32», «2x² − y = 1; 3x² + y = 4» gives «5x² = 5»),
// its square found, then put into an equation with the first («Подставим x² = 16 в первое
// уравнение: 16 + y² = 25»); for two equations whose terms of the second degree are the same up
// to a factor, an equation of the first degree, which substitution goes on from.
#include <algorithm>
#include <utility>

#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::system {
namespace {

using equation::Bivariate;
using equation::Node;
using equation::NodeKind;

Line EquationLine(std::string_view lead, const Bivariate& p, const Equations& system) {
    return StepLine(Join(Txt(lead), EquationRunsOf(CollectedEquation(p), system.Letters())));
}

BigRational SquareOf(const Bivariate& p, int letter) {
    return letter == 0 ? p.At(2, 0) : p.At(0, 2);
}

// How the other unknown, t, cancels when s is found first: none when it does not; else an
// equation of the pupil's without t, or the multiplier k of first + k · second.
struct Cancelling {
    int s = 0;
    int equation = -1;  // an equation without t, taken as it is; −1 for first + k · second
    BigRational k;
    int cost = 0;  // 0 as it is, 1 adding, 2 one multiplied, 3 both
};

std::optional<Cancelling> CancellingOf(const Equations& system, int s) {
    const int t = 1 - s;
    const Bivariate& p0 = system.polynomial[0];
    const Bivariate& p1 = system.polynomial[1];
    if (!OnlySquareOf(p0, s) || !OnlySquareOf(p1, s)) {
        return std::nullopt;
    }
    const Bivariate t0 = p0.TermsWith(t);
    const Bivariate t1 = p1.TermsWith(t);
    if (t0.IsZero() || t1.IsZero()) {
        const int e = t0.IsZero() ? 0 : 1;
        if (SquareOf(system.polynomial[static_cast<std::size_t>(e)], s) == 0) {
            return std::nullopt;
        }
        return Cancelling{s, e, 0, 0};
    }
    const auto& [powers, c0] = *t0.Terms().begin();
    const BigRational c1 = t1.At(powers.first, powers.second);
    if (c1 == 0) {
        return std::nullopt;
    }
    const BigRational k = -c0 / c1;
    if (t0 + t1 * k != Bivariate() || SquareOf(p0 + p1 * k, s) == 0) {
        return std::nullopt;
    }
    const int cost = (k == 1 || k == -1) ? 1 : (IsWhole(k) || IsWhole(1 / k)) ? 2 : 3;
    return Cancelling{s, -1, k, cost};
}

// Whether the unknown stands in the tree only squared: «x²» and nowhere else.
bool OnlySquared(const Node& n, int letter) {
    if (n.kind == NodeKind::Power && n.exponent == 2 && n.operands[0].kind == NodeKind::Unknown) {
        return true;
    }
    if (n.kind == NodeKind::Unknown) {
        return n.letter != letter;
    }
    for (const Node& operand : n.operands) {
        if (!OnlySquared(operand, letter)) {
            return false;
        }
    }
    return true;
}

// The tree with the square of the unknown replaced by its value.
Node PutSquare(const Node& n, int letter, const Node& value) {
    if (n.kind == NodeKind::Power && n.exponent == 2 && n.operands[0].kind == NodeKind::Unknown &&
        n.operands[0].letter == letter) {
        return value;
    }
    Node copy = n;
    for (Node& operand : copy.operands) {
        operand = PutSquare(operand, letter, value);
    }
    if (copy.kind == NodeKind::Multiply && copy.operands[1].kind == NodeKind::Number) {
        copy.implied = false;
    }
    return copy;
}

}  // namespace

Bivariate Combine(const Equations& system, const BigRational& k, std::vector<Line>& lines) {
    const Bivariate& first = system.polynomial[0];
    const Bivariate& second = system.polynomial[1];
    if (k == 1) {
        lines.push_back(EquationLine(texts::kSystemAdd, first + second, system));
        return first + second;
    }
    if (k == -1) {
        lines.push_back(EquationLine(texts::kSystemSubtract, first - second, system));
        return first - second;
    }
    const auto multiply = [&](std::string_view which, const BigRational& by) {
        return texts::Fill(texts::kSystemMultiply, {which, NumberText(by, false)});
    };
    if (IsWhole(k)) {
        const Bivariate multiplied = second * k;
        lines.push_back(EquationLine(multiply(texts::kSystemSecond, k), multiplied, system));
        lines.push_back(EquationLine(texts::kSystemAdd, first + multiplied, system));
        return first + multiplied;
    }
    const BigRational inverse = 1 / k;
    if (IsWhole(inverse)) {
        const Bivariate multiplied = first * inverse;
        lines.push_back(EquationLine(multiply(texts::kSystemFirst, inverse), multiplied, system));
        lines.push_back(EquationLine(texts::kSystemAdd, multiplied + second, system));
        return multiplied + second;
    }
    // k = p/q: the first multiplied by q, the second by p.
    const BigRational p(Num(k));
    const BigRational q(Den(k));
    const Bivariate byQ = first * q;
    const Bivariate byP = second * p;
    lines.push_back(EquationLine(multiply(texts::kSystemFirst, q), byQ, system));
    lines.push_back(EquationLine(multiply(texts::kSystemSecond, p), byP, system));
    lines.push_back(EquationLine(texts::kSystemAdd, byQ + byP, system));
    return byQ + byP;
}

std::optional<Solved> SolveBySquares(const Equations& system) {
    // The unknown found first, s, is squared wherever it stands; the other, t, cancels, the
    // shorter way first (x found first where both ways are as short).
    std::optional<Cancelling> way = CancellingOf(system, 0);
    if (const std::optional<Cancelling> other = CancellingOf(system, 1);
        other && (!way || other->cost < way->cost)) {
        way = other;
    }
    if (!way) {
        return std::nullopt;
    }
    Solved out;
    const int s = way->s;
    const Bivariate found = way->equation >= 0
                                ? system.polynomial[static_cast<std::size_t>(way->equation)]
                                : Combine(system, way->k, out.lines);
    const int t = 1 - s;
    const std::string& sLetter = system.letters[static_cast<std::size_t>(s)];
    const std::string& tLetter = system.letters[static_cast<std::size_t>(t)];
    equation::Equation sEquation = CollectedEquation(found);
    OneLetter(sEquation.left);
    OneUnknown sSolved = SolveOneUnknown(sEquation, sLetter);
    for (Line& line : sSolved.lines) {
        out.lines.push_back(std::move(line));
    }
    if (sSolved.roots.empty()) {
        return out;
    }
    // The square is the same for every root: put it into an equation with the other unknown.
    const BigRational square = -found.At(0, 0) / SquareOf(found, s);
    std::optional<std::size_t> into;
    for (std::size_t e = 0; e < 2 && !into; ++e) {
        const equation::Equation& w = system.written[e];
        if (!system.polynomial[e].TermsWith(t).IsZero() && OnlySquared(w.left, s) &&
            OnlySquared(w.right, s)) {
            into = e;
        }
    }
    if (!into) {
        return std::nullopt;
    }
    const Node value = equation::ValueNode(square);
    const equation::Equation& w = system.written[*into];
    equation::Equation tEquation{PutSquare(w.left, s, value), PutSquare(w.right, s, value)};
    OneLetter(tEquation.left);
    OneLetter(tEquation.right);
    out.lines.push_back(StepLine(Join(
        Txt(texts::kSystemPut), Chain(math::Squared(math::Letter(sLetter)), math::Number(square)),
        Txt(texts::Fill(texts::kSystemIntoEquation, {IntoPlace(system.places[*into])})),
        EquationRunsOf(tEquation, tLetter))));
    OneUnknown tSolved = SolveOneUnknown(tEquation, tLetter);
    for (Line& line : tSolved.lines) {
        out.lines.push_back(std::move(line));
    }
    for (const ExactValue& a : sSolved.roots) {
        for (const ExactValue& b : tSolved.roots) {
            out.pairs.push_back(s == 0 ? Pair{a, b} : Pair{b, a});
        }
    }
    return out;
}

std::optional<Solved> SolveByEqualSquareParts(const Equations& system) {
    const Bivariate top0 = system.polynomial[0].Part(2);
    const Bivariate top1 = system.polynomial[1].Part(2);
    if (top0.IsZero() || top1.IsZero()) {
        return std::nullopt;
    }
    const auto& [powers, c0] = *top0.Terms().begin();
    const BigRational c1 = top1.At(powers.first, powers.second);
    if (c1 == 0) {
        return std::nullopt;
    }
    const BigRational k = -c0 / c1;
    if (top0 + top1 * k != Bivariate()) {
        return std::nullopt;
    }
    Solved out;
    const Bivariate linear = Combine(system, k, out.lines);
    if (linear.IsZero()) {
        return std::nullopt;
    }
    if (linear.Degree() == 0) {
        out.lines.push_back(StepLine(Txt(texts::kSystemFalseEquality)));
        return out;
    }
    Equations next;
    next.written = {CollectedEquation(linear), system.written[0]};
    next.polynomial = {linear, system.polynomial[0]};
    next.letters = system.letters;
    next.places = {Place::Obtained, Place::First};
    std::optional<Solved> solved = SolveBySubstitution(next, true);
    if (!solved) {
        return std::nullopt;
    }
    for (Line& line : solved->lines) {
        out.lines.push_back(std::move(line));
    }
    out.pairs = std::move(solved->pairs);
    out.families = std::move(solved->families);
    return out;
}

}  // namespace morvela::writeup::system
