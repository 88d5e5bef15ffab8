#include "fractional.h"

#include <algorithm>

#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/render/school_print.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

using algebra::Polynomial;

// A term of a side as the common denominator sees it: numerator over denominator, the numerator
// a tree to be multiplied (the pupil's, or worked out for a fraction inside a fraction), the
// denominator 1 for a term without one.
struct Term {
    bool negative = false;
    const Node* written = nullptr;
    Node numerator;
    Polynomial denominator = Polynomial::Constant(1);
    const Node* writtenDenominator = nullptr;  // as the pupil wrote it, for a plain fraction
    bool worked = false;  // a nested fraction brought to one: written in «Упростим дробь»
};

// A denominator as content · the factors a pupil finds, each to its power: «2x − 6» is
// 2 · (x − 3), «x² − 4» is (x + 2)(x − 2). The factors are those of `bases`, which gathers them
// over all the denominators in the order they come: x − r for every rational root r (q·x − p
// for r = p/q), the rest as one factor.
struct Factored {
    BigRational content = 1;
    std::vector<int> powers;  // by index in bases
};

std::size_t IndexOf(std::vector<Polynomial>& bases, const Polynomial& base) {
    for (std::size_t i = 0; i < bases.size(); ++i) {
        if (bases[i] == base) {
            return i;
        }
    }
    bases.push_back(base);
    return bases.size() - 1;
}

Factored FactorDenominator(const Polynomial& d, std::vector<Polynomial>& bases) {
    Factored out;
    if (d.Degree() == 0) {
        out.content = d[0];
        return out;
    }
    Polynomial rest = d.Primitive();
    out.content = d.Leading() / rest.Leading();
    std::vector<std::pair<std::size_t, int>> found;
    for (const BigRational& r : algebra::RationalRoots(rest)) {
        const Polynomial linear({-Num(r), Den(r)});
        const int power = algebra::Multiplicity(rest, r);
        for (int i = 0; i < power; ++i) {
            rest = algebra::Divide(rest, linear).quotient;
        }
        found.emplace_back(IndexOf(bases, linear), power);
    }
    if (rest.Degree() > 0) {
        found.emplace_back(IndexOf(bases, rest.Primitive()), 1);
    }
    for (const auto& [index, power] : found) {
        out.powers.resize(std::max(out.powers.size(), index + 1));
        out.powers[index] += power;
    }
    return out;
}

int PowerOf(const Factored& f, std::size_t index) {
    return index < f.powers.size() ? f.powers[index] : 0;
}

bool IsX(const Polynomial& p) {
    return p.Degree() == 1 && p[0] == 0 && p[1] == 1;
}

// Whether a denominator is one factor as it stands, «x − 3», «x»: nothing to take apart.
bool OneFactor(const Factored& f) {
    int factors = 0;
    for (int power : f.powers) {
        factors += power;
    }
    return f.content == 1 && factors == 1;
}

math::Expr Formula(const Polynomial& p, std::string_view letter) {
    std::vector<equation::Monomial> terms;
    for (int power = p.Degree(); power >= 0; --power) {
        if (p[power] != 0) {
            terms.push_back({p[power], power, false, {}});
        }
    }
    return TermsFormula(terms, letter);
}

// content · x^k · (f₁)^k₁ …: «x(x − 3)», «2(x − 3)», «−(x − 3)».
math::Expr ProductFormula(const BigRational& content, const std::vector<Polynomial>& bases,
                          const std::vector<int>& powers, std::string_view letter) {
    std::vector<math::Expr> factors;
    const BigRational magnitude = content < 0 ? BigRational(-content) : content;
    if (magnitude != 1) {
        factors.push_back(math::Number(magnitude));
    }
    for (int pass = 0; pass < 2; ++pass) {  // x first, then the brackets
        for (std::size_t i = 0; i < powers.size(); ++i) {
            if (powers[i] == 0 || IsX(bases[i]) != (pass == 0)) {
                continue;
            }
            // The printer brackets a sum where it is a factor or a base.
            math::Expr base = pass == 0 ? math::Letter(letter) : Formula(bases[i], letter);
            factors.push_back(math::Power(std::move(base), powers[i]));
        }
    }
    math::Expr product = factors.empty() ? math::Number(1) : math::Times(std::move(factors));
    if (content > 0) {
        return product;
    }
    return math::Negated(product.kind == math::Expr::Kind::Sum ? math::Bracketed(std::move(product))
                                                               : std::move(product));
}

