#include "solver/writeup/inequality/interval_lines.h"

#include <string>

#include "solver/texts.h"
#include "solver/writeup/inequality/pictures.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/inequality/wording.h"
#include "solver/writeup/model/lines.h"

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

// How the signs go: from «+» on the right, changing at every point but those of even
// multiplicity.
Line SignsLine(const SignChart& chart, bool decimals) {
    std::vector<ExactValue> even;
    for (const ChartPoint& point : chart.points) {
        if (point.multiplicity % 2 == 0) {
            even.push_back(point.value);
        }
    }
    if (even.empty()) {
        return StepLine(Txt(texts::kSignsAlternate));
    }
    const std::string_view pattern =
        even.size() == 1 ? texts::kSignsAlternateButAt : texts::kSignsAlternateButAtPoints;
    return StepLine(FillRuns(pattern, {PointList(even, decimals)}));
}

std::string_view ChooseText(const SignChart& chart, Relation relation) {
    const bool points = !Strict(relation) && !PointsWhere(chart, false).empty();
    if (WantedSign(relation) > 0) {
        return points ? texts::kChoosePlusAndPoints : texts::kChoosePlus;
    }
    return points ? texts::kChooseMinusAndPoints : texts::kChooseMinus;
}

}  // namespace

std::vector<Line> IntervalLines(const SignChart& chart, Relation relation, bool decimals) {
    std::vector<Line> lines;
    if (chart.points.empty()) {
        lines.push_back(StepLine(Txt(texts::kMarkNothing)));
        return lines;
    }
    lines.push_back(MarkLine(chart, relation, decimals));
    lines.push_back(NumberLineLine(NumberLineOf(chart, relation, decimals)));
    lines.push_back(SignsLine(chart, decimals));
    lines.push_back(StepLine(Txt(ChooseText(chart, relation))));
    return lines;
}

}  // namespace morvela::writeup
