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

}  // namespace

std::vector<Line> CompletingSquarePart(const QuadraticFacts& q) {
    if (q.b == 0) {
        return {};
    }
    const std::string& x = q.letter;
    const BigRational p = Ratio(q.b, q.a);
    const BigRational c = Ratio(q.c, q.a);
    const BigRational h = p / 2;
    const BigRational half = abs(h);
    const BigRational square = h * h;
    const BigRational value = square - c;
    std::vector<Line> lines{HeadingLine(texts::kCompletingSquareHeading)};
    if (q.a != 1) {
        Expr divided =
            AddValue(math::Plus(math::Squared(math::Letter(x)), math::Monomial(p, 1, x)), c);
        lines.push_back(
            StepLine(Join(Txt(std::string(texts::kDivideBothSidesBy) + IntText(q.a) + ": "),
                          Chain({divided, math::Number(0)}))));
    }
    const Expr twice = math::Times({math::Number(2), math::Letter(x), math::Number(half)});
    Expr expanded = h.sign() > 0 ? math::Plus(math::Squared(math::Letter(x)), twice)
                                 : math::Minus(math::Squared(math::Letter(x)), twice);
    expanded = math::Plus(std::move(expanded), math::Squared(math::Number(half)));
    expanded = AddValue(math::Minus(std::move(expanded), math::Squared(math::Number(half))), c);
    lines.push_back(StepLine(Chain({expanded, math::Number(0)})));
    const Expr bracket = math::Squared(Shifted(x, h));
    lines.push_back(StepLine(
        Chain({AddValue(math::Minus(bracket, math::Number(square)), c), math::Number(0)})));
    std::vector<Expr> equals{bracket, AddValue(math::Number(square), -c)};
    if (c.sign() != 0) {
        equals.push_back(math::Number(value));
    }
    lines.push_back(StepLine(Chain(equals)));

    if (value.sign() < 0) {
        lines.push_back(
            StepLine(Join(Print(math::Number(value)), Txt(texts::kSquareCannotBeNegative))));
        return lines;
    }
    if (value.sign() == 0) {
        lines.push_back(StepLine(Chain({Shifted(x, h), math::Number(0)})));
        lines.push_back(StepLine(Chain({math::Letter(x), math::Number(-h)})));
        return lines;
    }
    PlusMinusRoot taken = PlusMinusRootOf(value);
    std::vector<Expr> root{Shifted(x, h)};
    for (Expr& step : taken.steps) {
        root.push_back(std::move(step));
    }
    lines.push_back(StepLine(Chain(root)));
    if (taken.root.rational()) {
        const BigRational offset = UpperRational(taken.root);
        for (int i : {1, 2}) {
            const Expr put = i == 1 ? math::Minus(math::Number(-h), math::Number(offset))
                                    : math::Plus(math::Number(-h), math::Number(offset));
            lines.push_back(StepLine(Chain(
                {math::Letter(RootName(x, i, 2)), put,
                 math::Number(i == 1 ? BigRational(-h - offset) : BigRational(-h + offset))})));
        }
        return lines;
    }
    std::vector<Expr> pair{math::Letter(x),
                           math::PlusMinus(math::Number(-h), SurdExpr(taken.root, 1))};
    if (q.roots.kind == ExactRoots::Kind::Two &&
        !(Print(pair.back()) == Print(SurdExpr(q.roots.two, 0)))) {
        pair.push_back(SurdExpr(q.roots.two, 0));
    }
    lines.push_back(StepLine(Chain(pair)));
    return lines;
}

}  // namespace morvela::writeup