// N · k · x^a · (f₁)^a₁ … as the tree of a term of the multiplied equation, and whether it is
// subtracted: a numerator c·xⁿ is merged with the number and the power of x («2 · x» is «2x»).
std::pair<Node, bool> Multiplied(const Term& term, const BigRational& k,
                                 const std::vector<Polynomial>& bases,
                                 const std::vector<int>& powers) {
    std::size_t xIndex = bases.size();
    for (std::size_t i = 0; i < bases.size(); ++i) {
        if (IsX(bases[i])) {
            xIndex = i;
        }
    }
    const int xPower = xIndex < powers.size() ? powers[xIndex] : 0;
    std::vector<Node> factors;
    bool negative = term.negative;
    if (const auto monomial = AsMonomial(term.numerator)) {
        const BigRational c = monomial->coefficient * k;
        if (c == 0) {
            return {equation::ValueNode(0), false};
        }
        negative = negative != (c < 0);
        const int power = monomial->power + xPower;
        const BigRational magnitude = c < 0 ? BigRational(-c) : c;
        if (magnitude != 1 || power > 0) {
            factors.push_back(MonomialNode(magnitude, power, monomial->decimal));
        }
    } else {
        negative = negative != (k < 0);
        const BigRational magnitude = k < 0 ? BigRational(-k) : k;
        if (magnitude != 1) {
            factors.push_back(equation::ValueNode(magnitude));
        }
        if (xPower > 0) {
            factors.push_back(PowerNode(UnknownNode(), xPower));
        }
        factors.push_back(AsFactor(term.numerator));
    }
    for (std::size_t i = 0; i < powers.size(); ++i) {
        if (powers[i] > 0 && i != xIndex) {
            factors.push_back(PowerNode(GroupNode(PolynomialNode(bases[i])), powers[i]));
        }
    }
    return {ProductNode(std::move(factors)), negative};
}

// A nested fraction (or a product or power of fractions) as one fraction with whole
// coefficients.
std::pair<Polynomial, Polynomial> OneFraction(const Node& node) {
    const algebra::RationalFunction value = ValueOf(node);
    BigInt scale = 1;
    for (const Polynomial* p : {&value.Numerator(), &value.Denominator()}) {
        for (const BigRational& k : p->Coefficients()) {
            scale = Lcm(scale, Den(k));
        }
    }
    BigInt common = 0;
    for (const Polynomial* p : {&value.Numerator(), &value.Denominator()}) {
        for (const BigRational& k : p->Coefficients()) {
            common = Gcd(common, Num(k * scale));
        }
    }
    const BigRational factor(scale, common);
    return {value.Numerator().Scaled(factor), value.Denominator().Scaled(factor)};
}

Term TermOf(const SignedTerm& signedTerm) {
    const Node& node = *signedTerm.node;
    Term term{signedTerm.negative, &node, node, Polynomial::Constant(1), nullptr, false};
    const bool quotient = node.kind == NodeKind::Divide;
    if (!HasFraction(node) && !quotient) {
        return term;  // no denominator
    }
    if (quotient && !HasFraction(node.operands[0]) && !HasFraction(node.operands[1])) {
        term.numerator = SchoolNode(Inside(node.operands[0]));
        term.denominator = PolynomialOf(node.operands[1]);
        term.writtenDenominator = &Inside(node.operands[1]);
        return term;
    }
    auto [numerator, denominator] = OneFraction(node);
    term.numerator = PolynomialNode(numerator);
    term.denominator = std::move(denominator);
    term.worked = true;
    return term;
}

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
        try {
            zeros = ZerosOf(d.zeros, context);
        } catch (const NotReducible&) {
            throw Refusal{
                texts::Fill(texts::kDenominatorNotSolved,
                            {equation::QuotedPiece(text, d.written.span), context.letter}),
                d.written.span};
        }
        for (ExactValue& zero : zeros) {
            if (std::none_of(excluded.begin(), excluded.end(),
                             [&](const ExactValue& v) { return Same(v, zero); })) {
                excluded.push_back(std::move(zero));
            }
        }
    }
    return excluded;
}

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

BigRational RationalLcm(const BigRational& a, const BigRational& b) {
    return BigRational(Lcm(Num(a), Num(b)), Gcd(Den(a), Den(b)));
}

}  // namespace

