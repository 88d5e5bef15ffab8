#include "parts.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"

// Completing the square as Russian school textbooks write it: the equation divided by a first,
// so that it reads x² + px + q = 0, then x² + 2 · x · (p/2) + (p/2)² − (p/2)² + q = 0, the square
// of the sum, and what it equals. Every number is exact.
namespace morvela::writeup {
namespace {

using math::Expr;

Expr Shifted(const std::string& letter, const BigRational& h) {
    return h.sign() > 0 ? math::Plus(math::Letter(letter), math::Number(h))
                        : math::Minus(math::Letter(letter), math::Number(-h));
}

// e + v, written «e − |v|» for a negative v; e alone for 0.
Expr AddValue(Expr e, const BigRational& v) {
    if (v.sign() == 0) {
        return e;
    }
    return v.sign() > 0 ? math::Plus(std::move(e), math::Number(v))
                        : math::Minus(std::move(e), math::Number(-v));
}

// x² + px + q = 0 with h = p/2: (x + h)² = h² − q.
struct Square {
    std::string x;
    BigRational c;      // q
    BigRational h;      // p/2
    BigRational value;  // h² − q
};

// From the equation divided by a to (x + h)² = h² − q.
std::vector<Line> SquareLines(const QuadraticFacts& q, const Square& s) {
    const std::string& x = s.x;
    const BigRational half = abs(s.h);
    const BigRational square = s.h * s.h;
    std::vector<Line> lines{HeadingLine(texts::kCompletingSquareHeading)};
    if (q.a != 1) {
        Expr divided = AddValue(
            math::Plus(math::Squared(math::Letter(x)), math::Monomial(2 * s.h, 1, x)), s.c);
        lines.push_back(
            StepLine(Join(Txt(std::string(texts::kDivideBothSidesBy) + IntText(q.a) + ": "),
                          Chain({divided, math::Number(0)}))));
    }
    const Expr twice = math::Times({math::Number(2), math::Letter(x), math::Number(half)});
    Expr expanded = s.h.sign() > 0 ? math::Plus(math::Squared(math::Letter(x)), twice)
                                   : math::Minus(math::Squared(math::Letter(x)), twice);
    expanded = math::Plus(std::move(expanded), math::Squared(math::Number(half)));
    expanded = AddValue(math::Minus(std::move(expanded), math::Squared(math::Number(half))), s.c);
    lines.push_back(StepLine(Chain({expanded, math::Number(0)})));
    const Expr bracket = math::Squared(Shifted(x, s.h));
    lines.push_back(StepLine(
        Chain({AddValue(math::Minus(bracket, math::Number(square)), s.c), math::Number(0)})));
    std::vector<Expr> equals{bracket, AddValue(math::Number(square), -s.c)};
    if (s.c.sign() != 0) {
        equals.push_back(math::Number(s.value));
    }
    lines.push_back(StepLine(Chain(equals)));
    return lines;
}

// x + h = ±√(h² − q) and the roots; nothing to take when h² − q < 0, one root when it is 0.
void RootLines(const QuadraticFacts& q, const Square& s, std::vector<Line>& lines) {
    const std::string& x = s.x;
    if (s.value.sign() < 0) {
        lines.push_back(
            StepLine(Join(Print(math::Number(s.value)), Txt(texts::kSquareCannotBeNegative))));
        return;
    }
    if (s.value.sign() == 0) {
        lines.push_back(StepLine(Chain({Shifted(x, s.h), math::Number(0)})));
        lines.push_back(StepLine(Chain({math::Letter(x), math::Number(-s.h)})));
        return;
    }
    PlusMinusRoot taken = PlusMinusRootOf(s.value);
    std::vector<Expr> root{Shifted(x, s.h)};
    for (Expr& step : taken.steps) {
        root.push_back(std::move(step));
    }
    lines.push_back(StepLine(Chain(root)));
    if (taken.root.rational()) {
        const BigRational offset = UpperRational(taken.root);
        for (int i : {1, 2}) {
            const BigRational r = i == 1 ? BigRational(-s.h - offset) : BigRational(-s.h + offset);
            const Expr put = i == 1 ? math::Minus(math::Number(-s.h), math::Number(offset))
                                    : math::Plus(math::Number(-s.h), math::Number(offset));
            lines.push_back(
                StepLine(Chain({math::Letter(RootName(x, i, 2)), put, math::Number(r)})));
        }
        return;
    }
    std::vector<Expr> pair{math::Letter(x),
                           math::PlusMinus(math::Number(-s.h), SurdExpr(taken.root, 1))};
    if (q.roots.kind == ExactRoots::Kind::Two &&
        !(Print(pair.back()) == Print(SurdExpr(q.roots.two, 0)))) {
        pair.push_back(SurdExpr(q.roots.two, 0));
    }
    lines.push_back(StepLine(Chain(pair)));
}

}  // namespace

std::vector<Line> CompletingSquarePart(const QuadraticFacts& q) {
    if (q.b == 0) {
        return {};
    }
    const BigRational c = Ratio(q.c, q.a);
    const BigRational h = Ratio(q.b, q.a) / 2;
    const Square s{q.letter, c, h, h * h - c};
    std::vector<Line> lines = SquareLines(q, s);
    RootLines(q, s, lines);
    return lines;
}

}  // namespace morvela::writeup
