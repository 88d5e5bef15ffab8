// What the pictures of an inequality show, as the painters take it (solver/graph): the number
// line of the interval method (its points labelled, filled or hollow, the sign over each interval
// and the answer's intervals hatched) and the parts of Ox that the graph of the pupil's function
// draws thick. In text, where there is no picture, the number line is one line: «+ (−3) − [2] +»,
// a hollow point in round brackets, a filled one in square brackets, the signs between them.
#pragma once

#include <string>
#include <vector>

#include "solver/graph/number_line.h"
#include "solver/graph/view.h"
#include "solver/writeup/inequality/relation.h"
#include "solver/writeup/inequality/sign_chart.h"
#include "solver/writeup/inequality/solution_set.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

graph::NumberLine NumberLineOf(const SignChart& chart, Relation relation, bool decimals);

// «+ (−3) − [2] +».
std::string NumberLineText(const graph::NumberLine& line);

// The NumberLine line of the write-up: the picture, and its text as the runs, which is what
// plain text and HTML without pictures show.
Line NumberLineLine(graph::NumberLine line);

// The set's parts of Ox, for the graph's equation.
std::vector<graph::AxisPart> AxisPartsOf(const SolutionSet& set);

}  // namespace morvela::writeup
