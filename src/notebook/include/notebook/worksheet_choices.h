// What the worksheet dialog remembers between runs: the kinds and their counts, the variants, the
// kind of roots and whether the solutions go with the keys. The sheet's code is new each time.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/worksheet/worksheet.h"

namespace morvela::ui {

struct WorksheetChoices {
    std::vector<worksheet::KindCount> kinds{
        {worksheet::Kind::Full, 2}, {worksheet::Kind::Incomplete, 1}, {worksheet::Kind::Vieta, 1}};
    std::size_t variants = 2;
    worksheet::Roots roots = worksheet::Roots::Whole;
    bool solutions = false;
    bool operator==(const WorksheetChoices&) const = default;
};

WorksheetChoices RememberedWorksheet();
void RememberWorksheet(const WorksheetChoices& choices);

}  // namespace morvela::ui
