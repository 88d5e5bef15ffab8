#include "solver/writeup/inequality/interval_method.h"

#include <algorithm>
#include <optional>

#include "solver/algebra/polynomial.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/interval_lines.h"
#include "solver/writeup/inequality/linear_factor.h"
#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

using equation::Monomial;
using Lines = std::vector<Line>;
using math::Expr;

// A factor with its terms in descending powers and a positive leading coefficient.
struct Factor {
    std::vector<Monomial> terms;
    int power = 1;
    bool divisor = false;
};

int DegreeOf(const Factor& f) {
    return f.terms.front().power;
}

// The factors made so, and the number in front with the sign each change of sign brings.
struct Normalized {
    std::vector<Factor> factors;
    BigRational number;
    bool numberDecimal = false;
    bool flipped = false;  // some factor had a negative leading coefficient
};

Normalized Normalize(const equation::Factored& factored) {
    Normalized out{{}, factored.number, factored.numberDecimal, false};
    for (const equation::Factor& written : factored.factors) {
        Factor factor{written.terms, written.power, written.divisor};
        std::stable_sort(factor.terms.begin(), factor.terms.end(),
                         [](const Monomial& x, const Monomial& y) { return x.power > y.power; });
        if (factor.terms.front().coefficient < 0) {
            for (Monomial& m : factor.terms) {
                m.coefficient = -m.coefficient;
            }
            if (factor.power % 2 != 0) {
                out.number = -out.number;
            }
            out.flipped = true;
        }
        out.factors.push_back(std::move(factor));
    }
    return out;
}

// The factor as it stands in a product: «x», «(x − 2)», «(x + 1)²», «x³».
Expr FactorExpr(const Factor& f, std::string_view letter, bool alone) {
    Expr base = TermsFormula(f.terms, letter);
    const bool bare = base.kind == Expr::Kind::Letter || (alone && f.power == 1);
    if (!bare) {
        base = math::Bracketed(std::move(base));
    }
    return f.power == 1 ? base : math::Power(std::move(base), f.power);
}

Expr ProductOf(const std::vector<const Factor*>& factors, std::string_view letter, bool alone) {
    if (factors.empty()) {
        return math::Number(1);
    }
    std::vector<Expr> parts;
    for (const Factor* f : factors) {
        parts.push_back(FactorExpr(*f, letter, alone && factors.size() == 1));
    }
    return parts.size() == 1 ? parts[0] : math::Times(std::move(parts));
}

// The product, or the quotient of products, with `number` in front.
Expr ExpressionOf(const std::vector<Factor>& factors, const BigRational& number, bool decimal,
                  std::string_view letter) {
    std::vector<const Factor*> top;
    std::vector<const Factor*> bottom;
    for (const Factor& f : factors) {
        (f.divisor ? bottom : top).push_back(&f);
    }
    Expr e = bottom.empty()
                 ? ProductOf(top, letter, false)
                 : math::Over(ProductOf(top, letter, true), ProductOf(bottom, letter, true));
    if (number == 1) {
        return e;
    }
    if (number == -1) {
        return math::Negated(std::move(e));
    }
    return math::Times(math::Number(number, decimal), std::move(e));
}

Line InequalityLine(std::string_view lead, Expr expression, Relation relation) {
    return StepLine(
        Join(Txt(lead), Chain({expression, math::Number(0)}, RelationBetween(relation))));
}

// A factor's zeros and the lines that find them.
struct FactorZeros {
    Lines lines;
    std::vector<ExactValue> zeros;
    int multiplicity = 1;  // of each zero in the factor itself
};

// «x − 2 = 0, x = 2»; «x = 0» for the unknown alone.
FactorZeros LinearZeros(const Factor& f, std::string_view letter) {
    const BigRational p = f.terms[0].coefficient;
    const BigRational q = f.terms.size() > 1 ? f.terms[1].coefficient : BigRational(0);
    const BigRational zero = -q / p;
    const bool decimal = f.terms[0].decimal || (f.terms.size() > 1 && f.terms[1].decimal);
    Runs runs;
    if (f.terms.size() > 1 || p != 1) {
        runs = Chain({TermsFormula(f.terms, letter), math::Number(0)});
        Append(runs, Txt(", "));
    }
    Append(runs, Chain({math::Letter(letter), math::Number(zero, decimal)}));
    return {{StepLine(std::move(runs))}, {RationalValue(zero, decimal)}, 1};
}

