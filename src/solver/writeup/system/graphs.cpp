/*
 * Recognises the curve of each equation of the whole system from its second-degree coefficients
 * and draws both with the pairs the methods found. WhyNotDrawn decides, in a fixed order, whether
 * there is a picture at all, and CurvesOf and SystemGraphLines act only where its reason is empty.
 * SystemGraphLines then writes either a heading and the picture, or the graphical method: the
 * equations named, each curve described by its kind, the picture, and the meeting points read off
 * in the answer's form. Each curve's equation is rebuilt from its parameters, both for the words
 * and for the picture's labels.
 */
#include "graphs.h"

#include <algorithm>
#include <utility>

#include "solver/texts.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/surd.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::system {
namespace {

using CurveKind = graph::Curve::Kind;

// Coefficients in the order x², xy, y², x, y, number, read by the powers of the first and the
// second unknown.
graph::SecondDegree SecondDegreeOf(const equation::Bivariate& p) {
    return {p.At(2, 0), p.At(1, 1), p.At(0, 2), p.At(1, 0), p.At(0, 1), p.At(0, 0)};
}

// «x − a», or «x» for a = 0.
math::Expr Shifted(std::string_view letter, const BigRational& a) {
    // For a = 0 the bare letter keeps «x − 0» off the page; otherwise the number term is −a, so b
    // = −2 gives y with +2.
    return a == 0 ? math::Letter(letter)
                  : math::Terms({math::Letter(letter), math::Monomial(-a, 0, letter)});
}

// The unknown is given by its index, 0 or 1; the printed letter comes from the letters passed to
// EquationRunsOf.
equation::Node CurveLetterNode(int letter) {
    equation::Node n;
    n.kind = equation::NodeKind::Unknown;
    n.letter = letter;
    return n;
}

// The curve's own equation as the school writes it, the function's as the methods express an
// unknown («y = 5 − x», «y = (7 − 2x)/3», «x = y²»), the others «y = 6/x», «x² + y² = 25»,
// «(x − 1)² + (y + 2)² = 9».
Runs CurveEquation(const graph::Curve& k, const std::array<std::string_view, 2>& letters) {
    // Each function-kind curve becomes «letter = value» with the letter as an unknown node, so it
    // prints like the system's own equations.
    const auto solved = [&](int letter, equation::Node value) {
        return EquationRunsOf(equation::Equation{CurveLetterNode(letter), std::move(value)},
                              letters);
    };
    switch (k.kind) {
        case CurveKind::Line:
            // ExpressionNode takes coefficients by ascending power, so {b, a} is y = a·x + b: a =
            // −1, b = 5 gives «y = 5 − x».
            return solved(1, ExpressionNode({k.b, k.a}, 0));
        case CurveKind::Vertical:
            return solved(0, equation::ValueNode(k.c));
        case CurveKind::ParabolaY:
            return solved(1, ExpressionNode({k.c, k.b, k.a}, 0));
        case CurveKind::ParabolaX:
            // The value's unknown is letter 1, so this is x = a·y² + b·y + c.
            return solved(0, ExpressionNode({k.c, k.b, k.a}, 1));
        case CurveKind::Circle: {
            const auto square = [](const BigRational& a, std::string_view letter) {
                return a == 0 ? math::Squared(math::Letter(letter))
                              : math::Squared(math::Bracketed(Shifted(letter, a)));
            };
            // c is the radius squared, kept as the right side: centre (1; −2) with c = 9 gives «(x
            // − 1)² + (y + 2)² = 9».
            return Chain(
                {math::Plus(square(k.a, letters[0]), square(k.b, letters[1])), math::Number(k.c)});
        }
        case CurveKind::Hyperbola: {
            // The sign is taken out of the fraction, so a negative c prints as «−6/x» rather than
            // a negative numerator; the curve is y = c/(x − a) + b, and b is added after the
            // fraction only when it is not zero.
            const BigRational size = k.c < 0 ? BigRational(-k.c) : k.c;
            math::Expr fraction = math::Over(math::Number(size), Shifted(letters[0], k.a));
            if (k.c < 0) {
                fraction = math::Negated(std::move(fraction));
            }
            return Chain({math::Letter(letters[1]),
                          k.b == 0 ? std::move(fraction)
                                   : math::Terms({std::move(fraction),
                                                  math::Monomial(k.b, 0, letters[0])})});
        }
    }
    return {};
}

// √c in its simplest form: «5», «√7», «2√2», «√6/2».
math::Expr RadiusExpr(const BigRational& squared) {
    // √(n/d) is written as √(n·d)/d, so no root stays below the bar: c = 3/2 gives n·d = 6 and
    // «√6/2», and c = 8 gives «2√2».
    const BigInt n = Num(squared);
    const BigInt d = Den(squared);
    const PlusMinusSteps root = SimplifyPlusMinus(0, n * d, d);
    return SurdExpr(root.reduced, 1);
}

// What the graph is: «прямая y = −x + 5», «гипербола y = 6/x», «окружность с центром в начале
// координат радиуса 5»; the curve's equation left out where it is the equation as written.
Runs CurveWords(const graph::Curve& k, const Runs& written, const Runs& own) {
    const auto named = [&](std::string_view word) {
        // The comparison is of plain text: where the pupil wrote «y = 6/x», the curve's own
        // equation would only repeat it, so the word stands alone.
        return LinearText(written) == LinearText(own) ? Txt(word) : Join(Txt(word), Txt(" "), own);
    };
    switch (k.kind) {
        case CurveKind::Line:
        case CurveKind::Vertical:
            return named(texts::kCurveLine);
        case CurveKind::ParabolaY:
        case CurveKind::ParabolaX:
            return named(texts::kCurveParabola);
        case CurveKind::Hyperbola:
            return named(texts::kCurveHyperbola);
        case CurveKind::Circle:
            // A circle centred at the origin names only its radius; any other circle gives its
            // centre «(a; b)» first.
            if (k.a == 0 && k.b == 0) {
                return Join(Txt(texts::kCurveCircleAtOrigin), Print(RadiusExpr(k.c)));
            }
            return Join(Txt(texts::kCurveCircle), Txt("("), Print(math::Number(k.a)), Txt("; "),
                        Print(math::Number(k.b)), Txt(")"), Txt(texts::kCurveRadius),
                        Print(RadiusExpr(k.c)));
    }
    return {};
}

// Whether factor = 0 is x = a or y = b of a hyperbola (x − a)(y − b) = c among the curves.
bool AnAsymptote(const equation::Bivariate& factor, const std::array<graph::Curve, 2>& curves) {
    // Only a line x = const or y = const can be an asymptote; degree 1 also ensures the
    // coefficient divided by below is not zero.
    if (factor.Degree() != 1) {
        return false;
    }
    const BigRational x = factor.At(1, 0);
    const BigRational y = factor.At(0, 1);
    const BigRational c = factor.At(0, 0);
    return std::any_of(curves.begin(), curves.end(), [&](const graph::Curve& k) {
        // A factor X·x + c with no y is x = −c/X, compared with a hyperbola's a; Y·y + c with no x
        // is compared with its b. For example, x − 2 against y = 6/(x − 2): −(−2)/1 = 2 = a.
        return k.kind == CurveKind::Hyperbola &&
               ((y == 0 && k.a == -c / x) || (x == 0 && k.b == -c / y));
    });
}

std::optional<std::array<graph::Curve, 2>> CurvesOfWhole(const Equations& whole) {
    std::array<graph::Curve, 2> curves;
    // One equation that is not a recognised curve means no picture, so the first failure stops the
    // loop.
    for (std::size_t e = 0; e < 2; ++e) {
        const std::optional<graph::Curve> curve =
            graph::CurveOf(SecondDegreeOf(whole.polynomial[e]));
        if (!curve) {
            return std::nullopt;
        }
        curves[e] = *curve;
    }
    return curves;
}

graph::MeetingPoint MeetingPointOf(const Pair& pair) {
    graph::MeetingPoint p;
    // Only rational coordinates are set exactly; a coordinate with a radical is placed by its
    // approximation, which is always copied.
    if (pair.first.IsRational()) {
        p.x = pair.first.rational;
    }
    if (pair.second.IsRational()) {
        p.y = pair.second.rational;
    }
    p.approxX = pair.first.approx;
    p.approxY = pair.second.approx;
    return p;
}

Line PictureLine(const Equations& system, const std::array<graph::Curve, 2>& curves,
                 const std::vector<Pair>& pairs) {
    graph::SystemGraph picture;
    for (std::size_t e = 0; e < 2; ++e) {
        // Each curve is labelled with its own rebuilt equation as plain text, not with the pupil's
        // written form.
        picture.curves[e] = {curves[e], LinearText(CurveEquation(curves[e], system.Letters()))};
    }
    for (const Pair& pair : pairs) {
        picture.points.push_back(MeetingPointOf(pair));
    }
    picture.letters = system.letters;
    Line line{LineRole::Graph, {}};
    line.systemGraph = std::move(picture);
    return line;
}

std::vector<Line> GraphicalLines(const Equations& system, const std::array<graph::Curve, 2>& curves,
                                 const std::vector<Pair>& pairs) {
    std::array<Runs, 2> written;
    for (std::size_t e = 0; e < 2; ++e) {
        written[e] = EquationRunsOf(system.written[e], system.Letters());
    }
    std::vector<Line> lines{HeadingLine(texts::kGraphicalHeading)};
    lines.push_back(StepLine(FillRuns(texts::kGraphicalBuild, {written[0], written[1]})));
    for (std::size_t e = 0; e < 2; ++e) {
        const Runs own = CurveEquation(curves[e], system.Letters());
        lines.push_back(StepLine(Join(
            FillRuns(texts::kGraphicalCurve, {written[e], CurveWords(curves[e], written[e], own)}),
            Txt("."))));
    }
    lines.push_back(PictureLine(system, curves, pairs));
    // With no common point, the method says the graphs do not meet and that the system has no
    // solutions.
    if (pairs.empty()) {
        lines.push_back(StepLine(Txt(texts::kGraphicalApart)));
        lines.push_back(StepLine(Txt(texts::kGraphicalNoSolutions)));
        return lines;
    }
    // The singular or plural texts are chosen by whether exactly one pair was found.
    const bool one = pairs.size() == 1;
    lines.push_back(StepLine(Join(Txt(one ? texts::kGraphicalMeetAtOne : texts::kGraphicalMeetAt),
                                  PairsRuns(pairs), Txt("."))));
    lines.push_back(StepLine(Txt(one ? texts::kGraphicalSolution : texts::kGraphicalSolutions)));
    return lines;
}

}  // namespace

