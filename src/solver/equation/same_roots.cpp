/*
 * Accepts an equation with roots only when every root stands as a term, alone or after a number
 * without the unknown, and the roots of each radicand cancel across the two sides. Anything else
 * fails with a message quoting the root. CancelRoots splits both sides into signed terms and
 * groups the root terms by radicand tree. It checks that each group's coefficients cancel and then
 * rebuilds the sides from the remaining terms with SideOf. One Expander evaluates both
 * coefficients and radicands.
 */
#include "same_roots.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "read_failure.h"
#include "solver/texts.h"

namespace morvela::equation {
namespace {

// `node` points into the equation being read, so the equation must outlive the terms.
struct SignedTerm {
    int sign = 1;
    const Node* node = nullptr;
};

// The terms of a side with their signs: «a − b + c» gives +a, −b, +c; «−√x» gives −√x.
void TermsOf(const Node& node, int sign, std::vector<SignedTerm>& out) {
    // A Subtract flips the sign of its right operand only, and a Negate flips its operand's sign,
    // so signs compose through nesting. Any node that is neither a sum nor a Negate becomes a
    // single term.
    if (IsSum(node)) {
        TermsOf(node.operands[0], sign, out);
        TermsOf(node.operands[1], node.kind == NodeKind::Add ? sign : -sign, out);
    } else if (node.kind == NodeKind::Negate) {
        TermsOf(node.operands[0], -sign, out);
    } else {
        out.push_back({sign, &node});
    }
}

// The side again from its terms, left to right; the number 0 for none.
Node SideOf(const std::vector<SignedTerm>& terms, Span whole) {
    if (terms.empty()) {
        // The zero takes the span of the whole side, so a message can still point at that side.
        Node zero = ValueNode(0);
        zero.span = whole;
        return zero;
    }
    // The side is rebuilt as a left fold of copies of the terms, and each new node's span runs
    // from the first term to the latest. Kept terms +a and −c give Subtract(a, c).
    Node side = *terms.front().node;
    if (terms.front().sign < 0) {
        const Span span = side.span;
        side = Operation(NodeKind::Negate, {std::move(side)});
        side.span = span;
    }
    for (std::size_t i = 1; i < terms.size(); ++i) {
        const Span span = Through(side.span, terms[i].node->span);
        side = Operation(terms[i].sign > 0 ? NodeKind::Add : NodeKind::Subtract,
                         {std::move(side), *terms[i].node});
        side.span = span;
    }
    return side;
}

// A parent is listed before its operands and the left side before the right, so all.front() is the
// first root written. Roots nested inside other roots are listed too.
void RootsIn(const Node& node, std::vector<const Node*>& out) {
    if (node.kind == NodeKind::Root) {
        out.push_back(&node);
    }
    for (const Node& operand : node.operands) {
        RootsIn(operand, out);
    }
}

// The same tree, whatever its spans and the forms of its signs: «√(2 − x)» twice.
bool SameTree(const Node& a, const Node& b) {
    // Spans are ignored, but Group nodes count as a kind, so callers strip the outer brackets
    // first.
    if (a.kind != b.kind || a.exponent != b.exponent || a.operands.size() != b.operands.size() ||
        (a.kind == NodeKind::Number && a.number.value != b.number.value)) {
        return false;
    }
    for (std::size_t i = 0; i < a.operands.size(); ++i) {
        if (!SameTree(a.operands[i], b.operands[i])) {
            return false;
        }
    }
    return true;
}

const Node& WithoutBrackets(const Node& node) {
    return node.kind == NodeKind::Group ? WithoutBrackets(node.operands[0]) : node;
}

[[noreturn]] void RefuseRoot(std::string_view text, const Node& root, std::string_view pattern) {
    Fail(root.span, Fill(pattern, {Quote(text, root.span), Where(text, root.span.offset)}));
}

// One radicand's roots on both sides: cancelled when their coefficients add up to nothing.
struct RadicandGroup {
    const Node* root = nullptr;  // the first, and the term it stands in
    const Node* term = nullptr;
    std::vector<BigRational> left;   // its coefficients on the left
    std::vector<BigRational> right;  // and on the right
};

// Two roots with equal coefficients, one on each side, give the sign of that coefficient: 2√x
// against 2√x gives 1, and −√x against −√x gives −1. Any other group gives 0.
int SignOfPair(const RadicandGroup& group) {
    if (group.left.size() == 1 && group.right.size() == 1 && group.left[0] == group.right[0]) {
        return group.left[0] > 0 ? 1 : group.left[0] < 0 ? -1 : 0;
    }
    return 0;
}

// A term that is a root, or a number times one («√x», «2√(x − 5)»): the root, and its
// coefficient with the sign before the term.
struct RootTerm {
    const Node* root = nullptr;
    BigRational coefficient;
};

std::optional<RootTerm> RootTermOf(const SignedTerm& term, Expander& expander) {
    const Node& node = *term.node;
    if (node.kind == NodeKind::Root) {
        return RootTerm{&node, term.sign};
    }
    // Only number·root with the root on the right qualifies, so «√x·2» or «x√x» is not a root
    // term.
    if (node.kind != NodeKind::Multiply || node.operands[1].kind != NodeKind::Root ||
        ContainsUnknown(node.operands[0]) || HasRoot(node.operands[0])) {
        return std::nullopt;
    }
    // The factor has neither the unknown nor a root, so it collects to at most a constant; an
    // empty collection means 0. For «−2√x», Negate makes the sign −1 and the coefficient becomes
    // −2.
    const std::vector<Monomial> value = expander.Difference(expander.Side(node.operands[0]), {});
    const BigRational coefficient = value.empty() ? BigRational(0) : value.front().coefficient;
    return RootTerm{&node.operands[1], term.sign * coefficient};
}

algebra::Polynomial RadicandValue(std::string_view text, const Node& root, Expander& expander) {
    const Node& radicand = root.operands[0];
    // A radicand that yields denominators, when compared with 0, is refused before it is expanded.
    if (!expander.Denominators({radicand, ValueNode(0)}).empty()) {
        RefuseRoot(text, root, texts::kReadRootOverFraction);
    }
    const ExpandedSide side = expander.Side(radicand);
    std::vector<BigRational> coefficients;
    for (const Monomial& m : CollectLikeTerms(side.terms)) {
        const auto power = static_cast<std::size_t>(m.power);
        coefficients.resize(std::max(coefficients.size(), power + 1));
        coefficients[power] = m.coefficient;
    }
    algebra::Polynomial value(std::move(coefficients));
    // A constant negative radicand, such as √(1 − 5), is refused. A radicand that still has the
    // unknown is returned as it stands.
    if (value.Degree() < 1 && value[0] < 0) {
        Fail(root.span, Fill(texts::kReadRootOfNegative, {Quote(text, root.span)}));
    }
    return value;
}

}  // namespace

bool HasRoot(const Node& node) {
    return node.kind == NodeKind::Root || std::any_of(node.operands.begin(), node.operands.end(),
                                                      [](const Node& n) { return HasRoot(n); });
}

CancelledRoots CancelRoots(std::string_view text, const Equation& equation, bool cancel,
                           Expander& expander) {
    std::vector<const Node*> all;
    RootsIn(equation.left, all);
    RootsIn(equation.right, all);
    // `all` has at least one root only because callers reach this function after HasRoot found
    // one.
    if (!cancel) {
        RefuseRoot(text, *all.front(), texts::kReadRadical);
    }
    if (equation.relation != Relation::Equal) {
        RefuseRoot(text, *all.front(), texts::kReadRootInInequality);
    }
    std::vector<SignedTerm> left;
    std::vector<SignedTerm> right;
    TermsOf(equation.left, 1, left);
    TermsOf(equation.right, 1, right);
    std::vector<RadicandGroup> groups;
    std::vector<const Node*> terms;  // the roots that stand as terms
    std::vector<SignedTerm> kept[2];
    for (int i = 0; i < 2; ++i) {
        for (const SignedTerm& term : i == 0 ? left : right) {
            const std::optional<RootTerm> root = RootTermOf(term, expander);
            if (!root) {
                kept[i].push_back(term);
                continue;
            }
            terms.push_back(root->root);
            // Radicands are compared without outer brackets, so «√(x)» and «√x» fall into the same
            // group.
            auto group = std::find_if(groups.begin(), groups.end(), [&](const RadicandGroup& g) {
                return SameTree(WithoutBrackets(g.root->operands[0]),
                                WithoutBrackets(root->root->operands[0]));
            });
            if (group == groups.end()) {
                groups.push_back({root->root, term.node, {}, {}});
                group = groups.end() - 1;
            }
            (i == 0 ? group->left : group->right).push_back(root->coefficient);
        }
    }
    // Pointer identity finds roots that are not whole terms, such as the root in «(√x + 1)²» or
    // the inner one in «√(√x)». These are refused.
    for (const Node* root : all) {
        if (std::find(terms.begin(), terms.end(), root) == terms.end()) {
            RefuseRoot(text, *root, texts::kReadRootNotCancelled);
        }
    }
    CancelledRoots out;
    for (const RadicandGroup& group : groups) {
        // The net is the sum on the left minus the sum on the right. In «√x + 1 = √x + 3» it is 1
        // − 1 = 0, and the rest reads 1 = 3. In «2√x = √x + √x» it is 2 − 2 = 0, which is accepted
        // with sign 0.
        BigRational net = 0;
        for (const BigRational& c : group.left) {
            net += c;
        }
        for (const BigRational& c : group.right) {
            net -= c;
        }
        // A root times nothing («0,00√x») is no term of the other side to cancel with.
        const auto zero = [](const BigRational& c) { return c == 0; };
        if (net != 0 || std::any_of(group.left.begin(), group.left.end(), zero) ||
            std::any_of(group.right.begin(), group.right.end(), zero)) {
            RefuseRoot(text, *group.root, texts::kReadRootNotCancelled);
        }
        // The term and root stored are those first met, and RadicandValue can still fail for the
        // group.
        out.roots.push_back({*group.term, WithoutBrackets(group.root->operands[0]),
                             RadicandValue(text, *group.root, expander), SignOfPair(group)});
    }
    // The rest keeps the relation and equalsWritten, and its sides are only the terms without
    // roots.
    out.rest = {SideOf(kept[0], equation.left.span), SideOf(kept[1], equation.right.span),
                equation.equalsWritten, equation.relation};
    return out;
}

}  // namespace morvela::equation