// «x² − 4 = 0», whole and without a common factor if it was not, then its solution; a factor
// without zeros is positive everywhere, and the line says so.
FactorZeros QuadraticZeros(const Factor& f, std::string_view letter) {
    FactorZeros out;
    const Expr written = TermsFormula(f.terms, letter);
    out.lines.push_back(StepLine(Chain({written, math::Number(0)})));
    std::vector<BigRational> coefficients(3);
    for (const Monomial& m : f.terms) {
        coefficients[static_cast<std::size_t>(m.power)] = m.coefficient;
    }
    const algebra::Polynomial whole = algebra::Polynomial(coefficients).Primitive();
    if (whole.Coefficients() != coefficients) {
        std::vector<Monomial> terms;
        for (int power = 2; power >= 0; --power) {
            if (whole[power] != 0) {
                terms.push_back({whole[power], power, false, {}});
            }
        }
        out.lines.push_back(StepLine(Chain({TermsFormula(terms, letter), math::Number(0)})));
    }
    QuadraticSolution solved = SolveQuadratic(Num(whole[2]), Num(whole[1]), Num(whole[0]), letter);
    for (Line& line : solved.lines) {
        out.lines.push_back(std::move(line));
    }
    out.zeros = ValuesOf(solved.roots);
    out.multiplicity = solved.roots.kind == ExactRoots::Kind::One ? 2 : 1;
    if (out.zeros.empty()) {
        out.lines.push_back(StepLine(Join(Txt(texts::kSoFunction), Print(written),
                                          Txt(texts::Fill(texts::kPositiveForEveryX, {letter})))));
    }
    return out;
}

bool SameTerms(const Factor& x, const Factor& y) {
    return x.terms.size() == y.terms.size() &&
           std::equal(x.terms.begin(), x.terms.end(), y.terms.begin(),
                      [](const Monomial& a, const Monomial& b) {
                          return a.power == b.power && a.coefficient == b.coefficient;
                      });
}

// The minus signs taken out of the factors, then the number in front divided out: the
// factors' leading coefficients positive, nothing in front.
Lines NormalizingLines(const Normalized& normal, std::string_view letter, Relation& relation) {
    Lines lines;
    if (normal.flipped) {
        lines.push_back(InequalityLine(
            texts::kTakeOutMinus,
            ExpressionOf(normal.factors, normal.number, normal.numberDecimal, letter), relation));
    }
    if (normal.number != 1) {
        Runs lead = ScaleInequalityLead(normal.number, normal.numberDecimal, relation);
        Append(lead, Chain({ExpressionOf(normal.factors, 1, false, letter), math::Number(0)},
                           RelationBetween(relation)));
        lines.push_back(StepLine(std::move(lead)));
    }
    return lines;
}

// The zeros of every factor, each factor written once however often it comes, and the points
// they give, a divisor's excluded; `zerosOf` gets each factor's own.
std::vector<ChartPoint> FindZeros(const std::vector<Factor>& factors, std::string_view letter,
                                  Lines& lines, std::vector<std::vector<ExactValue>>& zerosOf) {
    const bool fraction =
        std::any_of(factors.begin(), factors.end(), [](const Factor& f) { return f.divisor; });
    lines.push_back(StepLine(Txt(fraction ? texts::kFractionZeros : texts::kFactorZeros)));
    std::vector<ChartPoint> zeros;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const Factor& f = factors[i];
        FactorZeros found = DegreeOf(f) == 1 ? LinearZeros(f, letter) : QuadraticZeros(f, letter);
        const bool listed = std::any_of(factors.begin(), factors.begin() + i,
                                        [&](const Factor& g) { return SameTerms(f, g); });
        if (!listed) {
            for (Line& line : found.lines) {
                lines.push_back(std::move(line));
            }
        }
        for (const ExactValue& zero : found.zeros) {
            zeros.push_back({zero, found.multiplicity * f.power, f.divisor});
        }
        zerosOf.push_back(found.zeros);
    }
    return zeros;
}