std::string_view WhyNotDrawn(const Drawn& system) {
    // The reasons are checked in this order, and the first one that holds is given: a family of
    // solutions, then a curve that is not recognised, then an ОДЗ factor that is not an asymptote.
    // An empty view means the curves are drawn.
    if (!system.pairsOnly) {
        return texts::kFitGraphicalSame;
    }
    const std::optional<std::array<graph::Curve, 2>> curves = CurvesOfWhole(system.whole);
    if (!curves) {
        return texts::kFitGraphicalCurves;
    }
    // A null pointer means no ОДЗ. Excluding x = 2 is allowed only where some hyperbola has x = 2
    // as its asymptote, since that curve never reaches it and the picture stays true.
    if (system.excluded != nullptr) {
        for (const equation::Bivariate& factor : *system.excluded) {
            if (!AnAsymptote(factor, *curves)) {
                return texts::kFitGraphicalDomain;
            }
        }
    }
    return {};
}

std::optional<std::array<graph::Curve, 2>> CurvesOf(const Drawn& system) {
    // The reasons are checked first; the curves are then recognised again from the whole system.
    if (!WhyNotDrawn(system).empty()) {
        return std::nullopt;
    }
    return CurvesOfWhole(system.whole);
}

Runs PairsRuns(const std::vector<Pair>& pairs) {
    std::vector<ExactValue> values;
    for (const Pair& pair : pairs) {
        values.push_back(pair.first);
        values.push_back(pair.second);
    }
    // Decimals or exact forms are chosen once for all values together, so every pair in the list
    // is written the same way.
    const bool decimals = AnswerInDecimals(values);
    Runs runs;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Append(runs, Txt(i > 0 ? ", (" : "("));
        Append(runs, Print(AnswerForm(pairs[i].first, decimals)));
        Append(runs, Txt("; "));
        Append(runs, Print(AnswerForm(pairs[i].second, decimals)));
        Append(runs, Txt(")"));
    }
    return runs;
}

std::vector<Line> SystemGraphLines(const Drawn& system, const std::vector<Pair>& pairs,
                                   const WriteupOptions& options) {
    // Where neither option is set, no lines are written and the curves are not recognised at all.
    if (!options.graphicalMethod && !options.graph) {
        return {};
    }
    const std::optional<std::array<graph::Curve, 2>> curves = CurvesOf(system);
    if (!curves) {
        return {};
    }
    // When both options are set, the graphical method takes precedence over the bare picture.
    if (options.graphicalMethod) {
        return GraphicalLines(system.written, *curves, pairs);
    }
    return {HeadingLine(texts::kSystemGraphsHeading), PictureLine(system.written, *curves, pairs)};
}

}  // namespace morvela::writeup::system
