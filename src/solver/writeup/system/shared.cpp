// The pieces every method of a system writes with: the system under its brace, the trees of the
// equations a method builds, and the one-unknown write-up called for an equation in one unknown.
#include <algorithm>
#include <utility>

#include "../reducible/solve.h"
#include "methods.h"
#include "solver/equation/polynomial.h"
#include "solver/equation/reader.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"

namespace morvela::writeup::system {
namespace {

using equation::Node;
using equation::NodeKind;

// letter is the unknown's index, 0 for the first and 1 for the second, as MonomialSum passes them.
Node UnknownNode(int letter) {
    Node n;
    n.kind = NodeKind::Unknown;
    n.letter = letter;
    return n;
}

// u^k, k ≥ 1.
Node PowerNode(int letter, int k) {
    if (k == 1) {
        return UnknownNode(letter);
    }
    Node power = equation::Operation(NodeKind::Power, {UnknownNode(letter)});
    power.exponent = k;
    power.powerForm = equation::PowerForm::Superscript;
    return power;
}

// implied marks a product written without a sign, as «2x» or «xy»; ReplaceIn clears it when a
// number lands on the right.
Node ImpliedProduct(Node a, Node b) {
    Node product = equation::Operation(NodeKind::Multiply, {std::move(a), std::move(b)});
    product.implied = true;
    return product;
}

// |c| times the factors, the 1 before them not written.
Node MagnitudeTerm(const BigRational& c, std::vector<Node> factors, bool decimal) {
    const BigRational magnitude = c < 0 ? BigRational(-c) : c;
    Node term;
    bool first = true;
    // The number is written when it is not 1, or when there are no factors, so a constant 1 still
    // shows. Only the magnitude is written and SumNode adds the sign: −3 with x gives «3x», and 1
    // with x gives «x».
    if (magnitude != 1 || factors.empty()) {
        term = equation::ValueNode(magnitude, decimal);
        first = false;
    }
    for (Node& factor : factors) {
        // Without a leading number the first factor starts the term; each later factor nests to
        // the left, so 2, x, y gives (2 · x) · y.
        term = first ? std::move(factor) : ImpliedProduct(std::move(term), std::move(factor));
        first = false;
    }
    return term;
}

struct SignedTerm {
    BigRational coefficient;
    std::vector<Node> factors;
};

// The terms joined by their signs, «0» for none.
Node SumNode(std::vector<SignedTerm> terms, bool decimal = false) {
    if (terms.empty()) {
        return equation::ValueNode(0);
    }
    Node sum;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The first term's minus becomes a Negate node, and each later term picks Subtract or Add
        // by its sign. −x + 3y − 2 becomes ((−x) + 3y) − 2.
        const bool negative = terms[i].coefficient < 0;
        Node term = MagnitudeTerm(terms[i].coefficient, std::move(terms[i].factors), decimal);
        if (i == 0) {
            sum = negative ? equation::Operation(NodeKind::Negate, {std::move(term)})
                           : std::move(term);
        } else {
            sum = equation::Operation(negative ? NodeKind::Subtract : NodeKind::Add,
                                      {std::move(sum), std::move(term)});
        }
    }
    return sum;
}

// A sum starts negative when its leftmost operand does, followed down the left operands.
bool StartsNegative(const Node& n) {
    return n.kind == NodeKind::Negate || (equation::IsSum(n) && StartsNegative(n.operands[0]));
}

// Whether `value` in place of an unknown needs brackets, `parent` the node around the unknown and
// `index` the unknown's place among its operands.
bool NeedsBrackets(const Node& value, const Node* parent, std::size_t index) {
    // No parent means a whole side is replaced, and a Group is already bracketed.
    if (parent == nullptr || parent->kind == NodeKind::Group) {
        return false;
    }
    const bool atom = value.kind == NodeKind::Number || value.kind == NodeKind::Unknown;
    if (parent->kind == NodeKind::Add) {
        // Only the right operand of an addition is bracketed, and only when it begins with a
        // minus: «x + (−3)».
        return index == 1 && StartsNegative(value);
    }
    if (parent->kind == NodeKind::Subtract) {
        // «x − (5 − y)» is not «x − 5 − y», so a sum or a negative start on the right of a
        // subtraction is bracketed.
        return index == 1 && (equation::IsSum(value) || StartsNegative(value));
    }
    // A number, an unknown, a fraction, or a power of an unknown as the right factor goes in bare;
    // anything else, such as a sum, is bracketed: «x(5 − x)».
    if (parent->kind == NodeKind::Multiply) {
        // A fraction is drawn over its bar: «x · (7 − 2x)/3» needs no more brackets.
        return !(atom || value.kind == NodeKind::Divide ||
                 (value.kind == NodeKind::Power && value.operands[0].kind == NodeKind::Unknown &&
                  index == 1));
    }
    if (parent->kind == NodeKind::Divide) {
        // Only a denominator that is not a number or an unknown is bracketed; the numerator sits
        // above the bar.
        return !atom && index == 1;
    }
    // Any other parent, such as a power's base or a negated operand, brackets everything but a
    // number or an unknown.
    return !atom;  // a power's base, a negated operand
}

Node ReplaceIn(const Node& node, int letter, const Node& value, const Node* parent,
               std::size_t index) {
    // Each occurrence of the letter is replaced and judged against the node holding it and its
    // place among that node's operands.
    if (node.kind == NodeKind::Unknown && node.letter == letter) {
        if (NeedsBrackets(value, parent, index)) {
            return equation::Operation(NodeKind::Group, {value});
        }
        return value;
    }
    Node copy = node;
    for (std::size_t i = 0; i < copy.operands.size(); ++i) {
        copy.operands[i] = ReplaceIn(node.operands[i], letter, value, &node, i);
    }
    // After a replacement a number can stand as the right factor of an implied product; clearing
    // implied writes the dot.
    if (copy.kind == NodeKind::Multiply && copy.operands[1].kind == NodeKind::Number) {
        copy.implied = false;  // «2 · 16», never two numbers side by side
    }
    return copy;
}

}  // namespace

