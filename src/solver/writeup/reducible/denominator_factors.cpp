/*
 * Factors each denominator over one list of bases that all the denominators of an equation share.
 * FactorDenominator takes out the content, divides out q·x − p once for each multiplicity of every
 * rational root p/q, and files what is left as one more base. IndexOf grows `bases`, so the same
 * bracket gets the same index in every Factored. PowerOf, OneFactor and ProductFormula read a
 * Factored back.
 */
#include "denominator_factors.h"

#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/numbers/exact_number.h"
#include "tree.h"

namespace morvela::writeup::reducible {

using algebra::Polynomial;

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
        // A number denominator is all content and has no powers.
        out.content = d[0];
        return out;
    }
    Polynomial rest = d.Primitive();
    // Content is chosen so that d = content · rest, e.g. 2x − 6 over x − 3 gives 2.
    out.content = d.Leading() / rest.Leading();
    std::vector<std::pair<std::size_t, int>> found;
    for (const BigRational& r : algebra::RationalRoots(rest)) {
        const Polynomial linear({-Num(r), Den(r)});
        const int power = algebra::Multiplicity(rest, r);
        for (int i = 0; i < power; ++i) {
            // Dividing once per multiplicity leaves `rest` free of this root before the next one
            // is tried.
            rest = algebra::Divide(rest, linear).quotient;
        }
        found.emplace_back(IndexOf(bases, linear), power);
    }
    if (rest.Degree() > 0) {
        // A remainder with no rational roots counts as one base to the first power.
        found.emplace_back(IndexOf(bases, rest.Primitive()), 1);
    }
    for (const auto& [index, power] : found) {
        // The powers reach only the largest index this denominator uses; PowerOf reads any later
        // base as 0.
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

bool OneFactor(const Factored& f) {
    int factors = 0;
    for (int power : f.powers) {
        factors += power;
    }
    // 2(x − 3) has content 2, so it is not one factor and is written out.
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
    // A sum is bracketed so that the minus covers the whole product.
    return math::Negated(product.kind == math::Expr::Kind::Sum ? math::Bracketed(std::move(product))
                                                               : std::move(product));
}

}  // namespace morvela::writeup::reducible
