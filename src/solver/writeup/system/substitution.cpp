// Substitution: one unknown expressed from an equation in which it stands only in one term of the
// first degree («y = 5 − x»), put into the other equation («x(5 − x) = 6»), that equation solved
// by the one-unknown write-up, then the other unknown of each root («Если x₁ = 2, то y₁ = 5 − 2 =
// 3.»). An equation written as «y = …» is used as it stands.
#include <algorithm>
#include <optional>
#include <utility>

#include "methods.h"
#include "radical_sum.h"
#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::system {
namespace {

using equation::Bivariate;
using equation::Node;
using equation::NodeKind;

struct Expressed {
    int equation = 0;
    int letter = 0;          // the unknown expressed
    bool asWritten = false;  // the equation is «letter = …» already
    int score = 0;           // lower is shorter for the pupil
};

Bivariate::Powers Pure(int letter) {
    return letter == 0 ? Bivariate::Powers{1, 0} : Bivariate::Powers{0, 1};
}

// Whether the unknown stands in the polynomial only in its term of the first degree.
bool OnlyLinearIn(const Bivariate& p, int letter) {
    if (p.At(Pure(letter).first, Pure(letter).second) == 0) {
        return false;
    }
    for (const auto& [powers, coefficient] : p.Terms()) {
        const int power = letter == 0 ? powers.first : powers.second;
        if (power > 0 && powers != Pure(letter)) {
            return false;
        }
    }
    return true;
}

// «y = …» as written, the unknown alone on the left, or on the right with the other side free of
// it.
bool HasUnknownLetter(const Node& n, int letter) {
    return (n.kind == NodeKind::Unknown && n.letter == letter) ||
           std::any_of(n.operands.begin(), n.operands.end(),
                       [letter](const Node& operand) { return HasUnknownLetter(operand, letter); });
}

const Node* WrittenAs(const equation::Equation& e, int letter) {
    const auto alone = [letter](const Node& n) {
        return n.kind == NodeKind::Unknown && n.letter == letter;
    };
    // «x = 2x − 2y» does not give x.
    if (alone(e.left) && !HasUnknownLetter(e.right, letter)) {
        return &e.right;
    }
    if (alone(e.right) && !HasUnknownLetter(e.left, letter)) {
        return &e.left;
    }
    return nullptr;
}

std::optional<Expressed> Choose(const Equations& system, bool linearOnly) {
    std::optional<Expressed> best;
    for (int e = 0; e < 2; ++e) {
        const Bivariate& p = system.polynomial[static_cast<std::size_t>(e)];
        for (int v = 0; v < 2; ++v) {
            if (!OnlyLinearIn(p, v)) {
                continue;
            }
            const Node* side = WrittenAs(system.written[static_cast<std::size_t>(e)], v);
            const bool asWritten = side != nullptr && p.At(Pure(v).first, Pure(v).second) != 0;
            if (linearOnly && p.Degree() != 1 && !asWritten) {
                continue;
            }
            const BigRational c = p.At(Pure(v).first, Pure(v).second);
            // An equation in this unknown alone gives its value first: «x − 1 = 0».
            const bool alone = p.DegreeIn(1 - v) < 0;
            const int score = (alone ? 0 : 32) + (p.Degree() == 1 ? 0 : 16) + (asWritten ? 0 : 8) +
                              (c == 1 || c == -1 ? 0 : 4) + (v == 1 ? 0 : 2) + e;
            if (!best || score < best->score) {
                best = Expressed{e, v, asWritten, score};
            }
        }
    }
    return best;
}

// The coefficients of the expressed unknown as a polynomial in the other one.
std::vector<BigRational> ExpressionOf(const Bivariate& p, int letter) {
    const BigRational c = p.At(Pure(letter).first, Pure(letter).second);
    std::vector<BigRational> coefficients(3);
    for (const auto& [powers, coefficient] : p.Terms()) {
        if (powers == Pure(letter)) {
            continue;
        }
        const auto k = static_cast<std::size_t>(letter == 0 ? powers.second : powers.first);
        if (k >= coefficients.size()) {
            coefficients.resize(k + 1);
        }
        coefficients[k] -= coefficient / c;
    }
    while (coefficients.size() > 1 && coefficients.back() == 0) {
        coefficients.pop_back();
    }
    return coefficients;
}

RadicalSum ValueAt(const std::vector<BigRational>& coefficients, const RadicalSum& u) {
    RadicalSum value(0);
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        value = value * u + RadicalSum(coefficients[k]);
    }
    return value;
}