std::vector<Line> SystemLines(const Equations& system) {
    constexpr LineRole role = LineRole::Step;
    return {{role, Join(Txt("\u23A7 "), EquationRunsOf(system.written[0], system.Letters()))},
            {role, Join(Txt("\u23A9 "), EquationRunsOf(system.written[1], system.Letters()))}};
}

// The filled label prefixes the first line, and the second line is padded with label.size() spaces
// so the two equations start together.
std::vector<Line> CaseLines(const Equations& part, std::size_t number) {
    std::vector<Line> lines = SystemLines(part);
    const std::string label = texts::Fill(texts::kSystemCase, {std::to_string(number)});
    lines[0].runs = Join(Txt(label), std::move(lines[0].runs));
    lines[1].runs = Join(Txt(std::string(label.size(), ' ')), std::move(lines[1].runs));
    return lines;
}

// A built equation that does not read as a Reading, or one the reducible solver rejects, ends in
// NotSolved, so callers catch one failure type.
OneUnknown SolveOneUnknown(const equation::Equation& equation, std::string_view letter) {
    auto read = equation::ReadBuilt(equation, letter);
    auto* reading = std::get_if<equation::Reading>(&read);
    if (reading == nullptr) {
        throw NotSolved{};
    }
    try {
        reducible::Named named = reducible::SolveNamed(*reading, {std::string(letter)});
        OneUnknown out;
        out.lines = std::move(named.solved.lines);
        out.everyValue = named.solved.everyValue;
        // names[i] is the name of roots[i], the order substitution relies on when it pairs each
        // root with its name.
        out.roots = named.roots.Values();
        for (const ExactValue& root : out.roots) {
            out.names.push_back(named.roots.NameOf(root));
        }
        return out;
    } catch (const reducible::NotReducible&) {
        throw NotSolved{};
    }
}

