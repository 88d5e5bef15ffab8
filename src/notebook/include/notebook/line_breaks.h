// A line of the worked solution too wide for the page carried over to the next rows, as a pupil
// does it: broken after an «=», «<», «>», «≤», «≥», «+», «−» or «·» that stands between the
// terms of the line (outside
// any brackets, never inside a fraction or a radical), the sign written again at the start of the
// next row («… = 9 − 8» broken at «=» is «… =» and «= 9 − 8»); prose broken between its words.
// Nothing is drawn smaller. Measuring is the caller's, so that the rows fit the font they are
// drawn in.
#pragma once

#include <functional>
#include <vector>

#include "solver/writeup/model/worked_solution.h"

namespace morvela::ui {

struct BrokenRow {
    writeup::Runs runs;
    bool repeatsSign = false;  // starts with the sign it was broken after
};

// The rows of `runs`, each at most `width` wide by `measure` where a break allows it (a row that
// repeats a sign is written `indent` further right, and is that much narrower): one row when it
// fits whole. A row that no allowed break can bring within the width is left wider.
std::vector<BrokenRow> BreakIntoRows(const writeup::Runs& runs, double width, double indent,
                                     const std::function<double(const writeup::Runs&)>& measure);

}  // namespace morvela::ui