FractionalSolution SolveFractional(const equation::Reading& reading, std::string_view text,
                                   const Context& context) {
    const std::string_view letter = context.letter;
    FractionalSolution out;
    const std::vector<ExactValue> excluded = Excluded(reading, text, context);
    out.lines.push_back(DomainLine(excluded, letter));

    std::vector<Term> left;
    std::vector<Term> right;
    for (const SignedTerm& t : TermsOf(reading.equation.left)) {
        left.push_back(TermOf(t));
    }
    for (const SignedTerm& t : TermsOf(reading.equation.right)) {
        right.push_back(TermOf(t));
    }

    // Each fraction brought to one, then every denominator taken apart.
    std::vector<Polynomial> bases;
    std::vector<Factored> factored;
    Runs simplified;
    Runs takenApart;
    std::vector<Runs> apart;  // each denominator taken apart once
    BigRational number = 1;
    std::vector<int> common;
    for (const std::vector<Term>* side : {&left, &right}) {
        for (const Term& term : *side) {
            if (term.worked) {
                if (!simplified.empty()) {
                    Append(simplified, Txt("; "));
                }
                Append(simplified, Chain({SchoolFormula(*term.written, letter),
                                          math::Over(FormulaOf(term.numerator, letter),
                                                     Formula(term.denominator, letter))}));
            }
            Factored f = FactorDenominator(term.denominator, bases);
            number = RationalLcm(number, f.content < 0 ? BigRational(-f.content) : f.content);
            common.resize(std::max(common.size(), f.powers.size()));
            for (std::size_t i = 0; i < f.powers.size(); ++i) {
                common[i] = std::max(common[i], f.powers[i]);
            }
            if (term.denominator.Degree() > 0 && !OneFactor(f)) {
                const math::Expr written = term.writtenDenominator != nullptr
                                               ? SchoolFormula(*term.writtenDenominator, letter)
                                               : Formula(term.denominator, letter);
                const math::Expr product = ProductFormula(f.content, bases, f.powers, letter);
                Runs equality = Chain({written, product});
                if (Print(written) != Print(product) &&
                    std::find(apart.begin(), apart.end(), equality) == apart.end()) {
                    if (!takenApart.empty()) {
                        Append(takenApart, Txt("; "));
                    }
                    Append(takenApart, equality);
                    apart.push_back(std::move(equality));
                }
            }
            factored.push_back(std::move(f));
        }
    }
    if (!simplified.empty()) {
        Runs runs = Txt(texts::kSimplifyFraction);
        Append(runs, std::move(simplified));
        out.lines.push_back(StepLine(std::move(runs)));
    }
    if (!takenApart.empty()) {
        Runs runs = Txt(texts::kFactorDenominators);
        Append(runs, std::move(takenApart));
        out.lines.push_back(StepLine(std::move(runs)));
    }

    // Each term times the common denominator over its own.
    equation::Equation multiplied;
    std::size_t index = 0;
    for (const std::vector<Term>* side : {&left, &right}) {
        std::vector<std::pair<Node, bool>> terms;
        for (const Term& term : *side) {
            const Factored& f = factored[index++];
            std::vector<int> extra = common;
            for (std::size_t i = 0; i < extra.size(); ++i) {
                extra[i] -= PowerOf(f, i);
            }
            terms.push_back(Multiplied(term, number / f.content, bases, extra));
        }
        // A bracket that starts its side needs none: «1 = x + 2», not «1 = (x + 2)».
        auto& [first, negative] = terms.front();
        if (first.kind == NodeKind::Group && !negative) {
            Node inside = std::move(first.operands[0]);
            first = std::move(inside);
        }
        (side == &left ? multiplied.left : multiplied.right) = SumNode(std::move(terms));
    }
    const equation::Reading cleared = ReadAgain(multiplied, context);
    const math::Expr denominator = ProductFormula(number, bases, common, letter);
    const bool byOne = Print(denominator) == Print(math::Number(1));
    if (!byOne) {
        Runs runs = Txt(texts::kCommonDenominator);
        Append(runs, Print(denominator));
        out.lines.push_back(StepLine(std::move(runs)));
    }
    Runs multiply = byOne ? Runs{} : Txt(texts::kMultiplyBothSidesBy);
    if (!byOne) {
        const bool sum = denominator.kind == math::Expr::Kind::Sum;
        Append(multiply, Print(sum ? math::Bracketed(denominator) : denominator));
        Append(multiply, Txt(": "));
    }
    Append(multiply, EquationRunsOf(cleared.equation, letter));
    out.lines.push_back(StepLine(std::move(multiply)));

    // The equation it gives, then every root against the ОДЗ.
    Named named = SolveNamed(cleared, context);
    for (Line& line : named.solved.lines) {
        out.lines.push_back(std::move(line));
    }
    std::vector<ExactValue> kept;
    for (const ExactValue& root : named.roots.Values()) {
        const bool out_of_domain = std::any_of(excluded.begin(), excluded.end(),
                                               [&](const ExactValue& v) { return Same(v, root); });
        Runs runs = Chain({math::Letter(named.roots.NameOf(root)), root.written});
        Append(runs, Txt(out_of_domain ? texts::kNotInDomain : texts::kInDomain));
        out.lines.push_back(StepLine(std::move(runs)));
        if (!out_of_domain) {
            kept.push_back(root);
        }
    }
    if (named.solved.everyValue) {
        Runs answer = excluded.empty() ? Txt(texts::Fill(texts::kAnswerAnyNumber, {letter}))
                                       : Txt(texts::Fill(texts::kAnswerAnyNumberExcept, {letter}));
        if (!excluded.empty()) {
            Append(answer, ValuesRuns(excluded, letter, ""));
        }
        out.lines.push_back({LineRole::Answer, std::move(answer)});
        return out;
    }
    out.answer = RootSet(kept, letter).Values();
    out.lines.push_back(AnswerLine(out.answer, letter));
    return out;
}

}  // namespace morvela::writeup::reducible
