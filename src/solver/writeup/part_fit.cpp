/*
 * Decides, for one reading of an equation or inequality and its solved shape, which optional parts
 * of the write-up cannot appear on the page, and records a reason for each. FitOfParts goes
 * through a fixed order of cases: inequality, cancelled roots, fractional, degree other than two,
 * then the short way. Each case refuses its parts through PartsFit::Refuse and returns, so only a
 * plain quadratic reaches FitQuadraticParts. Refusals pile up in the order they are made, and
 * WhyNot reports the first one stored for a part. FitOfSystemParts builds the same record for a
 * system from one reason for not drawing it.
 */
#include "solver/writeup/part_fit.h"

#include <algorithm>

#include "solver/graph/view.h"
#include "solver/texts.h"
#include "solver/writeup/inequality/inequality.h"
#include "solver/writeup/inequality/square_sign.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/methods/quadratic_solution.h"
#include "solver/writeup/methods/reduction.h"

namespace morvela::writeup {
namespace {

using equation::Degree;
using equation::Reading;
using PartMember = PartsFit::Part;

// The quadratic's own parts, each written by parts/ under the condition checked here.
constexpr PartMember kQuadraticParts[] = {
    &WriteupOptions::secondFormula,        &WriteupOptions::vietaGuess,
    &WriteupOptions::coefficientShortcuts, &WriteupOptions::completingSquare,
    &WriteupOptions::vietaCheck,           &WriteupOptions::substitutionCheck,
    &WriteupOptions::complexRoots,
};

// Refuses every part in kQuadraticParts except `except`; with the default nullptr none is skipped,
// as no member pointer in the list is null.
void RefuseQuadraticParts(PartsFit& fit, std::string_view why, PartMember except = nullptr) {
    for (PartMember part : kQuadraticParts) {
        if (part != except) {
            fit.Refuse(part, why);
        }
    }
}

// The check by substitution of roots found: of rational ones only.
void FitSubstitution(const std::vector<ExactValue>& roots, PartsFit& fit) {
    if (roots.empty()) {
        fit.Refuse(&WriteupOptions::substitutionCheck, texts::kFitNoRealRoots);
    } else if (!RationalRoots(roots)) {
        fit.Refuse(&WriteupOptions::substitutionCheck, texts::kFitIrrationalRoots);
    }
}

// A page that reduces to quadratics has the check by substitution of its answer and none of the
// quadratic's own parts.
void FitReduciblePage(const SolvedShape& solved, std::string_view why, PartsFit& fit) {
    // A graph true for every value has no finite answer to substitute, so the check is refused
    // outright rather than judged by the answer's roots.
    if (solved.everyValue) {
        fit.Refuse(&WriteupOptions::substitutionCheck, texts::kFitGraphEveryValue);
    } else {
        FitSubstitution(solved.answer, fit);
    }
    if (!solved.vietaApplies) {
        fit.Refuse(&WriteupOptions::vietaCheck, texts::kFitNoQuadraticByFormula);
    }
    // substitutionCheck and vietaCheck were settled above on their own conditions; every other
    // quadratic part takes the caller's reason.
    for (PartMember part : kQuadraticParts) {
        if (part != &WriteupOptions::substitutionCheck && part != &WriteupOptions::vietaCheck) {
            fit.Refuse(part, why);
        }
    }
}

// The reduced equation (a > 0, whole, no common factor) and its real roots, as the parts see them.
struct Reduced {
    WholeCoefficients whole;
    std::vector<ExactValue> real;
};

Reduced ReducedOf(const Reading& reading) {
    WrittenSteps scratch;
    // The steps ReduceQuadratic writes go into a scratch list that is dropped; only the
    // coefficients are kept, and the real roots are solved from them.
    Reduced r{ReduceQuadratic(reading, scratch), {}};
    r.real = ValuesOf(SolveQuadratic(r.whole.a, r.whole.b, r.whole.c).roots);
    return r;
}

// std::all_of gives true for an empty list, so callers test for no roots before asking this.
bool AllWhole(const std::vector<ExactValue>& roots) {
    // std:: algorithms rather than std::ranges:: here: the WebAssembly build's C++ library
    // (LLVM 14's) has not got the ranges ones.
    return std::all_of(roots.begin(), roots.end(), [](const ExactValue& root) {
        // A surd or other value counts as not whole without its rational field being looked at.
        return root.IsRational() && IsWhole(root.rational);
    });
}

// The conditions of parts/*.cpp on a quadratic's page.
void FitQuadraticParts(const Reduced& q, PartsFit& fit) {
    const BigInt& a = q.whole.a;
    const BigInt& b = q.whole.b;
    const BigInt& c = q.whole.c;
    // Incomplete means b or c is zero; the second formula and the coefficient shortcuts are then
    // refused whatever else holds.
    const bool incomplete = b == 0 || c == 0;
    if (incomplete) {
        fit.Refuse(&WriteupOptions::secondFormula, texts::kFitIncomplete);
        fit.Refuse(&WriteupOptions::coefficientShortcuts, texts::kFitIncomplete);
    } else {
        // Example: x² − 3x + 2 = 0 has odd b, so secondFormula is refused, while a + b + c = 1 − 3
        // + 2 = 0 keeps the coefficient shortcuts; with a = 1 and whole roots 1 and 2, vietaGuess
        // stays too.
        if (b % 2 != 0) {
            fit.Refuse(&WriteupOptions::secondFormula, texts::kFitOddB);
        }
        if (a + b + c != 0 && a - b + c != 0) {
            fit.Refuse(&WriteupOptions::coefficientShortcuts, texts::kFitSumsNotZero);
        }
    }
    // Only the first failing condition, in this order, gives vietaGuess its reason.
    if (a != 1) {
        fit.Refuse(&WriteupOptions::vietaGuess, texts::kFitNotReduced);
    } else if (incomplete) {
        fit.Refuse(&WriteupOptions::vietaGuess, texts::kFitIncomplete);
    } else if (q.real.empty()) {
        fit.Refuse(&WriteupOptions::vietaGuess, texts::kFitNoRealRoots);
    } else if (!AllWhole(q.real)) {
        fit.Refuse(&WriteupOptions::vietaGuess, texts::kFitRootsNotWhole);
    }
    if (b == 0) {
        fit.Refuse(&WriteupOptions::completingSquare, texts::kFitNoMiddleTerm);
    }
    FitSubstitution(q.real, fit);
    // Real roots refuse complexRoots and no real roots refuse vietaCheck, so exactly one of the
    // two is refused here.
    if (q.real.empty()) {
        fit.Refuse(&WriteupOptions::vietaCheck, texts::kFitNoRealRoots);
    } else {
        fit.Refuse(&WriteupOptions::complexRoots, texts::kFitRealRoots);
    }
}

// An inequality: only the interval method and the graph can be parts of its page.
void FitInequality(const Reading& reading, PartsFit& fit) {
    RefuseQuadraticParts(fit, texts::kFitInequality);
    fit.Refuse(&WriteupOptions::discriminantPath, texts::kFitInequality);
    // Each early return leaves the later checks undone; a square-sign or interval reading refuses
    // both the interval method and the graph.
    if (SolvedBySquareSign(reading)) {
        fit.Refuse(&WriteupOptions::intervalMethod, texts::kFitShortSquare);
        fit.Refuse(&WriteupOptions::graph, texts::kFitShortSquare);
        return;
    }
    if (SolvedByIntervals(reading)) {
        fit.Refuse(&WriteupOptions::intervalMethod, texts::kFitAlreadyIntervals);
        fit.Refuse(&WriteupOptions::graph, texts::kFitGraphIntervals);
        return;
    }
    // Degree one keeps the graph but loses the interval method; any degree other than one or two
    // loses both.
    if (reading.degree != Degree::Two) {
        fit.Refuse(&WriteupOptions::intervalMethod, texts::kFitLinearInequality);
        if (reading.degree != Degree::One) {
            fit.Refuse(&WriteupOptions::graph, texts::kFitGraphNoUnknown);
        }
        return;
    }
    // A quadratic with no real zeros refuses the interval method; with zeros it is left open.
    if (ReducedOf(reading).real.empty()) {
        fit.Refuse(&WriteupOptions::intervalMethod, texts::kFitNoZeros);
    }
}

void FitGraphOfEquation(const Reading& reading, const SolvedShape& solved, PartsFit& fit) {
    // AllZero and everyValue both refuse the graph for every value; Zero for no unknown; a higher
    // degree only past graph::kMostDegree.
    if (solved.everyValue || reading.degree == Degree::AllZero) {
        fit.Refuse(&WriteupOptions::graph, texts::kFitGraphEveryValue);
    } else if (reading.degree == Degree::Zero) {
        fit.Refuse(&WriteupOptions::graph, texts::kFitGraphNoUnknown);
    } else if (reading.degree == Degree::Higher &&
               reading.difference.Degree() > graph::kMostDegree) {
        fit.Refuse(&WriteupOptions::graph, texts::kFitGraphDegree);
    }
}

}  // namespace

std::string_view PartsFit::WhyNot(PartMember part) const {
    const auto found = std::find_if(refused_.begin(), refused_.end(),
                                    [part](const auto& refused) { return refused.first == part; });
    // The first stored reason wins; a part never refused gives an empty view.
    return found == refused_.end() ? std::string_view() : found->second;
}

void PartsFit::Refuse(PartMember part, std::string_view why) {
    // Nothing is recorded for a part Applies rejects, so WhyNot then gives an empty view for it as
    // well.
    if (Applies(part)) {
        refused_.emplace_back(part, why);
    }
}

PartsFit FitOfParts(const Reading& reading, const SolvedShape& solved,
                    const WriteupOptions& options) {
    PartsFit fit;
    // graphicalMethod is refused first on every single-equation page, before any case is chosen.
    fit.Refuse(&WriteupOptions::graphicalMethod, texts::kFitGraphicalNotSystem);
    if (reading.equation.relation != equation::Relation::Equal) {
        FitInequality(reading, fit);
        return fit;
    }
    fit.Refuse(&WriteupOptions::intervalMethod, texts::kFitNotInequality);
    // With cancelled roots, vietaCheck is the only quadratic part that can remain, and only while
    // vietaApplies holds.
    if (reading.cancelledRoots) {
        if (!solved.vietaApplies) {
            fit.Refuse(&WriteupOptions::vietaCheck, texts::kFitNoQuadraticByFormula);
        }
        RefuseQuadraticParts(fit, texts::kFitCancelledRoots, &WriteupOptions::vietaCheck);
        for (PartMember part : {&WriteupOptions::discriminantPath, &WriteupOptions::graph}) {
            fit.Refuse(part, texts::kFitCancelledRoots);
        }
        return fit;
    }
    if (reading.fractional()) {
        FitReduciblePage(solved, texts::kFitFractional, fit);
        fit.Refuse(&WriteupOptions::discriminantPath, texts::kFitFractional);
        fit.Refuse(&WriteupOptions::graph, texts::kFitGraphFractional);
        return fit;
    }
    // The graph is judged before the degree split, so it is settled for every equation that is
    // neither fractional nor has cancelled roots.
    FitGraphOfEquation(reading, solved, fit);
    if (reading.degree != Degree::Two) {
        if (reading.degree == Degree::Higher) {
            FitReduciblePage(solved, texts::kFitNotQuadratic, fit);
        } else {
            RefuseQuadraticParts(fit, texts::kFitNotQuadratic);
        }
        fit.Refuse(&WriteupOptions::discriminantPath, texts::kFitNotQuadratic);
        return fit;
    }
    // Without the short way the discriminant path is refused and the quadratic parts still follow;
    // with the short way but the option off, the page is treated as reducible and returns.
    if (!solved.shortWay) {
        fit.Refuse(&WriteupOptions::discriminantPath, texts::kFitAlreadyGeneral);
    } else if (!options.discriminantPath) {
        FitReduciblePage(solved, texts::kFitShortWay, fit);
        return fit;
    }
    FitQuadraticParts(ReducedOf(reading), fit);
    return fit;
}

PartsFit FitOfSystemParts(std::string_view whyNotDrawn) {
    PartsFit fit;
    // An empty reason means the system can be drawn, so nothing is refused.
    if (!whyNotDrawn.empty()) {
        fit.Refuse(&WriteupOptions::graphicalMethod, whyNotDrawn);
        fit.Refuse(&WriteupOptions::graph, whyNotDrawn);
    }
    return fit;
}

}  // namespace morvela::writeup