bool HasUnknown(const Node& n) {
    return equation::ContainsUnknown(n);
}

// «Если x₁ = 2, то y₁ = 5 − 2 = 3.»
Line IfThenLine(const std::string& rootName, const ExactValue& root, const std::string& otherName,
                const Node& expression, const ExactValue& other) {
    std::vector<math::Expr> chain{math::Letter(otherName)};
    if (HasUnknown(expression) && expression.kind != NodeKind::Unknown) {
        // «y₁ = 5 − 2 = 3», but «y₂ = −1», not «y₂ = −1 = −1».
        math::Expr worked = FormulaOf(expression, "", &root.written);
        if (Print(worked) != Print(other.written)) {
            chain.push_back(std::move(worked));
        }
    }
    chain.push_back(other.written);
    return StepLine(Join(Txt(texts::kSystemIf), Chain(math::Letter(rootName), root.written),
                         Txt(texts::kSystemThen), Chain(chain), Txt(".")));
}

}  // namespace

std::optional<Solved> SolveBySubstitution(const Equations& system, bool linearOnly) {
    const std::optional<Expressed> chosen = Choose(system, linearOnly);
    if (!chosen) {
        return std::nullopt;
    }
    const int v = chosen->letter;
    const int u = 1 - v;
    const auto e = static_cast<std::size_t>(chosen->equation);
    const std::size_t o = 1 - e;
    const std::vector<BigRational> coefficients = ExpressionOf(system.polynomial[e], v);
    const bool decimal = equation::HasDecimal(system.written[e].left) ||
                         equation::HasDecimal(system.written[e].right);
    const Node expression = chosen->asWritten ? *WrittenAs(system.written[e], v)
                                              : ExpressionNode(coefficients, u, decimal);
    Solved out;
    const std::string& vLetter = system.letters[static_cast<std::size_t>(v)];
    const std::string& uLetter = system.letters[static_cast<std::size_t>(u)];
    if (!chosen->asWritten) {
        out.lines.push_back(StepLine(
            Join(Txt(texts::Fill(texts::kSystemExpress, {vLetter, FromPlace(system.places[e])})),
                 Chain(math::Letter(vLetter), FormulaOf(expression, system.Letters())))));
    }
    equation::Equation built{Replace(system.written[o].left, v, expression),
                             Replace(system.written[o].right, v, expression)};
    OneLetter(built.left);
    OneLetter(built.right);
    out.lines.push_back(
        StepLine(Join(Txt(texts::Fill(texts::kSystemSubstitute, {IntoPlace(system.places[o])})),
                      EquationRunsOf(built, uLetter))));
    OneUnknown solved = SolveOneUnknown(built, uLetter);
    if (solved.lines.empty() && solved.roots.size() == 1) {
        // «0 + y = 4»: the write-up has no step to take, the value is written once.
        solved.lines.push_back(StepLine(Chain(math::Letter(uLetter), solved.roots[0].written)));
    }
    for (Line& line : solved.lines) {
        out.lines.push_back(std::move(line));
    }
    if (solved.everyValue) {
        out.families.push_back({u, expression});
        return out;
    }
    // The other unknown in the form the roots were found in: a root written «−3/2» makes the
    // page one of fractions, whatever the pupil's decimals.
    const bool fractions = std::any_of(solved.roots.begin(), solved.roots.end(), [](const auto& r) {
        return r.IsRational() && !IsWhole(r.rational) && !AnyDecimal(r.written);
    });
    const int count = static_cast<int>(solved.roots.size());
    for (int k = 0; k < count; ++k) {
        const ExactValue& root = solved.roots[static_cast<std::size_t>(k)];
        const std::optional<RadicalSum> at = RadicalSum::Of(root);
        const std::optional<ExactValue> other =
            at ? ValueAt(coefficients, *at).Value(decimal && !fractions) : std::nullopt;
        if (!other) {
            throw NotSolved{};
        }
        if (HasUnknown(expression)) {  // a value found first needs no «Если»
            out.lines.push_back(IfThenLine(solved.names[static_cast<std::size_t>(k)], root,
                                           RootName(vLetter, k + 1, count), expression, *other));
        }
        out.pairs.push_back(u == 0 ? Pair{root, *other} : Pair{*other, root});
    }
    return out;
}

}  // namespace morvela::writeup::system
