#include "solver/writeup/methods/substitution_check.h"

#include <utility>

#include "parts.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/render/school_print.h"

// The check by substitution as a pupil writes it, one line per step: the equation with the root
// put in, the brackets worked out, the terms worked out, and the two sides' values. Each line
// writes its numbers in one form: decimals where the answer or the pupil's numbers are decimals
// and every number of the line has a finite decimal form, fractions otherwise.
namespace morvela::writeup {
namespace {

using equation::Node;
using equation::NodeKind;
using math::Expr;

// A value for evaluating a tree, on the whole-number fast path: most values at a root are whole.
struct Value {
    BigRational v;

    friend Value operator+(const Value& x, const Value& y) { return {Sum(x.v, y.v)}; }
    friend Value operator-(const Value& x, const Value& y) { return {Difference(x.v, y.v)}; }
    friend Value operator*(const Value& x, const Value& y) { return {Product(x.v, y.v)}; }
    friend Value operator/(const Value& x, const Value& y) { return {x.v / y.v}; }
    Value operator-() const { return {Negative(v)}; }
};

BigRational ValueAt(const Node& node, const BigRational& x) {
    return equation::Evaluate(node, Value{x}, [](const BigRational& n) { return Value{n}; }).v;
}

bool HasBrackets(const Node& node) {
    if (node.kind == NodeKind::Group) {
        return true;
    }
    for (const Node& operand : node.operands) {
        if (HasBrackets(operand)) {
            return true;
        }
    }
    return false;
}

// The side with the root put in and every outermost bracket the pupil wrote replaced by its
// value.
Expr BracketsWorkedOut(const Node& node, const BigRational& x) {
    if (node.kind == NodeKind::Group) {
        return math::Number(ValueAt(node, x));
    }
    if (!HasBrackets(node)) {
        const Expr value = math::Number(x);
        return FormulaOf(node, "x", &value);
    }
    const auto of = [&](const Node& n) { return BracketsWorkedOut(n, x); };
    switch (node.kind) {
        case NodeKind::Power:
            return math::Power(of(node.operands[0]), node.exponent);
        case NodeKind::Negate:
            return math::Negated(of(node.operands[0]));
        case NodeKind::Multiply:
            return math::Times(of(node.operands[0]), of(node.operands[1]));
        case NodeKind::Divide:
            return math::Over(of(node.operands[0]), of(node.operands[1]));
        case NodeKind::Add:
            return math::Plus(of(node.operands[0]), of(node.operands[1]));
        case NodeKind::Subtract:
            return math::Minus(of(node.operands[0]), of(node.operands[1]));
        case NodeKind::Number:
        case NodeKind::Unknown:
        case NodeKind::Group:
        case NodeKind::Root:
            break;
    }
    return math::Number(ValueAt(node, x));
}

// The terms of a sum with their signs, in order: a - b + c is (+a) (−b) (+c).
void CollectTerms(const Node& node, int sign, std::vector<std::pair<int, const Node*>>& terms) {
    if (node.kind == NodeKind::Add || node.kind == NodeKind::Subtract) {
        CollectTerms(node.operands[0], sign, terms);
        terms.emplace_back(node.kind == NodeKind::Add ? sign : -sign, &node.operands[1]);
        return;
    }
    terms.emplace_back(sign, &node);
}

// The sign a term was written with: its place in the sum's, turned by a minus before it («−x²»).
int WrittenSign(int sign, const Node& term) {
    return term.kind == NodeKind::Negate ? -sign : sign;
}

// Each term of a side replaced by its value, the signs joined as a pupil writes them:
// «25 − 10 − 15», not «25 + (−10) − 15»; a term worth 0 keeps the sign it was written with
// («−0 + 0», «0 − 0»).
Expr TermsWorkedOut(const Node& side, const BigRational& x) {
    std::vector<std::pair<int, const Node*>> terms;
    CollectTerms(side, 1, terms);
    std::vector<Expr> worked;
    for (const auto& [sign, term] : terms) {
        const BigRational v = sign * ValueAt(*term, x);
        const bool minus = v.sign() < 0 || (v.sign() == 0 && WrittenSign(sign, *term) < 0);
        worked.push_back(minus ? math::Negated(math::Number(abs(v))) : math::Number(v));
    }
    return math::Terms(std::move(worked));
}

// «left = right» in the line's one form.
Runs SidesRuns(Expr left, Expr right, bool preferDecimals) {
    const bool decimal =
        preferDecimals && math::AllFiniteDecimals(left) && math::AllFiniteDecimals(right);
    math::SetDecimal(left, decimal);
    math::SetDecimal(right, decimal);
    return Chain({left, right});
}

std::vector<Line> RootCheck(const equation::Equation& written, const BigRational& root,
                            const std::string& letter, bool preferDecimals) {
    const BigRational left = ValueAt(written.left, root);
    const BigRational right = ValueAt(written.right, root);
    if (left != right) {
        return {};  // not a root of what was written: nothing to check
    }
    const Expr value = math::Number(root);
    std::vector<Runs> steps;
    steps.push_back(SidesRuns(FormulaOf(written.left, letter, &value),
                              FormulaOf(written.right, letter, &value), preferDecimals));
    steps.push_back(SidesRuns(BracketsWorkedOut(written.left, root),
                              BracketsWorkedOut(written.right, root), preferDecimals));
    steps.push_back(SidesRuns(TermsWorkedOut(written.left, root),
                              TermsWorkedOut(written.right, root), preferDecimals));
    const Runs last = SidesRuns(math::Number(left), math::Number(right), preferDecimals);

    Runs lead = Txt(std::string(texts::kSubstitutionAt));
    Append(lead, SidesRuns(math::Letter(letter), value, preferDecimals));
    Append(lead, Txt(": "));
    std::vector<Line> lines{StepLine(Join(std::move(lead), steps[0]))};
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // A step is written only when it changes something and is not the last line already.
        if (!(steps[i] == steps[i - 1]) && !(steps[i] == last)) {
            lines.push_back(StepLine(steps[i]));
        }
    }
    lines.push_back(StepLine(Join(last, Txt(texts::kCheckHolds))));
    return lines;
}

}  // namespace

std::vector<Line> SubstitutionCheckLines(const std::vector<ExactValue>& roots,
                                         const equation::Equation& written,
                                         std::string_view letter) {
    if (!RationalRoots(roots)) {
        return {};
    }
    const bool preferDecimals =
        AnswerInDecimals(roots) || HasDecimal(written.left) || HasDecimal(written.right);
    std::vector<Line> lines{HeadingLine(texts::kSubstitutionHeading)};
    for (const ExactValue& root : roots) {
        for (Line& line : RootCheck(written, root.rational, std::string(letter), preferDecimals)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<Line> SubstitutionCheckPart(const QuadraticFacts& q,
                                        const equation::Equation& written) {
    return SubstitutionCheckLines(q.real, written, q.letter);
}

}  // namespace morvela::writeup
