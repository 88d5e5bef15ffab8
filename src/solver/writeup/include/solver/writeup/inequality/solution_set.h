// The set of x an inequality holds for, read off its sign chart, and the ways a write-up writes
// it: the answer in interval notation («Ответ: x ∈ (−∞; 2) ∪ (3; +∞)», «Ответ: x ∈ [2; 3]»,
// «Ответ: x = 3», «Ответ: x ∈ (−∞; +∞)», «Ответ: решений нет»; a point standing apart from the
// intervals is «{3}»), and the same set in words for a sentence («при x < 2 и при x > 3»,
// «при x ≠ 3», «ни при каком x»). The ends are written exactly, all as decimals or none.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

struct End {
    ExactValue value;
    bool included = false;
};

// An interval, its ends none for −∞ and +∞; a point by itself has the same end twice, included.
struct Piece {
    std::optional<End> from;
    std::optional<End> to;

    bool Point() const { return from && to && Compare(from->value, to->value) == 0; }
};

// Ascending, apart from each other.
using SolutionSet = std::vector<Piece>;

// Where the chart's expression compared with 0 by `relation` holds: the intervals of the sign it
// asks for, joined through the points that are not excluded when it is not strict; such a point
// stands alone where the signs beside it are not asked for.
SolutionSet SolutionOf(const SignChart& chart, Relation relation);

// Whether the lines of the working write the points as decimals: every point that is not whole
// was found as a decimal where the working found it, so a number keeps its form on the page.
bool WrittenInDecimals(const std::vector<ChartPoint>& points);

// Whether the answer writes the points as decimals: the rule of an equation's answer
// (AnswerInDecimals), so «2x² + x − 3 > 0» ends at −1,5 as «2x² + x − 3 = 0» answers it.
bool AnswerInDecimals(const std::vector<ChartPoint>& points);

Line SetAnswerLine(const SolutionSet& set, std::string_view letter, bool decimals);

// «при x < 2 и при x > 3», «при 2 ≤ x ≤ 3», «при любом x», «ни при каком x», «только при x = 3»,
// «при x ≠ 3».
Runs SetInWords(const SolutionSet& set, std::string_view letter, bool decimals);

// The points listed, ascending: «−3; 2», «(3 − √5)/2; (3 + √5)/2».
Runs PointList(const std::vector<ExactValue>& points, bool decimals);

}  // namespace morvela::writeup