// coefficients[k] multiplies the letter to the power k. Without decimals every term is brought
// over the lcm of the denominators: {7/3, −2/3} gives terms −2x and 7, rotated to 7 − 2x, grouped,
// and divided by 3 as «(7 − 2x)/3».
Node ExpressionNode(const std::vector<BigRational>& coefficients, int letter, bool decimal) {
    BigInt denominator = 1;
    bool finite = true;
    for (const BigRational& c : coefficients) {
        denominator = boost::multiprecision::lcm(denominator, Den(c));
        finite = finite && equation::DecimalPlaces(Den(c)).has_value();
    }
    // Decimals are kept only when every denominator has finite decimal places.
    decimal = decimal && finite;
    if (decimal) {
        denominator = 1;  // «0,5 − x», as the pupil's decimals were written
    }
    std::vector<SignedTerm> terms;
    // Highest power first, and zero coefficients are skipped.
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        if (coefficients[k] != 0) {
            std::vector<Node> factors;
            if (k > 0) {
                factors.push_back(PowerNode(letter, static_cast<int>(k)));
            }
            terms.push_back({coefficients[k] * denominator, std::move(factors)});
        }
    }
    // «5 − x», not «−x + 5».
    if (terms.size() > 1 && terms.front().coefficient < 0 && terms.back().factors.empty() &&
        terms.back().coefficient > 0) {
        // Moves the positive number from the end to the front.
        std::rotate(terms.begin(), terms.end() - 1, terms.end());
    }
    const bool several = terms.size() > 1;
    Node sum = SumNode(std::move(terms), decimal);
    if (denominator == 1) {
        return sum;
    }
    // A single term needs no brackets over the bar: «2x/3».
    if (several) {
        sum = equation::Operation(NodeKind::Group, {std::move(sum)});
    }
    return equation::Operation(NodeKind::Divide,
                               {std::move(sum), equation::ValueNode(BigRational(denominator))});
}

// Each Monomial's first holds the powers of the first and second unknown, and its second holds the
// coefficient.
std::vector<Monomial> OrderedTerms(const equation::Bivariate& polynomial) {
    std::vector<Monomial> ordered(polynomial.Terms().begin(), polynomial.Terms().end());
    // By descending degree, then the first unknown's power: x², xy, y², x, y, the number.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        const int da = a.first.first + a.first.second;
        const int db = b.first.first + b.first.second;
        return da != db ? da > db : a.first.first > b.first.first;
    });
    return ordered;
}

// Powers of the first unknown are written before those of the second, and a power of 0 adds no
// factor.
Node MonomialSum(const std::vector<Monomial>& terms) {
    std::vector<SignedTerm> signedTerms;
    for (const auto& [powers, coefficient] : terms) {
        std::vector<Node> factors;
        if (powers.first > 0) {
            factors.push_back(PowerNode(0, powers.first));
        }
        if (powers.second > 0) {
            factors.push_back(PowerNode(1, powers.second));
        }
        signedTerms.push_back({coefficient, std::move(factors)});
    }
    return SumNode(std::move(signedTerms));
}

// The number term, last after ordering, moves to the right with its sign flipped: x² + xy − 15
// gives «x² + xy = 15». With no number term the right side is 0.
equation::Equation CollectedEquation(const equation::Bivariate& polynomial) {
    std::vector<Monomial> left = OrderedTerms(polynomial);
    BigRational number = 0;
    if (!left.empty() && left.back().first == equation::Bivariate::Powers{0, 0}) {
        number = -left.back().second;
        left.pop_back();
    }
    return {MonomialSum(left), equation::ValueNode(number)};
}

Node Replace(const Node& node, int letter, const Node& value) {
    return ReplaceIn(node, letter, value, nullptr, 0);
}

// Every node is set to letter 0. After substitution only one unknown is left, and it must match
// the single letter given to EquationRunsOf and SolveOneUnknown.
void OneLetter(Node& node) {
    node.letter = 0;
    for (Node& operand : node.operands) {
        OneLetter(operand);
    }
}

// Each term has the letter's power 0, or power 2 with the other unknown's power 0. x² + y − 3
// passes for x, but x²y fails, and a polynomial with no terms passes.
bool OnlySquareOf(const equation::Bivariate& p, int letter) {
    return std::all_of(p.Terms().begin(), p.Terms().end(), [letter](const auto& term) {
        const int power = letter == 0 ? term.first.first : term.first.second;
        const int other = letter == 0 ? term.first.second : term.first.first;
        return power == 0 || (power == 2 && other == 0);
    });
}

// Place::Obtained, and any value the cases do not list, falls through to the Obtained text.
std::string_view FromPlace(Place place) {
    switch (place) {
        case Place::First:
            return texts::kSystemFromFirst;
        case Place::Second:
            return texts::kSystemFromSecond;
        case Place::Obtained:
            break;
    }
    return texts::kSystemFromObtained;
}

// As in FromPlace, Place::Obtained and any unlisted value fall through to the Obtained text.
std::string_view IntoPlace(Place place) {
    switch (place) {
        case Place::First:
            return texts::kSystemIntoFirst;
        case Place::Second:
            return texts::kSystemIntoSecond;
        case Place::Obtained:
            break;
    }
    return texts::kSystemIntoObtained;
}

}  // namespace morvela::writeup::system
