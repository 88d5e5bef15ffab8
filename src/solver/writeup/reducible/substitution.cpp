// A quadratic in a repeated expression, as written: every term a number times E^m or E^2m for one
// bracket E of the unknown («(x² − 2x)² − 2(x² − 2x) − 3 = 0», «(x + 1)⁴ − 5(x + 1)² + 4 = 0»).
// «Пусть E^m = t» (with t ≥ 0 for an even m), the equation in t brought to whole coefficients and
// solved by the quadratic's write-up, each t checked, «Вернёмся к замене:» and each E^m = t solved
// in turn: a linear E by its root, a quadratic E as a quadratic (by the discriminant with a
// nested radical when t is irrational). The trinomial a·x^2k + b·x^k + c = 0 is the same with
// E = x (polynomial_kinds.cpp).
#include "substitution.h"

#include "solve.h"
#include "solver/texts.h"
#include "solver/writeup/methods/reduction.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/render/school_print.h"
#include "tree.h"

namespace morvela::writeup::reducible {
namespace {

// A term of the equation in t: its coefficient, its power of E (0 for a number) and side.
struct TermInE {
    BigRational coefficient;
    int power = 0;
    bool decimal = false;
    bool right = false;
};

struct Repeated {
    const Node* inner = nullptr;  // E as written, the first time
    algebra::Polynomial polynomial;
    std::vector<TermInE> terms;
};

// Every term as a number times a power of one bracket; none when a term is anything else.
std::optional<Repeated> RepeatedExpression(const equation::Equation& equation) {
    Repeated found;
    for (const bool right : {false, true}) {
        for (const SignedTerm& term : TermsOf(right ? equation.right : equation.left)) {
            const std::optional<Scaled> scaled = AsScaled(term);
            if (!scaled) {
                return std::nullopt;
            }
            if (scaled->core == nullptr) {
                found.terms.push_back({scaled->coefficient, 0, scaled->decimal, right});
                continue;
            }
            const Node* core = scaled->core;
            const int power = core->kind == NodeKind::Power ? core->exponent : 1;
            const Node& bracket = core->kind == NodeKind::Power ? core->operands[0] : *core;
            if (bracket.kind != NodeKind::Group) {
                return std::nullopt;
            }
            const Node& inner = Inside(bracket);
            algebra::Polynomial polynomial = PolynomialOf(inner);
            if (found.inner == nullptr) {
                found.inner = &inner;
                found.polynomial = std::move(polynomial);
            } else if (polynomial != found.polynomial) {
                return std::nullopt;
            }
            found.terms.push_back({scaled->coefficient, power, scaled->decimal, right});
        }
    }
    return found.inner != nullptr ? std::optional<Repeated>(std::move(found)) : std::nullopt;
}

int NonZeroTerms(const algebra::Polynomial& p) {
    int count = 0;
    for (const BigRational& k : p.Coefficients()) {
        count += k.sign() != 0 ? 1 : 0;
    }
    return count;
}

// The m of E^m and E^2m when those are the powers used, both of them; 0 otherwise.
int HalfPower(const std::vector<TermInE>& terms) {
    int low = 0;
    for (const TermInE& t : terms) {
        if (t.power > 0 && (low == 0 || t.power < low)) {
            low = t.power;
        }
    }
    bool high = false;
    for (const TermInE& t : terms) {
        if (t.power != 0 && t.power != low && t.power != 2 * low) {
            return 0;
        }
        high = high || t.power == 2 * low;
    }
    return high ? low : 0;
}

equation::Reading ReadingInT(const std::vector<TermInE>& terms, int m, const std::string& t) {
    equation::Reading reading;
    reading.unknown = t;
    for (const TermInE& term : terms) {
        (term.right ? reading.right : reading.left)
            .terms.push_back({term.coefficient, term.power / m, term.decimal, {}});
    }
    return reading;
}

// Whether the equation in t, collected, has both t² and t.
bool QuadraticInT(const equation::Reading& reading) {
    BigRational k[3];
    for (const auto* side : {&reading.left, &reading.right}) {
        for (const equation::Monomial& m : side->terms) {
            k[m.power] += side == &reading.left ? m.coefficient : BigRational(-m.coefficient);
        }
    }
    return k[2] != 0 && k[1] != 0;
}

}  // namespace

std::string SubstitutionLetter(const Context& context) {
    return context.letter == "t" ? "y" : "t";
}

Line LetLine(const math::Expr& power, const std::string& t, bool nonNegative) {
    Runs runs = Txt(texts::kLet);
    Append(runs, Chain({power, math::Letter(t)}));
    if (nonNegative) {
        Append(runs, Txt(", " + t + std::string(texts::kNotNegative)));
    }
    return StepLine(std::move(runs));
}

void BackSubstitute(const std::string& t, bool nonNegative, const ExactRoots& roots,
                    const math::Expr& power, const BackSubstitution& back, Solved& out) {
    const std::vector<ExactValue> values = ValuesOf(roots);
    std::vector<ExactValue> accepted;
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        const ExactValue& value = values[static_cast<std::size_t>(i)];
        if (nonNegative && SignOf(value) < 0) {
            Runs runs = Chain({math::Letter(RootName(t, i + 1, count)), value.written});
            Append(runs, Txt(texts::Fill(texts::kFailsCondition, {t})));
            out.lines.push_back(StepLine(std::move(runs)));
        } else {
            accepted.push_back(value);
        }
    }
    if (accepted.empty()) {
        return;
    }
    out.lines.push_back(StepLine(Txt(texts::kBackSubstitution)));
    int item = 0;
    for (const ExactValue& value : accepted) {
        Runs equation = Chain({power, value.written});
        if (accepted.size() > 1) {
            equation = Join(Txt(texts::Fill(texts::kCaseNumber, {std::to_string(++item)})),
                            std::move(equation));
        }
        out.lines.push_back(StepLine(std::move(equation)));
        Solved solved = back(value);
        for (Line& line : solved.lines) {
            out.lines.push_back(std::move(line));
        }
        for (ExactValue& root : solved.roots) {
            out.roots.push_back(std::move(root));
        }
    }
}

