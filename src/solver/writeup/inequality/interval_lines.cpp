/*
 * Writes the interval method's lines from a sign chart that is already built: the points marked,
 * the number line drawn, how the signs go, and which intervals are taken, in that order. A chart
 * without points gets one line instead, giving the kind's reason why the side keeps its sign. A
 * point's excluded flag sets it apart as a denominator's zero. The relation decides how the other
 * points are worded and whether they join the answer.
 */
#include "solver/writeup/inequality/interval_lines.h"

#include <algorithm>
#include <string>

#include "solver/texts.h"
#include "solver/writeup/inequality/pictures.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

std::vector<ExactValue> PointsWhere(const SignChart& chart, bool excluded) {
    std::vector<ExactValue> points;
    for (const ChartPoint& point : chart.points) {
        if (point.excluded == excluded) {
            points.push_back(point.value);
        }
    }
    return points;
}

std::vector<ExactValue> AllPoints(const SignChart& chart) {
    std::vector<ExactValue> points;
    for (const ChartPoint& point : chart.points) {
        points.push_back(point.value);
    }
    return points;
}

// «Отметим нули на числовой прямой выколотыми точками (неравенство строгое): −3; 2.» The
// zeros of a denominator are named apart where there are any.
Line MarkLine(const SignChart& chart, Relation relation, bool decimals) {
    // Filled means not excluded and hollow means excluded. For a strict relation every point is
    // hollow, so the strict fraction wording lists all of them at once, while a non-strict
    // fraction names the filled and the hollow apart.
    const std::vector<ExactValue> filled = PointsWhere(chart, false);
    const std::vector<ExactValue> hollow = PointsWhere(chart, true);
    if (hollow.empty()) {
        return StepLine(FillRuns(Strict(relation) ? texts::kMarkStrict : texts::kMarkNonStrict,
                                 {PointList(filled, decimals)}));
    }
    if (filled.empty()) {
        return StepLine(FillRuns(texts::kMarkDenominatorOnly, {PointList(hollow, decimals)}));
    }
    if (Strict(relation)) {
        return StepLine(
            FillRuns(texts::kMarkStrictFraction, {PointList(AllPoints(chart), decimals)}));
    }
    return StepLine(FillRuns(texts::kMarkNonStrictFraction,
                             {PointList(filled, decimals), PointList(hollow, decimals)}));
}

// The reason the rightmost interval has «+», chosen by the kind of the side.
std::string_view WhyPositive(IntervalSide::Kind kind) {
    switch (kind) {
        case IntervalSide::Kind::Fraction:
            return texts::kNumeratorDenominatorPositive;
        case IntervalSide::Kind::Polynomial:
            return texts::kLeadingPositive;
        case IntervalSide::Kind::Product:
            break;
    }
    return texts::kAllFactorsPositive;
}

// How the signs go: from «+» on the right, changing at every point but those of even
// multiplicity.
Line SignsLine(const SignChart& chart, IntervalSide::Kind kind, bool decimals) {
    std::vector<ExactValue> even;
    for (const ChartPoint& point : chart.points) {
        // A point of even multiplicity, as x = 3 in (x − 3)², keeps the sign on both sides, so it
        // is named as an exception; one such point or several pick the singular or plural wording.
        if (point.multiplicity % 2 == 0) {
            even.push_back(point.value);
        }
    }
    const Runs why = Txt(WhyPositive(kind));
    if (even.empty()) {
        return StepLine(FillRuns(texts::kSignsAlternate, {why}));
    }
    const std::string_view pattern =
        even.size() == 1 ? texts::kSignsAlternateButAt : texts::kSignsAlternateButAtPoints;
    return StepLine(FillRuns(pattern, {why, PointList(even, decimals)}));
}

// «x = 1», «x = 1 и x = 3».
Runs PointsAsEqualities(const std::vector<ExactValue>& points, std::string_view letter,
                        bool decimals) {
    Runs runs;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The joining word goes before every point but the first: {1, 3} gives «x = 1», the
        // joiner, «x = 3».
        if (i > 0) {
            Append(runs, Txt(texts::kAndPoint));
        }
        Append(runs, Txt(std::string(letter) + " = "));
        Append(runs, Print(ValueExpr(points[i], decimals)));
    }
    return runs;
}

// Which intervals and points are taken; where no interval has the sign asked for, it says so,
// and which points alone are left.
Line ChooseLine(const SignChart& chart, Relation relation, std::string_view letter, bool decimals) {
    const int wanted = WantedSign(relation);
    // Points join the answer only for a non-strict relation, and only those that are not excluded.
    const std::vector<ExactValue> filled =
        Strict(relation) ? std::vector<ExactValue>{} : PointsWhere(chart, false);
    const bool plus = wanted > 0;
    // If some interval has the wanted sign, intervals are chosen, with the points added when there
    // are any. Otherwise the line says no interval has that sign and names the points left as the
    // whole answer, or says nothing is left.
    if (std::find(chart.signs.begin(), chart.signs.end(), wanted) != chart.signs.end()) {
        if (filled.empty()) {
            return StepLine(Txt(plus ? texts::kChoosePlus : texts::kChooseMinus));
        }
        return StepLine(Txt(plus ? texts::kChoosePlusAndPoints : texts::kChooseMinusAndPoints));
    }
    if (filled.empty()) {
        return StepLine(Txt(plus ? texts::kNoPlusIntervals : texts::kNoMinusIntervals));
    }
    const std::string_view pattern =
        filled.size() == 1
            ? (plus ? texts::kNoPlusIntervalsButPoint : texts::kNoMinusIntervalsButPoint)
            : (plus ? texts::kNoPlusIntervalsButPoints : texts::kNoMinusIntervalsButPoints);
    return StepLine(FillRuns(pattern, {PointsAsEqualities(filled, letter, decimals)}));
}

}  // namespace

std::vector<Line> IntervalLines(const SignChart& chart, const IntervalSide& side) {
    std::vector<Line> lines;
    // No points means one sign over the whole line, and the kind's reason is the only line
    // written.
    if (chart.points.empty()) {
        lines.push_back(StepLine(FillRuns(texts::kMarkNothing, {Txt(WhyPositive(side.kind))})));
        return lines;
    }
    lines.push_back(MarkLine(chart, side.relation, side.decimals));
    lines.push_back(NumberLineLine(NumberLineOf(chart, side.relation, side.decimals)));
    lines.push_back(SignsLine(chart, side.kind, side.decimals));
    lines.push_back(ChooseLine(chart, side.relation, side.letter, side.decimals));
    return lines;
}

}  // namespace morvela::writeup