// A quadratic factor as the product of its linear ones, its leading coefficient put in front:
// «(x − 2)(x + 2)», «(x − 3)²», «2(x − 1/2)(x − 1)»; none for one without zeros, which is
// positive and is left out.
std::optional<Expr> SplitFactor(const Factor& f, const std::vector<ExactValue>& zeros,
                                std::string_view letter, BigRational& lead) {
    if (DegreeOf(f) == 1) {
        return FactorExpr(f, letter, false);
    }
    if (zeros.empty()) {
        return std::nullopt;
    }
    lead *= f.terms.front().coefficient;
    std::vector<Expr> parts;
    for (const ExactValue& zero : zeros) {
        Expr linear = LinearFactorAt(letter, zero, false);
        if (linear.kind != Expr::Kind::Letter) {
            linear = math::Bracketed(std::move(linear));
        }
        const int power = f.power * (zeros.size() == 1 ? 2 : 1);
        parts.push_back(power == 1 ? linear : math::Power(std::move(linear), power));
    }
    return parts.size() == 1 ? parts[0] : math::Times(std::move(parts));
}

// The parts multiplied; a single one without its brackets, as a side or a numerator has it.
Expr ProductOrOne(std::vector<Expr> parts) {
    if (parts.empty()) {
        return math::Number(1);
    }
    if (parts.size() == 1) {
        return parts[0].kind == Expr::Kind::Group ? parts[0].parts[0] : parts[0];
    }
    return math::Times(std::move(parts));
}

// The inequality again with every quadratic factor split into linear ones and those without
// zeros left out, when there is a quadratic factor; nothing otherwise, or when nothing with a
// zero is left.
std::optional<Line> SplitLine(const std::vector<Factor>& factors,
                              const std::vector<std::vector<ExactValue>>& zerosOf,
                              std::string_view letter, Relation relation) {
    bool split = false;
    bool dropped = false;
    bool left = false;
    BigRational lead = 1;
    std::vector<Expr> top;
    std::vector<Expr> bottom;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const std::optional<Expr> part = SplitFactor(factors[i], zerosOf[i], letter, lead);
        if (!part) {
            dropped = true;
            continue;
        }
        split = split || DegreeOf(factors[i]) == 2;
        left = true;
        (factors[i].divisor ? bottom : top).push_back(*part);
    }
    if ((!split && !dropped) || !left) {
        return std::nullopt;
    }
    Expr e = ProductOrOne(std::move(top));
    if (!bottom.empty()) {
        e = math::Over(std::move(e), ProductOrOne(std::move(bottom)));
    }
    if (lead != 1) {
        e = math::Times(math::Number(lead), std::move(e));
    }
    const std::string_view text = split && dropped ? texts::kSplitAndDropFactors
                                  : split          ? texts::kSplitFactors
                                                   : texts::kDropPositiveFactors;
    return InequalityLine(text, std::move(e), relation);
}

}  // namespace

Lines IntervalMethodLines(const equation::Reading& reading) {
    const equation::Factored& factored = *reading.factored;
    const std::string_view letter = reading.unknown;
    Relation relation = reading.equation.relation;
    Lines lines{StepLine(Txt(texts::kIntervalMethod))};
    if (factored.onRight) {
        relation = Turned(relation);
        lines.push_back(
            InequalityLine(texts::kSwapSides, FormulaOf(reading.equation.right, letter), relation));
    }
    const Normalized normal = Normalize(factored);
    for (Line& line : NormalizingLines(normal, letter, relation)) {
        lines.push_back(std::move(line));
    }
    std::vector<std::vector<ExactValue>> zerosOf;
    const SignChart chart = ChartOf(FindZeros(normal.factors, letter, lines, zerosOf), 1);
    if (std::optional<Line> split = SplitLine(normal.factors, zerosOf, letter, relation)) {
        lines.push_back(std::move(*split));
    }
    const bool decimals = WrittenInDecimals(chart.points);
    const bool fraction = std::any_of(normal.factors.begin(), normal.factors.end(),
                                      [](const Factor& f) { return f.divisor; });
    const IntervalSide::Kind kind =
        fraction ? IntervalSide::Kind::Fraction : IntervalSide::Kind::Product;
    for (Line& line : IntervalLines(chart, {relation, letter, kind, decimals})) {
        lines.push_back(std::move(line));
    }
    lines.push_back(
        SetAnswerLine(SolutionOf(chart, relation), letter, AnswerInDecimals(chart.points)));
    return lines;
}

}  // namespace morvela::writeup