Solved SolveExpressionEqual(const Node& inner, const algebra::Polynomial& e, const ExactValue& v,
                            const Context& context) {
    if (v.form == ExactValue::Form::Rational) {
        equation::Equation equation{SchoolNode(inner), equation::ValueNode(v.rational)};
        return SolveReading(ReadAgain(equation, context), context);
    }
    if (e.Degree() == 2) {
        return SolveQuadraticWithSurd(SchoolFormula(inner, context.letter), e, v, context);
    }
    throw NotReducible{};
}

std::optional<Solved> SolveSubstitution(const equation::Reading& reading, const Context& context) {
    std::optional<Repeated> repeated = RepeatedExpression(reading.equation);
    if (!repeated || NonZeroTerms(repeated->polynomial) < 2) {
        return std::nullopt;
    }
    const int m = HalfPower(repeated->terms);
    const algebra::Polynomial& e = repeated->polynomial;
    if (m == 0 || (m > 1 && e.Degree() != 1)) {
        return std::nullopt;
    }
    const std::string t = SubstitutionLetter(context);
    const equation::Reading inT = ReadingInT(repeated->terms, m, t);
    if (!QuadraticInT(inT)) {
        return std::nullopt;
    }
    const math::Expr written = SchoolFormula(*repeated->inner, context.letter);
    const math::Expr power = math::Power(written, m);
    Solved out;
    out.shortWay = true;
    out.lines.push_back(LetLine(power, t, m % 2 == 0));
    WrittenSteps steps;
    steps.lines.push_back(StepLine(TermsEquationRuns(inT.left.terms, inT.right.terms, t)));
    const WholeCoefficients whole = ReduceQuadratic(inT, steps);
    QuadraticSolution inTSolved = SolveQuadraticInNew(whole.a, whole.b, whole.c, t, context);
    for (Line& line : steps.lines) {
        out.lines.push_back(std::move(line));
    }
    for (Line& line : inTSolved.lines) {
        out.lines.push_back(std::move(line));
    }
    const Node& inner = *repeated->inner;
    BackSubstitute(
        t, m % 2 == 0, inTSolved.roots, power,
        [&](const ExactValue& value) {
            if (e.Degree() == 1) {
                return SolvePowerOfLinear(written, e[1], e[0], m, value, false, std::nullopt,
                                          context);
            }
            return SolveExpressionEqual(inner, e, value, context);
        },
        out);
    return out;
}

}  // namespace morvela::writeup::reducible
