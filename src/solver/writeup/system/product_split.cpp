// A product of factors with unknowns equal to zero in one equation, as written
// («(x − 1)(y − 2) = 0», «x(x − y)(x + y) = 0»): the system falls into as many as it has
// different factors, each factor equal to zero with the other equation, each solved in turn
// under its number.
#include <algorithm>
#include <utility>

#include "methods.h"
#include "solver/equation/system.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"

namespace morvela::writeup::system {
namespace {

using equation::Node;
using equation::NodeKind;

const Node& WithoutBrackets(const Node& n) {
    return n.kind == NodeKind::Group ? WithoutBrackets(n.operands[0]) : n;
}

bool IsZero(const Node& n) {
    return n.kind == NodeKind::Number && n.number.value == 0;
}

// The factors of a product with an unknown in them, brackets taken off; a power stands for its
// base. Numbers are left out; a quotient is no product here.
void FactorsOf(const Node& n, std::vector<const Node*>& factors) {
    const Node& bare = WithoutBrackets(n);
    if (bare.kind == NodeKind::Multiply) {
        FactorsOf(bare.operands[0], factors);
        FactorsOf(bare.operands[1], factors);
    } else if (bare.kind == NodeKind::Power) {
        FactorsOf(bare.operands[0], factors);
    } else if (equation::ContainsUnknown(bare)) {
        factors.push_back(&bare);
    }
}

// The factors, one of each: «(x − 1)²(y + 1)» and «x · x · (y + 1)» have two.
std::vector<const Node*> DistinctFactors(const Node& product) {
    std::vector<const Node*> factors;
    FactorsOf(product, factors);
    std::vector<const Node*> distinct;
    std::vector<equation::Bivariate> polynomials;
    for (const Node* factor : factors) {
        const equation::Bivariate p = equation::PolynomialOf(*factor);
        if (std::find(polynomials.begin(), polynomials.end(), p) == polynomials.end() &&
            std::find(polynomials.begin(), polynomials.end(), -p) == polynomials.end()) {
            polynomials.push_back(p);
            distinct.push_back(factor);
        }
    }
    return distinct;
}

}  // namespace

std::optional<Solved> SolveByProduct(const Equations& system, int depth) {
    if (depth > 0) {
        return std::nullopt;
    }
    for (std::size_t e = 0; e < 2; ++e) {
        const equation::Equation& written = system.written[e];
        const Node* product = IsZero(written.right)  ? &written.left
                              : IsZero(written.left) ? &written.right
                                                     : nullptr;
        if (product == nullptr || WithoutBrackets(*product).kind != NodeKind::Multiply) {
            continue;
        }
        const std::vector<const Node*> factors = DistinctFactors(*product);
        if (factors.size() < 2 || factors.size() > texts::kSystemCount.size()) {
            continue;
        }
        const std::size_t o = 1 - e;
        Solved out;
        out.lines.push_back(StepLine(Txt(
            texts::Fill(texts::kSystemProductSplit, {texts::kSystemCount[factors.size() - 1]}))));
        for (std::size_t i = 0; i < factors.size(); ++i) {
            Equations part;
            part.written = {equation::Equation{*factors[i], equation::ValueNode(0)},
                            system.written[o]};
            part.polynomial = {equation::PolynomialOf(*factors[i]), system.polynomial[o]};
            part.letters = system.letters;
            for (Line& line : CaseLines(part, i + 1)) {
                out.lines.push_back(std::move(line));
            }
            Solved solved = SolveSystem(part, depth + 1);
            for (Line& line : solved.lines) {
                out.lines.push_back(std::move(line));
            }
            for (Pair& pair : solved.pairs) {
                out.pairs.push_back(std::move(pair));
            }
            for (Family& family : solved.families) {
                out.families.push_back(std::move(family));
            }
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace morvela::writeup::system
